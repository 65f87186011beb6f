#include "platform/uPostedCall.h"

#include <QCoreApplication>

namespace {

// Leaves the GUI thread time for the user while a peer floods it.
constexpr int kRestMilliseconds = 10;

}  // namespace

void TPostedCall::Post() {
  if (state_.exchange(TState::Wanted) == TState::Idle) {
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }
}

void TPostedCall::timerEvent(QTimerEvent*) {
  rest_.stop();
  TState resting = TState::Resting;
  if (!state_.compare_exchange_strong(resting, TState::Idle)) Run();
}

void TPostedCall::Run() {
  state_.exchange(TState::Resting);  // an exchange, to see what the posting threads wrote before
  action_();
  rest_.start(kRestMilliseconds, this);
}
