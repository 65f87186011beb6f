// A serial device in raw mode, without flow control. One thread may read while another writes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uFileDescriptor.h"
#include "platform/uThread.h"

struct TSerialFormat {
  int baudRate;
  int dataBits;  // 5 to 8
  char parity;   // None, Even, Odd, Mark or Space, by its first letter
  bool twoStopBits;
};

class TSerialLine {
 public:
  // Null if the device cannot be opened or does not take the format.
  static std::unique_ptr<TSerialLine> Open(const std::string& path, const TSerialFormat& format);

  explicit TSerialLine(TFileDescriptor device) : device_(std::move(device)) {}
  ~TSerialLine();

  // Waits for bytes. Gives nothing once `stop` is raised or the device has gone.
  std::optional<std::string_view> Read(std::span<char> buffer, const TStopSignal& stop);

  // Waits for a slow line, but not for one that has stalled. False if bytes were left over.
  bool Write(std::string_view bytes, const TStopSignal& stop);

 private:
  TFileDescriptor device_;
  bool stalled_ = false;
};

// The paths of the serial devices that are present.
std::vector<std::string> ListSerialPorts(const std::filesystem::path& ttyClass = "/sys/class/tty");
