#include "platform/uLogFile.h"

#include <fcntl.h>

#include <tuple>

bool TLogFile::Open(const std::string& path, TMode mode) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  constexpr mode_t kPermissions = 0666;
  const int truncate = mode == TMode::Rewrite ? O_TRUNC : 0;
  file_ = TFileDescriptor(::open(path.c_str(), kFlags | truncate, kPermissions));
  return IsOpen();
}

bool TLogFile::Write(std::string_view lines) {
  if (lines.empty()) return true;
  const ssize_t count = ::write(file_.Get(), lines.data(), lines.size());
  if (count == std::ssize(lines)) return true;
  if (count > 0) {
    // Half a line would run into the next one that fits, and read as a wrong value.
    const std::string_view written = lines.substr(0, static_cast<std::size_t>(count));
    const off_t cutOff = std::ssize(written.substr(written.rfind('\n') + 1));
    std::ignore = ::ftruncate(file_.Get(), ::lseek(file_.Get(), 0, SEEK_CUR) - cutOff);
  }
  return false;
}
