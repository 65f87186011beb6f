#include "support/uPseudoTerminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>

#include "support/uWait.h"

TPseudoTerminal::TPseudoTerminal()
    : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  EXPECT_EQ(::unlockpt(master_.Get()), 0);
  path_ = ::ptsname(master_.Get());
}

void TPseudoTerminal::Write(std::string_view bytes) {
  EXPECT_TRUE(WaitUntil([&] {
    const ssize_t count = ::write(master_.Get(), bytes.data(), bytes.size());
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    return bytes.empty();
  }));
}

bool TPseudoTerminal::HasInput() const {
  int count = 0;
  return ::ioctl(master_.Get(), FIONREAD, &count) == 0 && count > 0;
}

std::string TPseudoTerminal::ReadUntil(std::string_view end) {
  std::string bytes;
  EXPECT_TRUE(WaitUntil([&] {
    char c = 0;
    while (!bytes.ends_with(end) && ::read(master_.Get(), &c, 1) == 1) bytes += c;
    return bytes.ends_with(end);
  })) << "waited for "
      << end << " but got " << bytes;
  return bytes;
}
