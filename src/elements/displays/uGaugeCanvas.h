// Painting along and across an axis, so that one routine serves the horizontal and the vertical
// form of a gauge. GUI thread only.
#pragma once

#include <QRect>

#include <vector>

#include "platform/uStyle.h"

class TCanvas;

// More than the largest gauge has pixels: the limit for counts and widths from a project file.
inline constexpr int kBeyondAnyGauge = 10'000;

// The pixels from `from` up to, but without, `to`.
struct TPixelSpan {
  static TPixelSpan At(int pixel) { return {pixel, pixel + 1}; }
  // What a line covers, whichever way it runs: its start, but not its end.
  static TPixelSpan OfLine(int start, int end) {
    return start <= end ? TPixelSpan{start, end} : TPixelSpan{end + 1, start + 1};
  }

  int Length() const { return to - from; }
  bool Contains(int pixel) const { return pixel >= from && pixel < to; }

  int from;
  int to;
};

// One line of pixels along the axis. A gauge looks the same in most of its lines, so a few of these
// let it read back what it has painted without a bitmap of its full size.
class TPixelStrip {
 public:
  TPixelStrip(int length, TColor background);

  // Beyond the ends there is only background.
  TColor At(int pixel) const;
  void Fill(TPixelSpan span, TColor color);
  // Fills the span with `share` of the colour over what its first pixel holds.
  void Tint(TPixelSpan span, TColor color, double share);

 private:
  friend class TGaugeCanvas;

  TColor background_;
  std::vector<TColor> pixels_;
};

// "Along" counts from the left, or from the top if it is vertical. Nothing spills over the bounds.
class TGaugeCanvas {
 public:
  TGaugeCanvas(TCanvas& canvas, const QRect& bounds, bool vertical = false)
      : canvas_(canvas), bounds_(bounds), vertical_(vertical) {}

  bool Vertical() const { return vertical_; }
  int Length() const { return vertical_ ? bounds_.height() : bounds_.width(); }
  int Breadth() const { return vertical_ ? bounds_.width() : bounds_.height(); }

  void Clear(TColor color) { Fill({0, Length()}, {0, Breadth()}, color); }
  void Fill(TPixelSpan along, TPixelSpan across, TColor color);
  // Repeats the strip over `across`, leaving out its background.
  void Stretch(const TPixelStrip& strip, TPixelSpan across);

 private:
  TCanvas& canvas_;
  const QRect bounds_;
  const bool vertical_;
};
