/*
 * Lays out and paints a linear scale. Paint collects the main lines in one pixel strip and the
 * fine ones in another, stretches both across the gauge, and then puts the needle and the slider
 * on top. The strips are still needed after that, because the colour of the needle's centre line
 * depends on whether a division lies beneath it.
 */
#include "elements/displays/uAnalogScale.h"

#include <set>

#include "common/uConversions.h"
#include "common/uGraphics.h"

namespace {

// How far the lines stay from the edges.
constexpr int kMainInset = 4;
constexpr int kFineInset = 6;
constexpr double kNeedleCentreShare = 0.4;

constexpr TColor kSliderShades[] = {0xC3C3C3, 0xB4B4B4, 0xA4A4A4, 0xA4A4A4, 0xA4A4A4,
                                    0xA4A4A4, 0xA4A4A4, 0x8C8C8C, 0x818181};
constexpr TColor kGrooveColor = 0x606060;
constexpr TColor kGrooveEndColor = 0x8C8C8C;

// The division lines of one kind.
class TRuling {
 public:
  TRuling(const TAnalogDisp& scale, const TGaugeCanvas& canvas, double thickness, int inset)
      : strip_(canvas.Length(), scale.backgroundColor),
        across_(TPixelSpan::OfLine(inset, canvas.Breadth() - inset)),
        color_(scale.scaleColor),
        penWidth_(RoundClamped(thickness, 1, kBeyondAnyGauge)) {}

  void AddLine(int at) {
    // The pen lies around the position: 3 pixels at 50 cover 49 to 51, and 2 cover 49 and 50.
    const int from = at - penWidth_ / 2;
    strip_.Fill({from, from + penWidth_}, color_);
  }
  bool Covers(int along, int across) const {
    return across_.Contains(across) && strip_.At(along) == color_;
  }
  void Paint(TGaugeCanvas& canvas) const { canvas.Stretch(strip_, across_); }

 private:
  TPixelStrip strip_;
  TPixelSpan across_;
  TColor color_;
  int penWidth_;
};

// From a main line to each of the fine lines that follow it.
std::set<int> FineOffsets(int length, int divisions, int subspacing) {
  // The limit bounds the loop for a huge subspacing, and the set merges offsets that fall on one
  // pixel. With length 150, 4 divisions and 5 parts the offsets are 7, 15, 22 and 30; below 2
  // parts there are none.
  const int parts = std::min(subspacing, kBeyondAnyGauge);
  std::set<int> offsets;
  for (int j = 1; j < parts; ++j) offsets.insert(length * j / divisions / parts);
  return offsets;
}

// Values run to the right, or upwards.
int PixelOf(const TGaugeCanvas& canvas, double position) {
  // At length 200 the span runs from 25 to 175, so a position of 0.2 is pixel 55 horizontally and
  // 145 vertically, where pixels count from the top.
  const TPixelSpan span = TAnalogDisp::Span(canvas.Length());
  const int distance = RoundClamped(span.Length() * position, 0, span.Length());
  return canvas.Vertical() ? span.to - distance : span.from + distance;
}

void PaintSlider(TGaugeCanvas& canvas, int at) {
  const int breadth = canvas.Breadth();
  int line = at - static_cast<int>(std::size(kSliderShades)) / 2;
  for (const TColor shade : kSliderShades) {
    canvas.Fill(TPixelSpan::At(line++), {1, breadth - 1}, shade);
  }
  const TPixelSpan groove = TPixelSpan::At(at);
  canvas.Fill(groove, TPixelSpan::OfLine(kMainInset, breadth - kMainInset), kGrooveColor);
  canvas.Fill(groove, TPixelSpan::At(kMainInset - 1), kGrooveEndColor);
  canvas.Fill(groove, TPixelSpan::At(breadth - kMainInset), kGrooveEndColor);
}

}  // namespace

int TAnalogDisp::Divisions(TPixelSpan span) const {
  // The lower limit matters to the callers, which divide by the result even for a spacing of zero
  // or an empty span.
  return std::max(std::min(spacing, span.Length()), 1);
}

void TAnalogDisp::Paint(TGaugeCanvas& canvas, bool withNeedle, bool withSlider) const {
  const TPixelSpan span = Span(canvas.Length());
  const int divisions = Divisions(span);
  const std::set<int> fineOffsets = FineOffsets(span.Length(), divisions, subspacing);
  TRuling main(*this, canvas, thickness, kMainInset);
  TRuling fine(*this, canvas, subThickness, kFineInset);
  for (int k = 0; k < divisions; ++k) {
    // Multiplying first spreads the remainder: 150 pixels in 4 divisions put lines at 25, 62, 100
    // and 137, and the one at 175 is added after the loop.
    const int at = span.from + span.Length() * k / divisions;
    main.AddLine(at);
    for (const int offset : fineOffsets) fine.AddLine(at + offset);
  }
  main.AddLine(span.to);

  canvas.Clear(backgroundColor);
  main.Paint(canvas);
  fine.Paint(canvas);

  if (withNeedle) {
    const int at = PixelOf(canvas, position);
    const int breadth = canvas.Breadth();
    // Thickness 3 gives a wing of 2, thus 5 pixels; -2 or less gives a single one.
    const int wing = (RoundClamped(thickness, -2, kBeyondAnyGauge) + 2) / 2;
    canvas.Fill({at - wing, at + wing + 1}, {0, breadth}, needleColor);
    // What lies beneath shines through the centre line.
    const bool overLine = main.Covers(at, breadth / 2) || fine.Covers(at, breadth / 2);
    canvas.Fill(
        TPixelSpan::At(at), TPixelSpan::OfLine(kMainInset, breadth - kMainInset + 1),
        BlendColor(needleColor, overLine ? scaleColor : backgroundColor, kNeedleCentreShare));
  }
  if (withSlider) PaintSlider(canvas, PixelOf(canvas, sliderPosition));
}
