// A file that grows by whole lines. Nothing is held back, and nothing waits for a pipe or a device.
#pragma once

#include <string>
#include <string_view>

#include "platform/uFileDescriptor.h"

class TLogFile {
 public:
  enum class TMode { Append, Rewrite };

  // Closes the file before, and creates the new one if need be.
  bool Open(const std::string& path, TMode mode);
  void Close() { file_ = {}; }
  bool IsOpen() const { return static_cast<bool>(file_); }

  // False if not all of them fitted. The file then ends with the last line that did.
  [[nodiscard]] bool Write(std::string_view lines);

 private:
  TFileDescriptor file_;
};
