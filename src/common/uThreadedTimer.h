// Elapsed time, and a timer that keeps its rate while the GUI thread is busy.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/uThread.h"

// Milliseconds of the monotonic clock. Any thread.
std::int64_t GetTickCount64();

// Its operations belong to the owner's thread; `onTimer` runs in the timer's own.
class TThreadedTimer {
 public:
  // Gets the milliseconds for which the timer has been enabled since the last Reset.
  using TOnTimer = std::function<void(std::int64_t elapsed)>;

  explicit TThreadedTimer(TOnTimer onTimer) : onTimer_(std::move(onTimer)) {}

  void SetInterval(int interval);  // in milliseconds
  // Disabling waits for a call that is under way.
  void SetEnabled(bool enabled);
  void Reset();
  // For `onTimer`: what it would be given now.
  std::int64_t Elapsed();

 private:
  void Execute(const TStopSignal& stop);

  const TOnTimer onTimer_;
  bool enabled_ = false;
  std::int64_t pausedElapsed_ = 0;

  std::mutex mutex_;  // guards the next three
  int interval_ = 1000;
  std::int64_t startTick_ = 0;
  std::int64_t lastTick_ = 0;

  TThread thread_;
};
