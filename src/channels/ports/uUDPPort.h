// The interface that takes datagrams from anyone, and sends each frame as one to a remote address.
#pragma once

#include "channels/ports/uAddressedPort.h"
#include "platform/uSocket.h"

class TUDPPort final : public TAddressedPort {
 public:
  TUDPPort() : TAddressedPort({"0.0.0.0", "15005"}, {"192.168.0.2", "15005"}) {}

  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }
  std::string GetDescription() const override;

 private:
  bool Open() override;
  void Close() override { socket_.reset(); }
  void Execute(const TStopSignal& stop) override;
  void Send(std::string_view frame, const TStopSignal&) override { socket_->Send(frame); }

  std::optional<TUdpSocket> socket_;
};
