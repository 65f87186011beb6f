// The interface that connects to one TCP peer and, if asked to, reconnects by itself.
#pragma once

#include "channels/ports/uAddressedPort.h"
#include "platform/uSocket.h"

class TTCPConnection final : public TAddressedPort {
 public:
  TTCPConnection() : TAddressedPort({"127.0.0.1", "15005"}, {"127.0.0.1", "8008"}) {}

  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }
  std::string GetDescription() const override;

  // With it the interface counts as connected even while the peer is away.
  bool GetAutoReconnect() const { return autoReconnect_; }
  void SetAutoReconnect(bool autoReconnect) { autoReconnect_ = autoReconnect; }

 private:
  bool Open() override;
  void Close() override { SetSocket(std::nullopt); }
  void Execute(const TStopSignal& stop) override;
  void Send(std::string_view frame, const TStopSignal& stop) override;

  void DoReconnect(const TStopSignal& stop);
  void ReadConnection(const TStopSignal& stop);
  void SetSocket(std::optional<TTcpSocket> socket);

  bool autoReconnect_ = false;
  // While connected only the receive thread replaces the socket, so it reads without the lock.
  std::mutex socketMutex_;
  std::optional<TTcpSocket> socket_;
};
