/*
 * Gives tests TCP and UDP ends on the loopback address. A TLoopbackPort binds its port at once but
 * does not listen; it then either dials the program or listens and accepts. Both ways end in
 * AsPeer, which makes the descriptor non-blocking as TPeer requires. Waiting goes through
 * WaitUntil, so the event loop keeps running between tries.
 */
#include "support/uLoopback.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include "support/uWait.h"

namespace {

constexpr int kOn = 1;

struct TAddress {
  explicit TAddress(const std::string& port) {
    inet.sin_family = AF_INET;
    inet.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port)));
    inet.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  }
  sockaddr* Get() { return reinterpret_cast<sockaddr*>(&inet); }
  std::string Port() const { return std::to_string(ntohs(inet.sin_port)); }

  sockaddr_in inet{};
  // Not a constant, since getsockname and recvfrom write the actual length back.
  socklen_t size = sizeof inet;
};

TFileDescriptor NewSocket(int type) {
  return TFileDescriptor(::socket(AF_INET, type | SOCK_CLOEXEC, 0));
}

std::string BindToFreePort(const TFileDescriptor& socket) {
  // Port 0 lets the system choose, and getsockname then puts the chosen number into the address.
  TAddress address("0");
  EXPECT_EQ(::bind(socket.Get(), address.Get(), address.size), 0);
  ::getsockname(socket.Get(), address.Get(), &address.size);
  return address.Port();
}

TFileDescriptor Dial(const std::string& port) {
  TAddress address(port);
  TFileDescriptor socket;
  EXPECT_TRUE(WaitUntil([&] {
    // POSIX leaves the state of a socket unspecified after a failed connect, so each try gets a
    // new one.
    socket = NewSocket(SOCK_STREAM);
    return ::connect(socket.Get(), address.Get(), address.size) == 0;
  })) << "nobody listens on "
      << port;
  return socket;
}

TPeer AsPeer(TFileDescriptor socket) {
  ::fcntl(socket.Get(), F_SETFL, O_NONBLOCK);
  ::setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
  return TPeer(std::move(socket));
}

}  // namespace

TLoopbackPort::TLoopbackPort() : socket_(NewSocket(SOCK_STREAM | SOCK_NONBLOCK)) {
  ::setsockopt(socket_.Get(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
  // SO_REUSEADDR is set before this bind. Linux then lets the program bind the same port, if it
  // sets the option too and this socket does not listen.
  number_ = BindToFreePort(socket_);
}

TPeer TLoopbackPort::Connect() const { return AsPeer(Dial(number_)); }

void TLoopbackPort::Listen() { EXPECT_EQ(::listen(socket_.Get(), SOMAXCONN), 0); }

bool TLoopbackPort::HasCaller() const {
  pollfd watched{socket_.Get(), POLLIN, 0};
  // poll also reports events that nobody asked for, such as POLLHUP, so its count alone does not
  // prove a caller.
  return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
}

TPeer TLoopbackPort::Accept() {
  EXPECT_TRUE(WaitUntil([&] { return HasCaller(); })) << "nobody called " << number_;
  return AsPeer(TFileDescriptor(::accept4(socket_.Get(), nullptr, nullptr, SOCK_CLOEXEC)));
}

void TLoopbackPort::PlayDead() {
  // At backlog 0 Linux still queues one connection, so a single one that is not accepted fills it.
  EXPECT_EQ(::listen(socket_.Get(), 0), 0);
  backlogFiller_ = Dial(number_);
}

TUdpPeer::TUdpPeer()
    : socket_(NewSocket(SOCK_DGRAM | SOCK_NONBLOCK)), port_(BindToFreePort(socket_)) {}

void TUdpPeer::SendTo(const std::string& port, std::string_view datagram) {
  TAddress address(port);
  ::sendto(socket_.Get(), datagram.data(), datagram.size(), 0, address.Get(), address.size);
}

std::string TUdpPeer::Receive() {
  // More than a UDP datagram can carry, so none is cut.
  std::string datagram(65536, '\0');
  TAddress sender("0");
  ssize_t count = 0;
  EXPECT_TRUE(WaitUntil([&] {
    count =
        ::recvfrom(socket_.Get(), datagram.data(), datagram.size(), 0, sender.Get(), &sender.size);
    // 0 is an empty datagram, -1 means that nothing has come yet.
    return count >= 0;
  }));
  senderPort_ = sender.Port();
  datagram.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  return datagram;
}
