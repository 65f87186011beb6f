// Threads that stop promptly: whatever such a thread waits for, it also waits for its stop signal.
#pragma once

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/uFileDescriptor.h"

enum class TWaitResult { Ready, TimedOut, Stopped };

// A flag that wakes everyone who waits on it. Any thread may use it; Raise is async-signal-safe.
class TStopSignal {
 public:
  static constexpr std::chrono::milliseconds kForever{-1};

  TStopSignal();

  void Raise();
  void Lower();
  bool IsRaised() const { return raised_; }

  // Readable while the signal is raised; negative if the process had run out of descriptors.
  int Descriptor() const { return event_.Get(); }

  // Waits until `fd` has one of the poll `events`, an error or a hang-up.
  TWaitResult WaitFor(int fd, short events, std::chrono::milliseconds timeout = kForever) const;

  // False if the signal was raised before the time was up.
  bool Sleep(std::chrono::milliseconds duration) const;

 private:
  TFileDescriptor event_;
  std::atomic<bool> raised_ = false;
};

// Start and Stop belong to the owning thread.
class TThread {
 public:
  using TBody = std::function<void(const TStopSignal&)>;

  ~TThread() { Stop(); }

  // Stops an earlier run first. False if the process is out of threads or descriptors.
  [[nodiscard]] bool Start(TBody body);

  // Raises the stop signal and joins. The signal stays raised until the next Start or Rearm.
  void Stop();
  void Rearm();

  const TStopSignal& StopSignal() const { return stop_; }

 private:
  TStopSignal stop_;
  TBody body_;
  std::optional<pthread_t> handle_;
};
