// An HTTP/1.x server with a thread for each connection.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <list>

#include "channels/webview/uHTTPMessage.h"
#include "platform/uSocket.h"

// Runs in the threads of the connections, several at once.
using TRequestHandler = std::function<THttpReply(const THttpRequest&)>;

// For a server that has been given no handler of its own.
THttpReply DefaultHandler(const THttpRequest& request);

struct THttpSettings {
  TRequestHandler handler = DefaultHandler;
  // For each line and each body of a request, and for a peer that takes nothing of a reply.
  std::chrono::milliseconds readTimeout{10'000};
};

// Destroying it ends all connections, and waits for the handlers that are running.
class THttpServer {
 public:
  static constexpr std::size_t kMaxConnections = 64;

  THttpServer(TTcpListener listener, THttpSettings settings)
      : listener_(std::move(listener)), settings_(std::move(settings)) {}

  // The body of the listening thread, which must end before the server does.
  void Run(const TStopSignal& stop);

 private:
  struct TClientThreadData {
    std::atomic<bool> ended = false;
    std::optional<TTcpSocket> socket;
    TThread thread;
  };

  void OnNewClient(TTcpSocket socket);

  TTcpListener listener_;
  const THttpSettings settings_;
  std::list<TClientThreadData> clients_;
};
