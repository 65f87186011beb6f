#include "platform/chart/uSeriesTrace.h"

#include <algorithm>

namespace {

constexpr int kMarkerDiameter = 5;

// Spreads a range over `pixels`, with a margin on both sides for what only reaches into the plot.
class TScale {
 public:
  TScale(TChartRange range, int pixels, int margin)
      : min_(range.min),
        perUnit_(1 / range.Span()),
        steps_(pixels - 1),
        offset_(margin + 0.5),
        last_(pixels - 1 + 2 * margin),
        bounds_{std::max(range.At(-margin / steps_), -kLargest),
                std::min(range.At(1 + margin / steps_), kLargest)} {}

  // The values that fall on the pixels and the margins.
  TChartRange Bounds() const { return bounds_; }
  int Last() const { return last_; }
  int Pixel(double value) const {
    const double pixel = (value - min_) * perUnit_ * steps_ + offset_;
    return static_cast<int>(std::clamp<double>(pixel, 0, last_));
  }

 private:
  static constexpr double kLargest = std::numeric_limits<double>::max();

  double min_;
  double perUnit_;
  double steps_;
  double offset_;
  int last_;
  TChartRange bounds_;
};

bool IsFinite(TChartPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Cuts a line to the bounds of its coordinate `u`; `v` is the other one. False if nothing is left.
bool Clip(TChartPoint& a, TChartPoint& b, double TChartPoint::*u, double TChartPoint::*v,
          TChartRange bounds) {
  if (std::max(a.*u, b.*u) < bounds.min || std::min(a.*u, b.*u) > bounds.max) return false;
  for (TChartPoint* end : {&a, &b}) {
    const double edge = std::clamp(end->*u, bounds.min, bounds.max);
    if (edge == end->*u) continue;
    // Going from the nearer end keeps the precision, and halving avoids an overflow.
    const bool fromA = std::abs(a.*u - edge) < std::abs(b.*u - edge);
    const TChartPoint near = fromA ? a : b;
    const TChartPoint far = fromA ? b : a;
    const double fraction = (edge / 2 - near.*u / 2) / (far.*u / 2 - near.*u / 2);
    end->*v = std::lerp(near.*v, far.*v, std::isfinite(fraction) ? fraction : 0);
    end->*u = edge;
  }
  return true;
}

// Collects the steps that stay in one column, and draws them as one.
class TPen {
 public:
  explicit TPen(TPixelMask& mask) : mask_(mask) {}
  ~TPen() { Lift(); }

  void MoveTo(QPoint pixel) {
    Lift();
    at_ = pixel;
    top_ = bottom_ = pixel.y();
  }

  void LineTo(QPoint pixel) {
    if (pixel.x() != at_.x()) {
      mask_.Line(at_, pixel);
      return MoveTo(pixel);
    }
    at_ = pixel;
    top_ = std::min(top_, pixel.y());
    bottom_ = std::max(bottom_, pixel.y());
  }

 private:
  void Lift() {
    if (top_ < bottom_) mask_.FillColumn(at_.x(), top_, bottom_);
  }

  TPixelMask& mask_;
  QPoint at_;
  int top_ = 0;
  int bottom_ = 0;
};

// Marks the pixel of each point, and joins them with a line of one pixel if that is wanted.
void Trace(std::span<const TChartPoint> points, bool joined, const TScale x, const TScale y,
           TPixelMask& markers, TPixelMask& line) {
  const auto pixelOf = [&](TChartPoint p) { return QPoint(x.Pixel(p.x), y.Last() - y.Pixel(p.y)); };
  TPen pen(line);
  TChartPoint previous{NAN, NAN};
  bool previousInside = false;
  for (const TChartPoint point : points) {
    const bool inside = x.Bounds().Contains(point.x) && y.Bounds().Contains(point.y);
    const QPoint pixel = inside ? pixelOf(point) : QPoint();
    if (inside) markers.Set(pixel);
    if (!joined) continue;

    if (inside && previousInside) {
      pen.LineTo(pixel);
    } else if (TChartPoint from = previous, to = point;
               IsFinite(from) && IsFinite(to) &&
               Clip(from, to, &TChartPoint::x, &TChartPoint::y, x.Bounds()) &&
               Clip(from, to, &TChartPoint::y, &TChartPoint::x, y.Bounds())) {
      pen.MoveTo(pixelOf(from));
      pen.LineTo(pixelOf(to));
    } else if (inside) {
      pen.MoveTo(pixel);
    }
    previous = point;
    previousInside = inside;
  }
}

}  // namespace

TPixelMask TSeriesTrace::Ink(const TLineSeries& series, QSize plot, TChartRange x, TChartRange y) {
  const QSize size = plot + 2 * QSize(kMargin, kMargin);
  const TConditions conditions{size, x, y, series.lineVisible, series.points.Deletions()};
  if (conditions != conditions_) {
    conditions_ = conditions;
    markers_ = line_ = TPixelMask(size);
    traced_ = 0;
  }

  const TScale xScale(x, plot.width(), kMargin);
  const TScale yScale(y, plot.height(), kMargin);
  // The last point that has been traced is where the line goes on from.
  const std::size_t first = std::max<std::size_t>(traced_, 1) - 1;
  Trace(series.points.Covering(xScale.Bounds(), first), series.lineVisible, xScale, yScale,
        markers_, line_);
  traced_ = series.points.All().size();

  TPixelMask ink = line_;
  if (series.lineWidth > 1) ink.AddDiscs(line_, series.lineWidth);
  ink.AddDiscs(markers_, kMarkerDiameter);
  return ink;
}
