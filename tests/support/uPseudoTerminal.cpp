/*
 * Opens the master end of a pseudo terminal, unlocks the slave so that it can be opened, and keeps
 * its path.
 */
#include "support/uPseudoTerminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>

TPseudoTerminal::TPseudoTerminal()
    : TPeer(TFileDescriptor(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))) {
  EXPECT_EQ(::unlockpt(Descriptor()), 0);
  path_ = ::ptsname(Descriptor());
}
