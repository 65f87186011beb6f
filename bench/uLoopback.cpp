/*
 * Sets up and drives the TCP connections that the benchmark measures through. A listener binds to
 * port 0, PortOf reads back the number that the system chose, and ConnectTo reaches it or a
 * program that is still starting. Failures to listen, connect, send or receive an answer are
 * thrown, so a broken run does not yield a number.
 */
#include "uLoopback.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <stdexcept>
#include <thread>

namespace {

sockaddr_in Loopback(int port) {
  return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
}

TFileDescriptor NewSocket() {
  TFileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const int on = 1;
  // A read that gets nothing for 30 seconds fails instead of hanging the run.
  const timeval patience{30, 0};
  ::setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return socket;
}

}  // namespace

TFileDescriptor Listen() {
  TFileDescriptor listener = NewSocket();
  const sockaddr_in address = Loopback(0);
  if (::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.Get(), 1) != 0) {
    throw std::runtime_error("cannot listen");
  }
  return listener;
}

int PortOf(const TFileDescriptor& listener) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  ::getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

TFileDescriptor Accept(const TFileDescriptor& listener) {
  return TFileDescriptor(::accept(listener.Get(), nullptr, nullptr));
}

TFileDescriptor ConnectTo(int port) {
  const sockaddr_in address = Loopback(port);
  // With 1 ms between them the attempts last at least 30 seconds. Each takes a new socket, as the
  // state of one whose connect failed is unspecified.
  for (int attempt = 0; attempt < 30'000; ++attempt) {
    TFileDescriptor socket = NewSocket();
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      return socket;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  throw std::runtime_error("nobody listens");
}

void WriteAll(const TFileDescriptor& socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection into
    // an error instead of SIGPIPE.
    const ssize_t count = ::send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0) throw std::runtime_error("the peer has gone");
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void AwaitFrame(const TFileDescriptor& socket) {
  for (char c = 0; c != ';';) {
    // Byte by byte, so that nothing behind the ';' is taken from the next answer.
    if (::read(socket.Get(), &c, 1) != 1) throw std::runtime_error("no answer");
  }
}
