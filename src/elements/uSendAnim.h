// The small bar that runs along the top edge of a control to tell how a send went. GUI thread only.
#pragma once

#include <QWidget>

enum class TSendState {
  Sent = 1,  // green: a connected interface takes the channel
  NotSent,   // yellow: disconnected, or no interface takes the channel
  Invalid,   // red: the output is no valid channel
};

constexpr TSendState SendResult(bool taken) {
  return taken ? TSendState::Sent : TSendState::NotSent;
}

// Belongs to its control, and removes itself when it has run.
class TAnim final : public QWidget {
 public:
  static void Start(QWidget& control, TSendState state) { new TAnim(control, state); }

  TSendState State() const { return state_; }

 private:
  TAnim(QWidget& control, TSendState state);

  void paintEvent(QPaintEvent*) override;
  void timerEvent(QTimerEvent* event) override;

  const TSendState state_;
  int ticks_ = 0;
};
