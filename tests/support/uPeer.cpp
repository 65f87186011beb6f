/*
 * Moves bytes over a non-blocking socket or terminal. The calls that wait retry inside WaitUntil,
 * so a program in the same thread can go on and answer.
 */
#include "support/uPeer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>

#include "support/uWait.h"

void TPeer::Write(std::string_view bytes) {
  EXPECT_TRUE(WaitUntil([&] {
    ssize_t count = ::send(Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // A terminal is not a socket, so send fails there and write takes over.
    if (count < 0 && errno == ENOTSOCK) count = ::write(Descriptor(), bytes.data(), bytes.size());
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    return bytes.empty();
  }));
}

bool TPeer::HasInput() const {
  int count = 0;
  return ::ioctl(Descriptor(), FIONREAD, &count) == 0 && count > 0;
}

std::string TPeer::ReadAvailable() {
  std::string bytes;
  char piece[4096];
  ssize_t count = 0;
  while ((count = ::read(Descriptor(), piece, sizeof piece)) > 0)
    bytes.append(piece, piece + count);
  return bytes;
}

std::string TPeer::ReadUntil(std::string_view end) {
  std::string bytes;
  EXPECT_TRUE(WaitUntil([&] {
    // Reads byte by byte, so that what follows `end` stays for the next read.
    char c = 0;
    while (!bytes.ends_with(end) && ::read(Descriptor(), &c, 1) == 1) bytes += c;
    return bytes.ends_with(end);
  })) << "waited for "
      << end << " but got " << bytes;
  return bytes;
}

std::string TPeer::ReadToEnd() {
  std::string bytes;
  EXPECT_TRUE(WaitUntil([&] {
    pollfd watched{Descriptor(), POLLRDHUP, 0};
    // Asked before reading, so that bytes which came ahead of the close are still collected.
    const bool closed = ::poll(&watched, 1, 0) == 1;
    bytes += ReadAvailable();
    return closed;
  })) << "the other side did not close";
  return bytes;
}
