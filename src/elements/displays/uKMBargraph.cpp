/*
 * Shows a value as a bar of steps, with a caption above it and labels for the two ends of the
 * range. UpdateCaption writes and measures the texts, and PanelResize then places the caption, the
 * bar and the end labels. That order matters, as MarksSize reads the measured label widths and
 * PlaceMarks reads the position of the placed bar.
 */
#include "elements/displays/uKMBargraph.h"

#include "common/uConversions.h"
#include "common/uGraphics.h"

namespace {

constexpr TColor kFill = 0xA6A6A6;
constexpr int kCaptionIndent = 6;
constexpr int kCaptionTop = 3;
// Beside a vertical bar: before its labels, before and behind them together, and how far they
// reach beyond the ends of the steps.
constexpr int kMarkIndent = 2;
constexpr int kMarkMargins = 6;
constexpr int kMarkOverhang = 4;
// The least that stays between the two labels.
constexpr int kVerticalMarkGap = 2;
constexpr int kHorizontalMarkGap = 4;

}  // namespace

const TElementKind& TKMBargraph::Kind() {
  using T = TKMBargraph;
  static const TElementKind kind{
      .typeName = "KMBarGraph",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {50, 100},
      .fileSet = ElementSection<T>("KMBarGraph")
                     .Text("inSource", &T::GetSource, &T::SetSource)
                     .Text("outSource", &T::GetOutSource, &T::SetOutSource)
                     .Text("unit", &T::GetUnit, &T::SetUnit)
                     .Flag("showName", &T::GetShowName, &T::SetShowName)
                     .Flag("showSource", &T::GetShowSource, &T::SetShowSource)
                     .Flag("showUnit", &T::GetShowUnit, &T::SetShowUnit)
                     .With(kModeKeys)
                     .Flag("showMarks", &T::GetShowMarks, &T::SetShowMarks)
                     .With(kBoundsKeys)
                     .With(kRangeKeys)
                     .Integer("stepQty", &T::GetStepQty, &T::SetStepQty)
                     .Integer("stepClearance", &T::GetStepClearance, &T::SetStepClearance)
                     .Point("clearance", &T::GetClearanceX, &T::SetClearanceX, &T::GetClearanceY,
                            &T::SetClearanceY)
                     .Flag("effectA", &T::GetEffectA, &T::SetEffectA)
                     .Flag("effectB", &T::GetEffectB, &T::SetEffectB)
                     .Colour("bckGndColor", &T::GetBckGndColor, &T::SetBckGndColor)
                     .Colour("scaleBckGndColor", &T::GetScaleBckGndColor, &T::SetScaleBckGndColor)
                     .Colour("lightColor", &T::GetLightColor, &T::SetLightColor)
                     .Colour("darkColor", &T::GetDarkColor, &T::SetDarkColor)
                     .With(kFrameKeys)
                     .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim)};
  return kind;
}

TKMBargraph::TKMBargraph() : TKMGauge(Kind(), TGaugeMode::InOut, TGaugeOrientation::Vert) {
  SetBckGndColor(kFill);
}

void TKMBargraph::SetValue(double value) {
  // Values count only while the gauge has an input; otherwise the call does nothing.
  if (HasInput()) TKMGauge::SetValue(value);
}

void TKMBargraph::Update() {
  TKMElement::Update();
  SetPosition(bar_.position, ValueToRatio(GetValueLocked()));
  NotifyValueHook();
}

TKMGauge::TTrack TKMBargraph::Track() const {
  // Turned brings the clearance along the bar into x. A length of 100 with a clearance of 5 gives
  // a track from 5 to 95.
  const int clearance = Turned(bar_.Clearance()).x();
  return {{clearance, Turned(GaugeBounds().size()).width() - clearance}, bar_.Steps()};
}

int TKMBargraph::CaptionHeight() const {
  return GetShowName() || GetShowSource() ? GetTextHeight({}) : 0;
}

QSize TKMBargraph::MarksSize() const {
  // The extra room for the labels is width beside a vertical bar and height below a horizontal
  // one.
  if (!showMarks_) return {0, 0};
  if (!IsVertical()) return {0, GetTextHeight({})};
  return {std::max(minimumLabel_.width(), maximumLabel_.width()) + kMarkMargins, 0};
}

void TKMBargraph::UpdateCaption() {
  captionLabel_.SetCaption((GetShowName() ? GetDenom() : "") +
                           (GetShowSource() ? " =" + GetSource() : ""));
  const auto setMark = [this](TLabel& label, double value) {
    label.SetCaption(FloatToStrSettings(value) + ShownUnit());
    // Sized at once, because MarksSize and PlaceMarks work with the size of the label.
    label.resize(GetTextWidth(label.text(), {}), GetTextHeight({}));
  };
  setMark(minimumLabel_, GetMinScale());
  setMark(maximumLabel_, GetMaxScale());
  PanelResize();
}

void TKMBargraph::PanelResize() {
  const QRect inside = Inside();
  captionLabel_.setGeometry(inside.x() + kCaptionIndent, inside.y() + kCaptionTop,
                            inside.width() - kCaptionIndent, CaptionHeight());
  PlaceGauge(CaptionHeight(), MarksSize());
  PlaceMarks();
}

void TKMBargraph::PlaceMarks() {
  const QRect bar = GaugeBounds();
  const TPixelSpan span = Track().span;
  int needed = 0;
  if (IsVertical()) {
    const int left = bar.x() + bar.width() + kMarkIndent;
    // The labels reach kMarkOverhang beyond the track. With bar.y() 20, a track from 5 to 95 and
    // labels 14 high, the minimum runs from 105 to 119 and the maximum starts at 21.
    minimumLabel_.move(left, bar.y() + span.to + kMarkOverhang - minimumLabel_.height());
    maximumLabel_.move(left, bar.y() + span.from - kMarkOverhang);
    needed = minimumLabel_.height() + maximumLabel_.height() + kVerticalMarkGap;
  } else {
    const int top = bar.y() + bar.height();
    minimumLabel_.move(bar.x() + span.from, top);
    maximumLabel_.move(bar.x() + span.to - maximumLabel_.width(), top);
    needed = minimumLabel_.width() + maximumLabel_.width() + kHorizontalMarkGap;
  }
  minimumLabel_.setVisible(showMarks_);
  // The maximum gives way when the two do not fit, while the minimum stays. In the vertical
  // example 14 + 14 + 2 = 30 fits into 90.
  maximumLabel_.setVisible(showMarks_ && needed <= span.Length());
}

void TKMBargraph::ChangeLayout(const std::function<void()>& change) {
  // These are taken before the change, since they follow the flags and the orientation that it may
  // alter.
  const bool wasVertical = IsVertical();
  const bool hadMarks = showMarks_;
  const int oldCaptionHeight = CaptionHeight();
  const QSize oldMarks = MarksSize();
  const QSize oldBar = GaugeBounds().size();
  change();

  QSize wanted = size() + QSize(0, CaptionHeight() - oldCaptionHeight);
  // Switching the labels on or off resizes the element; a label that merely changes its width does
  // not.
  if (hadMarks != showMarks_) wanted += MarksSize() - oldMarks;
  if (wasVertical != IsVertical()) {
    const int frames = 2 * GetFrameWidth();
    // Starts afresh from the bar, dropping the sums above, so that the bar keeps its length and
    // breadth when turned. A 30x80 bar with frame 2, a 16-pixel caption and 14-pixel labels below
    // it gives 84x64.
    wanted = oldBar.transposed() + QSize(frames, frames + CaptionHeight()) + MarksSize();
  }
  Resize(wanted.width(), wanted.height());
}
