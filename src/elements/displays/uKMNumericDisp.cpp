/*
 * The display is two labels side by side, a caption with name and source and then the number with
 * its unit. Update rewrites only the number, while UpdateCaption rewrites the caption, lays both
 * out again and ends with Update. The caption's width decides where the number begins, so a change
 * of its text or font has to be followed by PanelResize.
 */
#include "elements/displays/uKMNumericDisp.h"

#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "common/uStringScan.h"

namespace {

constexpr int kTextMargin = 3;

}  // namespace

const TElementKind& TKMNumericDisp::Kind() {
  using T = TKMNumericDisp;
  static const TElementKind kind{
      .typeName = "KMNumericDisp",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {200, 40},
      .fileSet = ElementSection<T>("KMNUMERICDISP")
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Text("unit", &T::GetUnit, &T::SetUnit)
                     .With(kBoundsKeys)
                     .Flag("showName", &T::GetShowName, &T::SetShowName)
                     .Flag("showSource", &T::GetShowSource, &T::SetShowSource)
                     .Flag("showUnit", &T::GetShowUnit, &T::SetShowUnit)
                     .Integer("decimal", &T::GetDecimal, &T::SetDecimal)
                     .Flag("fixedDecimal", &T::GetFixedDecimal, &T::SetFixedDecimal)
                     .Font("font", &T::GetFont, &T::SetFont)
                     .With(kBackgroundAndFrameKeys)};
  return kind;
}

TKMNumericDisp::TKMNumericDisp() : TKMElement(Kind()) { SetFont({.size = 12}); }

void TKMNumericDisp::Update() {
  TKMElement::Update();
  const std::string number = FloatToStrSettings(GetValueLocked());
  valueLabel_.SetCaption(FormatDecimals(number, decimal_, fixedDecimal_) +
                         (showUnit_ ? unit_ : ""));
  NotifyValueHook();
}

void TKMNumericDisp::SetUnit(const std::string& unit) {
  SetCaptionPart(unit_, CutToCharacters(unit, kMaxUnitLength));
}

void TKMNumericDisp::SetDecimal(int decimal) {
  SetCaptionPart(decimal_, Clamp(decimal, 0, kMaxDecimals));
}

void TKMNumericDisp::SetFont(const TFont& font) {
  captionLabel_.SetFont(font);
  valueLabel_.SetFont(font);
  PanelResize();
  NotifyElementChanged();
}

void TKMNumericDisp::UpdateCaption() {
  std::string caption;
  // The name "Speed" and the source "a+b" give "Speed=a+b=", which the number then completes. An
  // empty part is skipped along with its "=".
  if (showName_ && !GetDenom().empty()) caption += GetDenom() + '=';
  if (showSource_ && !GetSource().empty()) caption += GetSource() + '=';
  captionLabel_.SetCaption(caption);
  PanelResize();
  // Unit, decimals and their flags affect the number rather than the caption, so it is formatted
  // again too.
  Update();
}

void TKMNumericDisp::PanelResize() {
  const int frame = GetFrameWidth();
  const int inner = height() - 2 * frame;
  const int captionWidth = GetTextWidth(captionLabel_.text(), GetFont());
  captionLabel_.setGeometry(frame + kTextMargin, frame, captionWidth, inner);
  valueLabel_.setGeometry(frame + captionWidth - kTextMargin, frame,
                          std::max(width() - 2 * frame - captionWidth, 0), inner);
}
