// The test's end of a serial line or a socket.
#pragma once

#include <string>
#include <string_view>

#include "platform/uFileDescriptor.h"

class TPeer {
 public:
  // Takes a descriptor that does not block.
  explicit TPeer(TFileDescriptor descriptor) : descriptor_(std::move(descriptor)) {}

  int Descriptor() const { return descriptor_.Get(); }

  void Write(std::string_view bytes);
  bool HasInput() const;
  std::string ReadAvailable();
  // Waits until what has arrived ends with `end`, and gives all of it.
  std::string ReadUntil(std::string_view end);
  // Waits until the other side has closed, and gives what arrived before.
  std::string ReadToEnd();
  void HangUp() { descriptor_ = {}; }

 private:
  TFileDescriptor descriptor_;
};
