// TCP and UDP sockets. Nothing here waits without also watching a stop signal or a time limit, and
// nothing raises SIGPIPE. On each socket one thread may receive while another sends.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string_view>

#include "platform/uFileDescriptor.h"
#include "platform/uSocketAddress.h"
#include "platform/uThread.h"

// Holds the largest datagram, and is as much of a stream as is worth taking in one call.
inline constexpr std::size_t kSocketReadSize = 65536;

enum class TSendResult { Sent, Full, Broken };

class TTcpSocket {
 public:
  // Gives up after kOpenTimeout. The socket discards on close, so that the same local port can
  // connect again at once.
  static std::optional<TTcpSocket> Connect(const TEndpoint& local, const TEndpoint& remote,
                                           const TStopSignal& stop);

  explicit TTcpSocket(TFileDescriptor socket);

  int Descriptor() const { return socket_.Get(); }

  // What has arrived, which may be empty. Gives nothing once the connection has ended.
  std::optional<std::string_view> ReceiveNow(std::span<char> buffer);
  // Waits for bytes; they are empty if the time ran out. Gives nothing once `stop` is raised or the
  // connection has ended.
  std::optional<std::string_view> Receive(
      std::span<char> buffer, const TStopSignal& stop,
      std::chrono::milliseconds timeout = TStopSignal::kForever);

  // Never waits. A short message goes out whole or not at all.
  TSendResult SendNow(std::string_view bytes);
  // Waits for a slow peer. False if it takes nothing for `timeout`, has gone, or `stop` is raised.
  bool Send(std::string_view bytes, const TStopSignal& stop, std::chrono::milliseconds timeout);

  // Any thread. Ends the connection for whoever receives on it.
  void Shutdown();
  // Closing will drop unsent bytes and reset the connection, which leaves nothing lingering.
  void DiscardOnClose();

 private:
  TFileDescriptor socket_;
};

class TTcpListener {
 public:
  static std::optional<TTcpListener> Listen(const TEndpoint& local);

  // Readable while a peer is waiting.
  int Descriptor() const { return socket_.Get(); }

  // Waits for a peer. Gives nothing once `stop` is raised, or if the peer had to be refused for
  // want of a descriptor. Calling it in a loop never spins.
  std::optional<TTcpSocket> Accept(const TStopSignal& stop,
                                   std::chrono::milliseconds timeout = TStopSignal::kForever);

 private:
  explicit TTcpListener(TFileDescriptor socket);

  bool RefuseWaitingPeer();

  TFileDescriptor socket_;
  TFileDescriptor spare_;  // even refusing a peer takes a descriptor
};

class TUdpSocket {
 public:
  // Receives from anyone; `remote` is only where it sends.
  static std::optional<TUdpSocket> Open(const TEndpoint& local, const TEndpoint& remote);

  // Waits for a datagram. Gives nothing once `stop` is raised.
  std::optional<std::string_view> Receive(std::span<char> buffer, const TStopSignal& stop);
  // Never waits, and cannot tell whether the datagram arrives.
  void Send(std::string_view datagram);

 private:
  TUdpSocket(TFileDescriptor socket, const TSocketAddress& remote)
      : socket_(std::move(socket)), remote_(remote) {}

  TFileDescriptor socket_;
  TSocketAddress remote_;
};
