/*
 * Keeps a TCP connection to one peer. Open makes the first attempt, and Execute reads until the
 * connection ends, drops the socket and, with autoReconnect_, tries again after a pause. SetSocket
 * replaces the socket under the lock that Send also takes, so a frame is not sent on a socket that
 * is being replaced.
 */
#include "channels/ports/uTCPConnectionPort.h"

#include "channels/uLossFlags.h"

namespace {

constexpr std::chrono::milliseconds kReconnectPause{100};

}  // namespace

const TFLSet& TTCPConnection::Kind() {
  using T = TTCPConnection;
  static const TFLSet set = PortSection<T>("KMTCPCONNECTION")
                                .With(kAddressKeys)
                                .Flag("autoReconnect", &T::GetAutoReconnect, &T::SetAutoReconnect)
                                .With(kFilterKeys);
  return set;
}

std::string TTCPConnection::GetDescription() const {
  return "TCP " + GetRemoteIp() + " /" + GetRemotePort();
}

bool TTCPConnection::Open() {
  // No amount of reconnecting would mend these.
  if (!ParsePort(GetLocalPort()) || !ParsePort(GetRemotePort())) return false;
  // Nobody can raise this temporary signal, so the first attempt is not cut short by a stop.
  DoReconnect(TStopSignal());
  return socket_ || autoReconnect_;
}

void TTCPConnection::Execute(const TStopSignal& stop) {
  // Without autoReconnect_ the body runs once, on the socket that Open made.
  do {
    if (!socket_) DoReconnect(stop);
    if (socket_) ReadConnection(stop);
    SetSocket(std::nullopt);
  } while (autoReconnect_ && stop.Sleep(kReconnectPause));
}

void TTCPConnection::DoReconnect(const TStopSignal& stop) {
  SetSocket(TTcpSocket::Connect(Local(), Remote(), stop));
}

void TTCPConnection::ReadConnection(const TStopSignal& stop) {
  // New for each connection, so a frame cut off by the break is not continued with bytes of the
  // next one.
  TStreamFramer framer;
  std::vector<char> buffer(kSocketReadSize);
  while (const auto bytes = socket_->Receive(buffer, stop)) {
    ReceiveStream(framer, *bytes);
    MarkPacketEnd();
  }
}

void TTCPConnection::SetSocket(std::optional<TTcpSocket> socket) {
  const std::scoped_lock lock(socketMutex_);
  socket_ = std::move(socket);
}

void TTCPConnection::Send(std::string_view frame, const TStopSignal&) {
  const std::scoped_lock lock(socketMutex_);
  // Only a full buffer counts as a loss here; without a socket the frame is dropped silently.
  if (socket_ && socket_->SendNow(frame) == TSendResult::Full) SetLossFlag(TLoss::Send);
}
