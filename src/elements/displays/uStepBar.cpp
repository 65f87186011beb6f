#include "elements/displays/uStepBar.h"

#include <span>

#include "common/uConversions.h"

namespace {

// The share of a step's colour in the pixels next to it, and in the ones beyond those.
constexpr double kNearGlow = 0.5;
constexpr double kFarGlow = 0.2;
constexpr int kMinGapForFarGlow = 3;

int Limited(int pixels) { return Clamp(pixels, -kBeyondAnyGauge, kBeyondAnyGauge); }

// The first steps take the pixels that are left over.
std::vector<TPixelSpan> LayOutSteps(TPixelSpan span, int count, int gap) {
  const int room = span.Length() - gap * (count - 1);
  std::vector<TPixelSpan> steps;
  for (int i = 0, from = span.from; i < count; ++i) {
    steps.push_back({from, from + room / count + (i < room % count ? 1 : 0)});
    from = steps.back().to + gap;
  }
  return steps;
}

// A bar has three kinds of lines: those through the steps, and on either side a near and a far one
// that only the glow reaches.
class TBarPainter {
 public:
  TBarPainter(int length, TColor background, int gap)
      : core_(length, background), near_(core_), far_(core_), background_(background), gap_(gap) {}

  void AddGroup(std::span<const TPixelSpan> steps, TColor color, bool glows) {
    if (steps.empty()) return;
    if (glows) {
      NearGlow(steps.front().from - 1, color);
      FarGlow(steps.front().from - 2, color);
    }
    for (const TPixelSpan step : steps) {
      core_.Fill(step, color);
      if (glows) StepGlow(step, color);
    }
    if (glows) EndGlow(steps.back().to, color);
  }

  void Paint(TGaugeCanvas& canvas, TPixelSpan across) const {
    if (across.Length() <= 0) return;
    canvas.Stretch(far_, TPixelSpan::At(across.from - 2));
    canvas.Stretch(near_, TPixelSpan::At(across.from - 1));
    canvas.Stretch(core_, across);
    canvas.Stretch(near_, TPixelSpan::At(across.to));
    canvas.Stretch(far_, TPixelSpan::At(across.to + 1));
  }

 private:
  // A line across the bar, with its two corners.
  void NearGlow(int at, TColor color) {
    core_.Tint(TPixelSpan::At(at), color, kNearGlow);
    near_.Tint(TPixelSpan::At(at), color, kFarGlow);
  }

  void FarGlow(int at, TColor color) { core_.Tint(TPixelSpan::At(at), color, kFarGlow); }

  void StepGlow(TPixelSpan step, TColor color) {
    near_.Tint(step, color, kNearGlow);
    far_.Tint(step, color, kFarGlow);
    if (gap_ > 0) {
      NearGlow(step.from - 1, color);
      NearGlow(step.to, color);
    }
    if (gap_ >= kMinGapForFarGlow) {
      FarGlow(step.from - 2, color);
      FarGlow(step.to + 1, color);
    }
  }

  // Behind a group the glow replaces what was there, instead of adding to it.
  void EndGlow(int at, TColor color) {
    core_.Fill({at, at + 2}, background_);
    near_.Fill(TPixelSpan::At(at), background_);
    NearGlow(at, color);
    FarGlow(at + 1, color);
  }

  TPixelStrip core_;
  TPixelStrip near_;
  TPixelStrip far_;
  TColor background_;
  int gap_;
};

}  // namespace

int TBargraph::Steps() const { return Clamp(stepCount, 1, kBeyondAnyGauge); }

QPoint TBargraph::Clearance() const { return {Limited(clearanceX), Limited(clearanceY)}; }

void TBargraph::Paint(TGaugeCanvas& canvas) const {
  const auto [along, across] = canvas.Vertical() ? Clearance().transposed() : Clearance();
  const int gap = Limited(stepClearance);
  const std::vector<TPixelSpan> layout =
      LayOutSteps({along, canvas.Length() - along}, Steps(), gap);
  const std::span steps(layout);
  const int lit = RoundClamped(position * Steps(), 0, Steps());

  // Where the glow of the two groups meets, the one further from the top or the left lies on top.
  TBarPainter painter(canvas.Length(), backgroundColor, gap);
  if (canvas.Vertical()) {
    painter.AddGroup(steps.first(Steps() - lit), darkColor, effectB);
    painter.AddGroup(steps.last(lit), lightColor, effectA);
  } else {
    painter.AddGroup(steps.first(lit), lightColor, effectA);
    painter.AddGroup(steps.subspan(lit), darkColor, effectB);
  }
  canvas.Clear(backgroundColor);
  painter.Paint(canvas, {across, canvas.Breadth() - across});
}
