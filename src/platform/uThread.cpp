/*
 * Pairs a flag with an eventfd, so that a thread blocked in poll can be woken and told to stop.
 * WaitFor watches the caller's descriptor and the event together, and Sleep is the same wait
 * without a descriptor. A TThread hands its signal to the body it runs. Stop raises the signal and
 * joins, and Start joins an earlier run before it lowers the signal for the next.
 */
#include "platform/uThread.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Half the usual size: in a 32-bit address space the stacks limit the number of peers.
constexpr std::size_t kStackSize = 4 << 20;

// Rounded up, as 0.4 ms cut to 0 would end the wait early. Clamped at 0, because poll takes a
// negative time as no limit.
int MillisecondsUntil(steady_clock::time_point deadline) {
  const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
  return static_cast<int>(std::clamp<milliseconds::rep>(left.count(), 0, INT_MAX));
}

}  // namespace

TStopSignal::TStopSignal() : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void TStopSignal::Raise() {
  // Set before the write, so whoever is woken by it finds the flag already up.
  raised_ = true;
  ::eventfd_write(event_.Get(), 1);
}

void TStopSignal::Lower() {
  eventfd_t count = 0;
  ::eventfd_read(event_.Get(), &count);
  raised_ = false;
}

TWaitResult TStopSignal::WaitFor(int fd, short events, milliseconds timeout) const {
  const auto deadline = steady_clock::now() + timeout;
  pollfd watched[] = {{fd, events, 0}, {event_.Get(), POLLIN, 0}};
  int ready = 0;
  do {
    const int wait = timeout == kForever ? -1 : MillisecondsUntil(deadline);
    ready = ::poll(watched, std::size(watched), wait);
  } while (ready < 0 && errno == EINTR);

  // Stop wins, even if the descriptor became ready too.
  if (raised_) return TWaitResult::Stopped;
  return ready == 0 ? TWaitResult::TimedOut : TWaitResult::Ready;
}

bool TStopSignal::Sleep(milliseconds duration) const {
  // A negative duration must not pass for kForever. poll skips the descriptor -1.
  return WaitFor(-1, 0, std::max(duration, milliseconds::zero())) != TWaitResult::Stopped;
}

bool TThread::Start(TBody body) {
  Rearm();
  if (stop_.Descriptor() < 0) return false;
  body_ = std::move(body);

  const auto run = [](void* argument) -> void* {
    auto& self = *static_cast<TThread*>(argument);
    self.body_(self.stop_);
    return nullptr;
  };
  pthread_attr_t attributes;
  ::pthread_attr_init(&attributes);
  ::pthread_attr_setstacksize(&attributes, kStackSize);
  pthread_t handle;
  if (::pthread_create(&handle, &attributes, run, this) == 0) handle_ = handle;
  ::pthread_attr_destroy(&attributes);
  return handle_.has_value();
}

void TThread::Stop() {
  stop_.Raise();
  if (handle_) ::pthread_join(*handle_, nullptr);
  handle_.reset();
}

void TThread::Rearm() {
  if (handle_) Stop();
  stop_.Lower();
}
