// The interface that listens on a TCP port and exchanges frames with every peer that connects. One
// thread serves them all, so a peer costs a descriptor and no more.
#pragma once

#include <list>

#include "channels/uKMPorts.h"
#include "platform/uSocket.h"

class TTCPServer final : public TKMPort {
 public:
  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }
  std::string GetDescription() const override;

  const std::string& GetListenIp() const { return listen_.host; }
  void SetListenIp(const std::string& ip) { listen_.host = ip; }
  const std::string& GetListenPort() const { return listen_.port; }
  void SetListenPort(const std::string& port) { listen_.port = port; }

 private:
  struct TClient {
    TTcpSocket socket;
    TStreamFramer framer = {};
  };

  bool Open() override;
  void Close() override;
  void Execute(const TStopSignal& stop) override;
  void Send(std::string_view frame, const TStopSignal& stop) override;

  void AcceptClient(const TStopSignal& stop);
  // False once the connection has ended.
  bool ReadClient(TClient& client, std::span<char> buffer) const;

  TEndpoint listen_{"0.0.0.0", "8008"};
  std::optional<TTcpListener> listener_;
  // Only the receive thread changes the list, so it takes the lock only for that.
  std::mutex clientsMutex_;
  std::list<TClient> clients_;
};
