// Has the GUI thread run an action on behalf of other threads. However often it is posted, the
// action runs at most once every few milliseconds, and always once more after the last post.
// Destroying the object drops a pending run. Create and destroy it in the GUI thread.
#pragma once

#include <QBasicTimer>
#include <QObject>

#include <atomic>
#include <functional>

class TPostedCall final : private QObject {
 public:
  explicit TPostedCall(std::function<void()> action) : action_(std::move(action)) {}

  // Any thread. Never waits.
  void Post();

 private:
  enum class TState { Idle, Wanted, Resting };

  void customEvent(QEvent*) override { Run(); }
  void timerEvent(QTimerEvent*) override;
  void Run();

  const std::function<void()> action_;
  std::atomic<TState> state_ = TState::Idle;
  QBasicTimer rest_;
};
