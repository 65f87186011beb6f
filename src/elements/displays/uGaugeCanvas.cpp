/*
 * Paints spans in axis coordinates. TPixelStrip builds up one line of pixels in memory, and
 * TGaugeCanvas stretches it over the gauge or fills a span directly, swapping the axes when
 * vertical and clipping to its bounds.
 */
#include "elements/displays/uGaugeCanvas.h"

#include <algorithm>

#include "common/uGraphics.h"
#include "platform/uCanvas.h"

namespace {

TPixelSpan Clipped(TPixelSpan span, int length) {
  // The end is clamped to the start, so a span that is reversed or outside becomes empty: on
  // length 10, {12, 15} gives {10, 10} and {7, 2} gives {7, 7}.
  const int from = std::clamp(span.from, 0, length);
  return {from, std::clamp(span.to, from, length)};
}

}  // namespace

TPixelStrip::TPixelStrip(int length, TColor background)
    : background_(background), pixels_(length, background) {}

TColor TPixelStrip::At(int pixel) const {
  return pixel >= 0 && pixel < std::ssize(pixels_) ? pixels_[pixel] : background_;
}

void TPixelStrip::Fill(TPixelSpan span, TColor color) {
  span = Clipped(span, static_cast<int>(pixels_.size()));
  std::fill_n(pixels_.begin() + span.from, span.Length(), color);
}

void TPixelStrip::Tint(TPixelSpan span, TColor color, double share) {
  Fill(span, BlendColor(color, At(span.from), share));
}

void TGaugeCanvas::Fill(TPixelSpan along, TPixelSpan across, TColor color) {
  const TPixelSpan x = Clipped(vertical_ ? across : along, bounds_.width());
  const TPixelSpan y = Clipped(vertical_ ? along : across, bounds_.height());
  canvas_.FillRect(bounds_.x() + x.from, bounds_.y() + y.from, bounds_.x() + x.to,
                   bounds_.y() + y.to, color);
}

void TGaugeCanvas::Stretch(const TPixelStrip& strip, TPixelSpan across) {
  for (int from = 0, to = 0; from < Length(); from = to) {
    // A run of equal pixels becomes a single Fill. The loop moves on each time, because the pixel
    // at `from` matches itself.
    const TColor color = strip.At(from);
    while (to < Length() && strip.At(to) == color) ++to;
    if (color != strip.background_) Fill({from, to}, across, color);
  }
}
