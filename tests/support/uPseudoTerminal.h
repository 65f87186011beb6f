// The far end of a serial line.
#pragma once

#include "support/uPeer.h"

class TPseudoTerminal : public TPeer {
 public:
  TPseudoTerminal();

  // The device for the program to open.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
