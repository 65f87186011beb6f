#include "elements/uSendAnim.h"

#include <QTimerEvent>

#include "platform/uCanvas.h"

namespace {

constexpr int kBarWidth = 40;
constexpr int kBarHeight = 6;
constexpr int kStep = kBarWidth / 3;
constexpr int kTickMilliseconds = 25;
constexpr int kTicks = 6;

TColor BarColor(TSendState state) {
  if (state == TSendState::Sent) return kGreen;
  return state == TSendState::NotSent ? kYellow : kRed;
}

}  // namespace

TAnim::TAnim(QWidget& control, TSendState state) : QWidget(&control), state_(state) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(control.width() - 2 * kBarWidth, 0, kBarWidth, kBarHeight);
  show();
  startTimer(kTickMilliseconds);
}

void TAnim::paintEvent(QPaintEvent*) {
  TCanvas(this).FillRect(0, 0, width(), height(), BarColor(state_));
}

void TAnim::timerEvent(QTimerEvent* event) {
  move(x() + kStep, 0);
  if (++ticks_ < kTicks) return;
  killTimer(event->timerId());
  deleteLater();
}
