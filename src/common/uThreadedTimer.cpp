#include "common/uThreadedTimer.h"

#include <algorithm>
#include <chrono>

using std::chrono::milliseconds;

std::int64_t GetTickCount64() {
  const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<milliseconds>(sinceBoot).count();
}

void TThreadedTimer::SetInterval(int interval) {
  const std::scoped_lock lock(mutex_);
  interval_ = std::max(interval, 1);
}

void TThreadedTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (enabled) {
    lastTick_ = GetTickCount64();
    startTick_ = lastTick_ - pausedElapsed_;
    enabled_ = thread_.Start([this](const TStopSignal& stop) { Execute(stop); });
  } else {
    thread_.Stop();
    pausedElapsed_ = GetTickCount64() - startTick_;
    enabled_ = false;
  }
}

void TThreadedTimer::Reset() {
  const std::scoped_lock lock(mutex_);
  pausedElapsed_ = 0;
  startTick_ = lastTick_ = GetTickCount64();
}

std::int64_t TThreadedTimer::Elapsed() {
  const std::scoped_lock lock(mutex_);
  return GetTickCount64() - startTick_;
}

void TThreadedTimer::Execute(const TStopSignal& stop) {
  while (!stop.IsRaised()) {
    std::unique_lock lock(mutex_);
    const std::int64_t now = GetTickCount64();
    const std::int64_t due = lastTick_ + interval_;
    const std::int64_t elapsed = now - startTick_;
    // Going on from the due time, not from now, makes up for late rounds: the rate does not drift.
    if (now >= due) lastTick_ = due;
    lock.unlock();

    if (now >= due) {
      onTimer_(elapsed);
    } else {
      stop.Sleep(milliseconds(due - now));
    }
  }
}
