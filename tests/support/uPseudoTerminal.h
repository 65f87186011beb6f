// The far end of a serial line.
#pragma once

#include <string>
#include <string_view>

#include "platform/uFileDescriptor.h"

class TPseudoTerminal {
 public:
  TPseudoTerminal();

  // The device for the program to open.
  const std::string& Path() const { return path_; }
  int Descriptor() const { return master_.Get(); }

  void Write(std::string_view bytes);
  bool HasInput() const;
  // Waits until what has arrived ends with `end`, and gives all of it.
  std::string ReadUntil(std::string_view end);
  void HangUp() { master_ = {}; }

 private:
  TFileDescriptor master_;
  std::string path_;
};
