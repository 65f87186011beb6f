#include "platform/uTone.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>

#include "platform/uFileDescriptor.h"

namespace {

constexpr int kTicksPerSecond = 1193180;

// The terminal that the program was started on needs no privileges; the one in front does.
constexpr const char* kConsoles[] = {"/dev/tty", "/dev/tty0"};

void AskConsole(int period) {
  for (const char* path : kConsoles) {
    const TFileDescriptor console(::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (console && ::ioctl(console.Get(), KIOCSOUND, static_cast<long>(period)) == 0) return;
  }
}

}  // namespace

std::function<void(int)> ToneRequest = AskConsole;

void Sound(int frequency) {
  if (frequency > 0) ToneRequest(kTicksPerSecond / frequency);
}

void NoSound() { ToneRequest(0); }
