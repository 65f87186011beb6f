/*
 * Receives frames as UDP datagrams: Open creates the socket, and Execute, which needs it, reads
 * until Receive yields nothing.
 */
#include "channels/ports/uUDPPort.h"

const TFLSet& TUDPPort::Kind() {
  static const TFLSet set = PortSection<TUDPPort>("KMUDPPORT").With(kAddressKeys).With(kFilterKeys);
  return set;
}

std::string TUDPPort::GetDescription() const {
  return "UDP " + GetRemoteIp() + " /" + GetRemotePort();
}

bool TUDPPort::Open() {
  socket_ = TUdpSocket::Open(Local(), Remote());
  return socket_.has_value();
}

void TUDPPort::Execute(const TStopSignal& stop) {
  std::vector<char> buffer(kSocketReadSize);
  while (const auto datagram = socket_->Receive(buffer, stop)) {
    // Takes no framer, unlike the stream interfaces, so nothing is carried over here from one
    // datagram to the next.
    ReceiveDatagram(*datagram);
    MarkPacketEnd();
  }
}
