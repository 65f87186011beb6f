/*
 * Turns mouse input into a view, the pair of fraction ranges that the chart shows. Press starts a
 * drag, Move follows it and Release ends it; the wheel works without one. Zooming and panning both
 * go through Narrow, which takes its part relative to the current view.
 */
#include "platform/chart/uChartToolset.h"

namespace {

constexpr double kWheelZoom = 0.75;
constexpr int kClickTolerance = 4;  // in pixels
// Beyond these the numbers run out of digits.
constexpr TChartRange kViewSpans{1e-9, 1e9};

QPointF FractionsOf(QPoint pixel, const QRect& plot) {
  return {(pixel.x() - plot.left()) / (plot.width() - 1.0),
          (plot.bottom() - pixel.y()) / (plot.height() - 1.0)};
}

// Keeps the centre at the same relative place: 0.25 with factor 0.5 gives 0.125 to 0.625, where
// 0.25 still lies a quarter of the way in.
TChartRange ScaledAround(double centre, double factor) {
  return {centre - centre * factor, centre + (1 - centre) * factor};
}

bool IsNearlyFull(TChartRange fractions) {
  return std::abs(fractions.min) + std::abs(fractions.max - 1) < 1e-6;
}

}  // namespace

std::optional<QRect> TChartToolset::ZoomFrame() const {
  if (!drag_ || drag_->button != Qt::LeftButton) return std::nullopt;
  return QRect::span(drag_->from, drag_->to);
}

void TChartToolset::Press(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint at,
                          const QRect& plot) {
  // The plot is kept from the press, so a whole drag is measured against one rectangle even if
  // changing labels resize the plot.
  drag_ = {button, keys.testFlag(Qt::ControlModifier), plot, at, at};
}

void TChartToolset::Move(QPoint to) {
  if (!drag_) return;
  if (drag_->button == Qt::RightButton) {
    // Old position minus new, so the content follows the pointer: 10 pixels to the right on a plot
    // 101 wide shift the view by -0.1. As the last position is updated below, each move adds only
    // its own step.
    QPointF shift = FractionsOf(drag_->to, drag_->plot) - FractionsOf(to, drag_->plot);
    if (drag_->sidewaysOnly) shift.setY(0);
    Narrow({{shift.x(), 1 + shift.x()}, {shift.y(), 1 + shift.y()}});
  }
  drag_->to = to;
}

void TChartToolset::Release(Qt::MouseButton button, QPoint at) {
  if (!drag_ || drag_->button != button) return;
  Move(at);
  if (const std::optional<QRect> frame = ZoomFrame()) {
    const bool wide = frame->width() > kClickTolerance;
    const bool high = frame->height() > kClickTolerance;
    const QPointF low = FractionsOf(frame->bottomLeft(), drag_->plot);
    const QPointF top = FractionsOf(frame->topRight(), drag_->plot);
    // A drag that is large in just one direction does nothing: a frame of 30 by 2 neither zooms
    // nor counts as a click.
    if (wide && high) Narrow({{low.x(), top.x()}, {low.y(), top.y()}});
    if (!wide && !high) ZoomFull();
  }
  drag_.reset();
}

void TChartToolset::Wheel(double steps, QPoint at, const QRect& plot) {
  // One step shows three quarters of the current span, and a step back multiplies it by 4/3, which
  // cancels out.
  const double factor = std::pow(kWheelZoom, steps);
  const QPointF centre = FractionsOf(at, plot);
  Narrow({ScaledAround(centre.x(), factor), ScaledAround(centre.y(), factor)});
}

void TChartToolset::Narrow(const TChartView& part) {
  // Fractions of fractions: a view of 0.5 to 1 narrowed to 0 to 0.5 becomes 0.5 to 0.75.
  const TChartView view{view_.x.Part(part.x), view_.y.Part(part.y)};
  // If either span is out of bounds, both directions stay as they were.
  if (kViewSpans.Contains(view.x.Span()) && kViewSpans.Contains(view.y.Span())) view_ = view;
  // Going back the same way must end the zoom, whatever was rounded on it.
  if (IsNearlyFull(view_.x) && IsNearlyFull(view_.y)) ZoomFull();
}
