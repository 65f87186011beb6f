/*
 * Values become ratios of the range for display, and mouse points become ratios and then values
 * for output. A press inside the gauge starts a drag, moves only shift what is shown, and the
 * release stores the value and sends it. Derived classes supply the track and the painting.
 */
#include "elements/displays/uKMGauge.h"

#include <QMouseEvent>

#include <cmath>

#include "common/uStringScan.h"

namespace {

constexpr int kCaptionGap = 5;

// Held in 0..1. Whatever has no answer, NaN included, gives 0.
double Ratio(double part, double whole) {
  const double ratio = whole == 0 ? 0 : part / whole;
  return ratio > 0 ? std::min(ratio, 1.0) : 0;
}

}  // namespace

void TKMGauge::ApplyInitialValue() {
  SetValueLocked(0);
  Update();
}

TCompileState TKMGauge::CompileState() const {
  // A side that the mode does not use counts as Idle, so its state cannot outweigh the other's.
  return std::max(HasInput() ? CompileStateOf(*this) : TCompileState::Idle,
                  HasOutput() ? CompileStateOf(output_) : TCompileState::Idle);
}

void TKMGauge::SetUnit(const std::string& unit) {
  SetCaptionPart(unit_, CutToCharacters(unit, kMaxUnitLength));
}

void TKMGauge::SetRangeEnd(double& end, double value) {
  SetCaptionPart(end, value);
  RangeChanged();
}

void TKMGauge::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  TGaugeCanvas gaugeCanvas(canvas, GaugeBounds(), IsVertical());
  PaintGauge(gaugeCanvas);
}

void TKMGauge::PlaceGauge(int captionHeight, QSize marks) {
  const int frame = GetFrameWidth();
  // A frame of 1 and a caption of 16 put the gauge at 1 + 16 + 5 = 22.
  const int top = captionHeight == 0 ? frame : frame + captionHeight + kCaptionGap;
  gaugeOrigin_ = {frame, top};
  gaugeSize_ = QSize(width() - 2 * frame, height() - top - frame) -
               (IsVertical() ? QSize(marks.width(), 0) : QSize(0, marks.height()));
}

double TKMGauge::ValueToRatio(double value) const {
  // A reversed range works too: from 100 down to 0, the value 25 gives -75 / -100 = 0.75.
  return Ratio(value - minimum_, maximum_ - minimum_);
}

void TKMGauge::SetPosition(double& position, double ratio) {
  if (std::exchange(position, ratio) != ratio) update(GaugeBounds());
}

void TKMGauge::mousePressEvent(QMouseEvent* event) {
  dragging_ =
      HasOutput() && event->button() == Qt::LeftButton && GaugeBounds().contains(event->pos());
  if (dragging_) Drag(event->pos());
}

void TKMGauge::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) Drag(event->pos());
}

void TKMGauge::mouseReleaseEvent(QMouseEvent* event) {
  if (!std::exchange(dragging_, false)) return;
  // A release beside the gauge has no ratio, so nothing is stored or sent.
  if (const std::optional<double> ratio = Drag(event->pos())) {
    const double value = RatioToValue(*ratio);
    Chosen().SetValueLocked(value);
    SendFloat(value);
  }
}

std::optional<double> TKMGauge::Drag(QPoint point) {
  const auto [along, across] = Turned(point - gaugeOrigin_);
  std::optional<double> ratio;
  if (across >= 0 && across <= Turned(gaugeSize_).height()) {
    const auto [span, steps] = Track();
    // Screen y grows downwards, so a vertical gauge measures from the far end: with a span from 10
    // to 110, y = 35 gives 75 / 100 = 0.75.
    ratio = Ratio(IsVertical() ? span.to - along : along - span.from, span.Length());
    // Snaps to the nearest step: with 10 steps, 0.47 becomes 5 / 10 = 0.5.
    if (steps > 0) ratio = std::nearbyint(*ratio * steps) / steps;
  }
  DragTo(ratio.value_or(ValueToRatio(Chosen().GetValueLocked())));
  NotifyValueHook();
  return ratio;
}
