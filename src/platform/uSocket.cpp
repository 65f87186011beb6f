#include "platform/uSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
// After an error that would come again at once.
constexpr auto kErrorPause = 10ms;
// A peer that loses its power says no goodbye. It is given up after a minute of silence to probes.
constexpr int kKeepAliveIdleSeconds = 30;
constexpr int kKeepAliveIntervalSeconds = 5;
constexpr int kKeepAliveProbes = 6;

bool WouldBlock() { return errno == EAGAIN || errno == EINTR; }

void SetOption(const TFileDescriptor& socket, int level, int name, const auto& value) {
  ::setsockopt(socket.Get(), level, name, &value, sizeof value);
}

// One attempt to open a socket. All its steps share kOpenTimeout.
class TOpening {
 public:
  explicit TOpening(const TStopSignal& stop) : stop_(stop) {}

  TFileDescriptor Bind(int type, const TEndpoint& local) {
    const std::optional<TSocketAddress> address = Resolve(local);
    if (!address) return {};
    family_ = address->Family();
    TFileDescriptor socket(::socket(family_, type | kSocketFlags, 0));
    // For TCP this only overrides the remains of old connections. UDP would share the port.
    if (type == SOCK_STREAM) SetOption(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    if (::bind(socket.Get(), address->Get(), address->Size()) != 0) return {};
    return socket;
  }

  // After Bind, in the family of the local address.
  std::optional<TSocketAddress> Resolve(const TEndpoint& endpoint) const {
    return TSocketAddress::Resolve(endpoint, family_, stop_, TimeLeft());
  }

  milliseconds TimeLeft() const {
    return std::max(std::chrono::ceil<milliseconds>(deadline_ - steady_clock::now()), 0ms);
  }

 private:
  const TStopSignal& stop_;
  const steady_clock::time_point deadline_ = steady_clock::now() + kOpenTimeout;
  int family_ = AF_UNSPEC;
};

// A socket that dials its own port connects to itself, and would keep the real peer from listening.
bool HasPeer(const TFileDescriptor& socket) {
  sockaddr_storage own{};
  sockaddr_storage peer{};
  socklen_t size = sizeof own;
  return ::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&own), &size) == 0 &&
         ::getpeername(socket.Get(), reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
         std::memcmp(&own, &peer, size) != 0;
}

TFileDescriptor SpareDescriptor() { return TFileDescriptor(::eventfd(0, EFD_CLOEXEC)); }

TFileDescriptor AcceptNow(const TFileDescriptor& listener) {
  return TFileDescriptor(::accept4(listener.Get(), nullptr, nullptr, kSocketFlags));
}

}  // namespace

std::optional<TTcpSocket> TTcpSocket::Connect(const TEndpoint& local, const TEndpoint& remote,
                                              const TStopSignal& stop) {
  TOpening opening(stop);
  TFileDescriptor socket = opening.Bind(SOCK_STREAM, local);
  if (!socket) return std::nullopt;
  const std::optional<TSocketAddress> address = opening.Resolve(remote);
  if (!address) return std::nullopt;

  TTcpSocket connection(std::move(socket));
  connection.DiscardOnClose();
  const int fd = connection.Descriptor();
  if (::connect(fd, address->Get(), address->Size()) != 0 && errno != EINPROGRESS) {
    return std::nullopt;
  }
  stop.WaitFor(fd, POLLOUT, opening.TimeLeft());
  if (!HasPeer(connection.socket_)) return std::nullopt;
  return connection;
}

TTcpSocket::TTcpSocket(TFileDescriptor socket) : socket_(std::move(socket)) {
  SetOption(socket_, IPPROTO_TCP, TCP_NODELAY, 1);
  SetOption(socket_, SOL_SOCKET, SO_KEEPALIVE, 1);
  SetOption(socket_, IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
  SetOption(socket_, IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
  SetOption(socket_, IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
}

std::optional<std::string_view> TTcpSocket::ReceiveNow(std::span<char> buffer) {
  const ssize_t count = ::recv(socket_.Get(), buffer.data(), buffer.size(), 0);
  if (count > 0) return std::string_view(buffer.data(), static_cast<std::size_t>(count));
  if (count < 0 && WouldBlock()) return std::string_view();
  return std::nullopt;
}

std::optional<std::string_view> TTcpSocket::Receive(std::span<char> buffer, const TStopSignal& stop,
                                                    milliseconds timeout) {
  while (true) {
    const TWaitResult waited = stop.WaitFor(socket_.Get(), POLLIN, timeout);
    if (waited == TWaitResult::Stopped) return std::nullopt;
    const std::optional<std::string_view> bytes = ReceiveNow(buffer);
    if (!bytes || !bytes->empty() || waited == TWaitResult::TimedOut) return bytes;
  }
}

TSendResult TTcpSocket::SendNow(std::string_view bytes) {
  // A socket counts as writable only while a good part of its buffer is free. Asking first keeps
  // the message that fills the buffer from being torn.
  pollfd watched{socket_.Get(), POLLOUT, 0};
  if (::poll(&watched, 1, 0) == 0) return TSendResult::Full;
  const ssize_t count = ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (count < 0 && !WouldBlock()) return TSendResult::Broken;
  return count == std::ssize(bytes) ? TSendResult::Sent : TSendResult::Full;
}

bool TTcpSocket::Send(std::string_view bytes, const TStopSignal& stop, milliseconds timeout) {
  while (!bytes.empty()) {
    const ssize_t count = ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (!WouldBlock() ||
               stop.WaitFor(socket_.Get(), POLLOUT, timeout) != TWaitResult::Ready) {
      return false;
    }
  }
  return true;
}

void TTcpSocket::Shutdown() { ::shutdown(socket_.Get(), SHUT_RDWR); }

void TTcpSocket::DiscardOnClose() { SetOption(socket_, SOL_SOCKET, SO_LINGER, linger{1, 0}); }

std::optional<TTcpListener> TTcpListener::Listen(const TEndpoint& local) {
  TFileDescriptor socket = TOpening(TStopSignal()).Bind(SOCK_STREAM, local);
  if (!socket || ::listen(socket.Get(), SOMAXCONN) != 0) return std::nullopt;
  return TTcpListener(std::move(socket));
}

TTcpListener::TTcpListener(TFileDescriptor socket)
    : socket_(std::move(socket)), spare_(SpareDescriptor()) {}

std::optional<TTcpSocket> TTcpListener::Accept(const TStopSignal& stop, milliseconds timeout) {
  if (stop.WaitFor(socket_.Get(), POLLIN, timeout) != TWaitResult::Ready) return std::nullopt;
  if (TFileDescriptor peer = AcceptNow(socket_)) return TTcpSocket(std::move(peer));
  if (!WouldBlock() && !RefuseWaitingPeer()) stop.Sleep(kErrorPause);
  return std::nullopt;
}

bool TTcpListener::RefuseWaitingPeer() {
  if (errno != EMFILE && errno != ENFILE) return false;
  spare_ = {};
  const bool refused = static_cast<bool>(AcceptNow(socket_));
  spare_ = SpareDescriptor();
  return refused;
}

std::optional<TUdpSocket> TUdpSocket::Open(const TEndpoint& local, const TEndpoint& remote) {
  const TStopSignal never;
  TOpening opening(never);
  TFileDescriptor socket = opening.Bind(SOCK_DGRAM, local);
  if (!socket) return std::nullopt;
  const std::optional<TSocketAddress> address = opening.Resolve(remote);
  if (!address) return std::nullopt;
  return TUdpSocket(std::move(socket), *address);
}

std::optional<std::string_view> TUdpSocket::Receive(std::span<char> buffer,
                                                    const TStopSignal& stop) {
  while (!stop.IsRaised()) {
    const ssize_t count = ::recv(socket_.Get(), buffer.data(), buffer.size(), 0);
    if (count >= 0) return std::string_view(buffer.data(), static_cast<std::size_t>(count));
    if (WouldBlock()) {
      stop.WaitFor(socket_.Get(), POLLIN);
    } else {
      stop.Sleep(kErrorPause);
    }
  }
  return std::nullopt;
}

void TUdpSocket::Send(std::string_view datagram) {
  ::sendto(socket_.Get(), datagram.data(), datagram.size(), 0, remote_.Get(), remote_.Size());
}
