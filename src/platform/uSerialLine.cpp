#include "platform/uSerialLine.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Even 300 baud moves several bytes in this time.
constexpr auto kStallTime = 500ms;
constexpr auto kDrainStep = 10ms;
constexpr int kDrainSteps = 10;

TFileDescriptor OpenDevice(const std::string& path) {
  return TFileDescriptor(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
}

tcflag_t SizeFlags(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

tcflag_t ParityFlags(char parity) {
  switch (std::toupper(static_cast<unsigned char>(parity))) {
    case 'E': return PARENB;
    case 'O': return PARENB | PARODD;
    case 'M': return PARENB | CMSPAR | PARODD;
    case 'S': return PARENB | CMSPAR;
    default: return 0;
  }
}

// Programs that look at the line through plain termios know a rate only by its code.
std::optional<tcflag_t> SpeedCode(int baudRate) {
  constexpr std::pair<int, tcflag_t> kCodes[] = {
      {300, B300},       {600, B600},       {1200, B1200},      {2400, B2400},
      {4800, B4800},     {9600, B9600},     {19200, B19200},    {38400, B38400},
      {57600, B57600},   {115200, B115200}, {230400, B230400},  {460800, B460800},
      {500000, B500000}, {921600, B921600}, {1000000, B1000000}};
  for (const auto& [rate, code] : kCodes) {
    if (rate == baudRate) return code;
  }
  return std::nullopt;
}

bool SetUncodedRate(int fd, int baudRate) {
  termios2 settings{};
  if (::ioctl(fd, TCGETS2, &settings) != 0) return false;
  settings.c_cflag = (settings.c_cflag & ~CBAUD) | BOTHER;
  settings.c_ispeed = settings.c_ospeed = static_cast<speed_t>(baudRate);
  return ::ioctl(fd, TCSETS2, &settings) == 0;
}

bool Configure(int fd, const TSerialFormat& format) {
  termios settings{};
  if (format.baudRate <= 0 || ::ioctl(fd, TCGETS, &settings) != 0) return false;
  const std::optional<tcflag_t> speed = SpeedCode(format.baudRate);
  settings.c_iflag = settings.c_oflag = settings.c_lflag = 0;
  settings.c_cflag = (settings.c_cflag & HUPCL) | CREAD | CLOCAL | speed.value_or(B9600) |
                     SizeFlags(format.dataBits) | ParityFlags(format.parity) |
                     (format.twoStopBits ? CSTOPB : 0);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return ::ioctl(fd, TCSETS, &settings) == 0 && (speed || SetUncodedRate(fd, format.baudRate));
}

bool HasUnsentBytes(int fd) {
  int count = 0;
  return ::ioctl(fd, TIOCOUTQ, &count) == 0 && count > 0;
}

// The 8250 driver lists its ports whether or not a chip stands behind them.
bool IsMissing8250(const fs::path& entry, const std::string& path) {
  std::error_code ignored;
  if (!fs::is_symlink(entry / "device", ignored)) return false;
  if (fs::read_symlink(entry / "device/driver", ignored).filename() != "serial8250") return false;
  const TFileDescriptor device = OpenDevice(path);
  serial_struct info{};
  return !device || (::ioctl(device.Get(), TIOCGSERIAL, &info) == 0 && info.type == PORT_UNKNOWN);
}

}  // namespace

std::unique_ptr<TSerialLine> TSerialLine::Open(const std::string& path,
                                               const TSerialFormat& format) {
  TFileDescriptor device = OpenDevice(path);
  if (!device || !Configure(device.Get(), format)) return nullptr;
  return std::make_unique<TSerialLine>(std::move(device));
}

TSerialLine::~TSerialLine() {
  // Closing waits up to half a minute for unsent bytes. They get a moment, then they are dropped.
  const int fd = device_.Get();
  for (int step = 0; step < kDrainSteps && HasUnsentBytes(fd); ++step) {
    std::this_thread::sleep_for(kDrainStep);
  }
  if (HasUnsentBytes(fd)) ::ioctl(fd, TCFLSH, TCOFLUSH);
}

std::optional<std::string_view> TSerialLine::Read(std::span<char> buffer, const TStopSignal& stop) {
  while (stop.WaitFor(device_.Get(), POLLIN) == TWaitResult::Ready) {
    const ssize_t count = ::read(device_.Get(), buffer.data(), buffer.size());
    if (count > 0) return std::string_view(buffer.data(), static_cast<std::size_t>(count));
    if (count == 0 || (errno != EAGAIN && errno != EINTR)) break;
  }
  return std::nullopt;
}

bool TSerialLine::Write(std::string_view bytes, const TStopSignal& stop) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(device_.Get(), bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      stalled_ = false;
    } else if ((count < 0 && errno != EAGAIN) || stalled_) {
      return false;
    } else {
      // The line counts as stalled until a write gets through again.
      stalled_ = true;
      stop.WaitFor(device_.Get(), POLLOUT, kStallTime);
    }
  }
  return true;
}

std::vector<std::string> ListSerialPorts(const fs::path& ttyClass) {
  std::vector<std::string> ports;
  std::error_code error;
  for (fs::directory_iterator it(ttyClass, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    const std::string path = "/dev/" + it->path().filename().string();
    if (fs::is_directory(it->path() / "device/driver", ignored) && !IsMissing8250(*it, path)) {
      ports.push_back(path);
    }
  }
  return ports;
}
