/*
 * Lays out and paints the chart, and hands mouse input to the toolset, whose view decides which
 * part of the axis ranges is shown. A paint measures the visible axes, gives the plot the room
 * they leave, and then draws grid, axes, series and zoom frame on top of each other. The handlers
 * reach the toolset through Edit, which queues a repaint.
 */
#include "platform/chart/uChart.h"

#include <QPaintEvent>

#include <map>

#include "platform/uCanvas.h"

namespace {

constexpr int kPadding = 4;
constexpr int kAxisGap = 6;
// Pixels are turned into fractions by dividing by the plot's extent less one, so a single pixel
// would divide by zero.
constexpr int kMinPlotExtent = 2;

// Takes the margins off an extent, and gives the start and length of the rest. Where room is short,
// the margins give way and leave a quarter.
std::pair<int, int> Inside(int extent, int before, int after) {
  // With an extent of 100 and margins of 60 each, the share is 75 / 120 = 0.625. Both margins
  // shrink to 38, and 24 pixels remain.
  const double share = std::min(0.75 * extent / (before + after), 1.0);
  const int start = qRound(before * share);
  return {start, std::max(extent - start - qRound(after * share), kMinPlotExtent)};
}

void PaintZoomFrame(QPainter& painter, const QRect& frame) {
  // Black dots on white show on any background.
  for (const QPen& pen : {QPen(Qt::white), QPen(Qt::black, 0, Qt::DotLine)}) {
    painter.setPen(pen);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
  }
}

}  // namespace

TChart::TChart(QWidget* parent, int seriesCount, int yAxisCount)
    : QWidget(parent), axes_(yAxisCount + 1), series_(seriesCount), traces_(seriesCount) {
  axes_[kXAxis].side = TAxisSide::Bottom;
  // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Right clicks then arrive as ordinary mouse events, which panning needs.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

TChartRange TChart::ShownRange(int axis) const {
  // The vertical axes share one view: if it shows the fractions 0.5 to 1, an axis from 0 to 200
  // shows 100 to 200.
  return Axis(axis).range.Part(axis == kXAxis ? tools_.View().x : tools_.View().y);
}

std::vector<TAxisPainter> TChart::VisibleAxes() const {
  std::vector<TAxisPainter> visible;
  for (int axis = 0; axis < std::ssize(axes_); ++axis) {
    // The painter keeps a reference to the axis, so it must not outlive the element of axes_.
    if (Axis(axis).visible) visible.emplace_back(Axis(axis), ShownRange(axis));
  }
  return visible;
}

QRect TChart::PlotRect(const std::vector<TAxisPainter>& axes) const {
  std::map<TAxisSide, int> taken;
  int sideways = 0;
  int upright = 0;
  for (const TAxisPainter& axis : axes) {
    taken[axis.Side()] += axis.Thickness() + kAxisGap;
    int& overhang = axis.Side() == TAxisSide::Bottom ? sideways : upright;
    overhang = std::max(overhang, axis.Overhang());
  }
  const auto margin = [&](TAxisSide side, int overhang) {
    // Gaps lie between axes, so the last one is taken off again. Left axes 40 and 30 thick add up
    // to 46 + 36 = 82 and need a margin of 4 + 76 = 80. The overhang counts instead where it is
    // larger, or where the side has no axis.
    return kPadding + std::max(taken[side] - kAxisGap, overhang);
  };
  const auto [left, plotWidth] =
      Inside(width(), margin(TAxisSide::Left, sideways), margin(TAxisSide::Right, sideways));
  const auto [top, plotHeight] =
      Inside(height(), kPadding + upright, margin(TAxisSide::Bottom, upright));
  return {left, top, plotWidth, plotHeight};
}

void TChart::paintEvent(QPaintEvent* event) {
  const std::vector<TAxisPainter> axes = VisibleAxes();
  const QRect plot = PlotRect(axes);

  TCanvas canvas(this);
  canvas.FillRect(0, 0, width(), height(), color_);
  canvas.Rectangle(plot.left(), plot.top(), plot.right() + 1, plot.bottom() + 1, kGrey, plotColor_);
  for (const TAxisPainter& axis : axes) axis.PaintGrid(canvas, plot);
  std::map<TAxisSide, int> distance;
  for (const TAxisPainter& axis : axes) {
    axis.Paint(canvas, plot, distance[axis.Side()]);
    // Must add up as in PlotRect, or the axes would not fit the margins reserved for them.
    distance[axis.Side()] += axis.Thickness() + kAxisGap;
  }

  PaintSeries(canvas.Painter(), plot, plot & event->rect());
  if (const std::optional<QRect> frame = tools_.ZoomFrame()) {
    PaintZoomFrame(canvas.Painter(), *frame);
  }
}

void TChart::PaintSeries(QPainter& painter, const QRect& plot, const QRect& exposed) {
  QImage picture(exposed.size(), QImage::Format_ARGB32_Premultiplied);
  const TChartRange x = ShownRange(kXAxis);
  // The picture is also null when no part of the plot is exposed, so such a repaint ends here.
  if (picture.isNull() || !x.IsUsable()) return;
  // A new QImage holds undefined pixels; zero makes them transparent, so the grid shows through.
  picture.fill(0);

  const QPoint margin(TSeriesTrace::kMargin, TSeriesTrace::kMargin);
  for (std::size_t i = 0; i < series_.size(); ++i) {
    const TLineSeries& series = series_[i];
    const TChartRange y = ShownRange(series.axis);
    if (!series.active || series.points.All().empty() || !y.IsUsable()) continue;
    // The picture begins at the exposed corner, not at the widget's, hence the subtraction. With
    // the plot at x = 50 and the exposed part at 70, a trace is placed at -20 less its own margin.
    traces_[i]
        .Ink(series, plot.size(), x, y)
        .Paint(picture, plot.topLeft() - margin - exposed.topLeft(), ToQColor(series.color).rgb());
  }
  painter.drawImage(exposed.topLeft(), picture);
}

void TChart::mousePressEvent(QMouseEvent* event) {
  // Edit may ask for the repaint before the tool has changed, since update() only queues it.
  Edit(tools_).Press(event->button(), event->modifiers(), event->pos(), PlotRect());
}

void TChart::mouseMoveEvent(QMouseEvent* event) { Edit(tools_).Move(event->pos()); }

void TChart::mouseReleaseEvent(QMouseEvent* event) {
  Edit(tools_).Release(event->button(), event->pos());
}

void TChart::wheelEvent(QWheelEvent* event) {
  // An ignored event goes on to the parent widget, which can scroll with it.
  if (!event->modifiers().testFlag(Qt::ControlModifier)) return event->ignore();
  // Stays a fraction for finer wheels: a delta of 30 is a quarter of a step.
  const double steps = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
  Edit(tools_).Wheel(steps, event->position().toPoint(), PlotRect());
}
