/*
 * Measures an axis and draws it with its grid, ticks, labels and title. The constructor turns the
 * source's marks into fractions of the shown range and measures their texts; the chart sizes its
 * plot from these measures before anything is drawn. PointAt then maps a fraction and a distance
 * from the plot to a pixel, so the drawing code is largely the same for all three sides.
 */
#include "platform/chart/uChartAxis.h"

#include <algorithm>

#include "platform/uCanvas.h"

namespace {

constexpr int kTickLength = 4;
constexpr int kGap = 3;

// Rounding must not cost the marks at the very ends.
constexpr TChartRange kOnTheAxis{-1e-6, 1 + 1e-6};

// Includes both ends.
void StraightLine(TCanvas& canvas, QPoint a, QPoint b, TColor color) {
  // Fills a rectangle, so the two points must share a row or a column to give a line.
  canvas.Painter().fillRect(QRect::span(a, b), ToQColor(color));
}

}  // namespace

TAxisPainter::TAxisPainter(const TChartAxis& axis, TChartRange shown) : axis_(axis) {
  const QFontMetrics metrics(ToQFont(axis.labelFont));
  labelHeight_ = metrics.height();
  if (HasTitle()) titleHeight_ = QFontMetrics(ToQFont(axis.titleFont)).height();
  // The heights are set by now, so an axis without marks still takes up its room. A range that is
  // not usable must not reach FractionOf, which divides by its span.
  if (!axis.marks || !shown.IsUsable()) return;

  for (const TChartMark& mark : axis.marks->ValuesInRange(shown)) {
    const double fraction = shown.FractionOf(mark.value);
    if (!kOnTheAxis.Contains(fraction)) continue;
    const QString text = QString::fromStdString(mark.text);
    marks_.push_back({fraction, text, metrics.horizontalAdvance(text)});
    labelWidth_ = std::max(labelWidth_, marks_.back().width);
  }
}

int TAxisPainter::LabelsEnd() const {
  // Sideways labels need a second gap before the title. A widest label of 30 ends at 4 + 3 + 30 +
  // 3 = 40.
  return kTickLength + kGap + (IsVertical() ? labelWidth_ + kGap : labelHeight_);
}

int TAxisPainter::Thickness() const { return LabelsEnd() + titleHeight_; }

QPoint TAxisPainter::PointAt(const QRect& plot, double fraction, int distance) const {
  if (!IsVertical()) {
    // The extent less one puts fraction 1 on the last pixel: with the left edge at 50 and a width
    // of 101, it falls on 150.
    return {plot.left() + qRound(fraction * (plot.width() - 1)), plot.bottom() + distance};
  }
  // Pixel rows count downwards, so fraction 0 lies at the bottom.
  return {Side() == TAxisSide::Left ? plot.left() - distance : plot.right() + distance,
          plot.bottom() - qRound(fraction * (plot.height() - 1))};
}

void TAxisPainter::PaintGrid(TCanvas& canvas, const QRect& plot) const {
  if (!axis_.gridVisible) return;
  // Passed as a negative distance, this leads from the axis's edge through the plot to the
  // opposite one.
  const int across = (IsVertical() ? plot.width() : plot.height()) - 1;
  for (const TLabelledMark& mark : marks_) {
    StraightLine(canvas, PointAt(plot, mark.fraction, 0), PointAt(plot, mark.fraction, -across),
                 kGrey);
  }
}

// Where the labels would run into each other, only every so many are written.
std::size_t TAxisPainter::LabelStride(const QRect& plot) const {
  if (marks_.size() < 2) return 1;
  const double count = static_cast<double>(marks_.size());
  // The average distance between marks in pixels. Eleven marks over the full 400 pixels are 40
  // apart; labels 50 wide need 56 with their gaps, so every second one is written.
  const double pitch = (marks_.back().fraction - marks_.front().fraction) / (count - 1) *
                       (IsVertical() ? plot.height() : plot.width());
  const int needed = std::max(LabelLength() + (IsVertical() ? 0 : 2 * kGap), 1);
  // The result is at least 1, as Paint divides by it. Marks that all fall on one spot give the
  // full count, which leaves only the first label.
  return static_cast<std::size_t>(pitch > 0 ? std::min(std::ceil(needed / pitch), count) : count);
}

void TAxisPainter::Paint(TCanvas& canvas, const QRect& plot, int distance) const {
  StraightLine(canvas, PointAt(plot, 0, distance), PointAt(plot, 1, distance), axis_.color);

  const std::size_t stride = LabelStride(plot);
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const auto& [fraction, text, width] = marks_[i];
    // A mark keeps its tick even when its label is left out.
    StraightLine(canvas, PointAt(plot, fraction, distance),
                 PointAt(plot, fraction, distance + kTickLength), axis_.color);
    if (i % stride != 0) continue;

    QPoint corner = PointAt(plot, fraction, distance + kTickLength + kGap);
    // Labels end at the point on the left side, start at it on the right, and are centred below it
    // at the bottom.
    corner -= IsVertical() ? QPoint(Side() == TAxisSide::Left ? width - 1 : 0, labelHeight_ / 2)
                           : QPoint(width / 2, 0);
    canvas.TextOut(corner.x(), corner.y(), text, axis_.labelFont);
  }
  if (HasTitle()) PaintTitle(canvas, plot, distance + LabelsEnd() + titleHeight_ / 2);
}

void TAxisPainter::PaintTitle(TCanvas& canvas, const QRect& plot, int distance) const {
  const QFontMetrics metrics(ToQFont(axis_.titleFont));
  const QString title = metrics.elidedText(QString::fromStdString(axis_.title), Qt::ElideRight,
                                           IsVertical() ? plot.height() : plot.width());
  QPainter& painter = canvas.Painter();
  // The shift and rotation must be undone, or whatever is painted next would be displaced.
  painter.save();
  painter.translate(PointAt(plot, 0.5, distance));
  if (IsVertical()) painter.rotate(-90);
  // The origin is now the middle of the title, so the same offsets centre it whether it is turned
  // or not.
  canvas.TextOut(-metrics.horizontalAdvance(title) / 2, -titleHeight_ / 2, title, axis_.titleFont);
  painter.restore();
}
