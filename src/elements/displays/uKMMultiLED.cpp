/*
 * A new value is stored and a trigger posted; Trigger then reads the stored value, reduces it to
 * 32 bits and refreshes the row and the number. The caption and the number share one line above
 * the row, and the element grows or shrinks by that line as it comes or goes. PanelResize places
 * the labels, and RowBounds gives the row what is left below them.
 */
#include "elements/displays/uKMMultiLED.h"

#include <cmath>

#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "elements/displays/uGaugeCanvas.h"

namespace {

constexpr int kMinBits = 2;
constexpr int kMaxBits = 32;
constexpr double kOffBrightness = 0.4;
constexpr int kSeparatorWidth = 2;
constexpr int kMarkSize = 4;  // in the corner of bit 0
constexpr int kValueMargin = 3;

// NaN, and what 64 bits cannot hold, is 0.
std::int64_t WholeNumber(double value) { return Trunc(std::nearbyint(value)).value_or(0); }

}  // namespace

void TLEDBar::Paint(TGaugeCanvas& canvas, TColor separatorColor) const {
  const int length = canvas.Length();
  const int breadth = canvas.Breadth();
  // What remains for the LEDs after the gaps: 8 bits on a length of 200 leave 200 - 14 = 186.
  const int room = length - kSeparatorWidth * (bits - 1);
  // The gaps are never drawn themselves; they are this colour showing between the LEDs.
  canvas.Clear(separatorColor);
  for (int bit = 0, right = length; bit < bits; ++bit) {
    // Spreads the remainder over the lowest bits, so the row fills its length exactly. Of 186
    // pixels for 8 bits, bits 0 and 1 get 24 and the others 23; bit 0 covers 176 to 200 and bit 1
    // 150 to 174.
    const int left = right - room / bits - (bit < room % bits ? 1 : 0);
    canvas.Fill({left, right}, {0, breadth}, value >> bit & 1 ? onColor : offColor);
    right = left - kSeparatorWidth;
  }
  canvas.Fill({length - kMarkSize, length}, {breadth - kMarkSize, breadth}, separatorColor);
}

const TElementKind& TKMMultiLED::Kind() {
  using T = TKMMultiLED;
  static const TElementKind kind{
      .typeName = "KMMultiLed",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {200, 40},
      .fileSet = ElementSection<T>("KMMultiLED")
                     .With(kCaptionKeys)
                     .Flag("showValue", &T::GetShowValue, &T::SetShowValue)
                     .With(kBoundsKeys)
                     .Integer("bits", &T::GetBits, &T::SetBits)
                     .Colour("ledColor", &T::GetLedColor, &T::SetLedColor)
                     .Colour("ledOffColor", &T::GetLedOffColor, &T::SetLedOffColor)
                     .Font("font", &T::GetFont, &T::SetFont)
                     .Colour("backGndColor", &T::GetBckGndColor, &T::SetBckGndColor)
                     .With(kFrameKeys)};
  return kind;
}

TKMMultiLED::TKMMultiLED() : TKMIndicator(Kind(), kBlack) { SetBckGndColor(kSilver); }

void TKMMultiLED::SetValue(double value) {
  TKMIndicator::SetValue(value);
  PostTrigger();
}

// The row's value has 32 bits, so a higher count would make Paint shift by too much.
void TKMMultiLED::SetBits(int bits) { SetLook(row_.bits, Clamp(bits, kMinBits, kMaxBits)); }

void TKMMultiLED::SetLedColor(TColor color) {
  // Replaces a separately chosen off colour, which therefore has to be set after this one.
  row_.offColor = DimColor(color, kOffBrightness);
  SetLook(row_.onColor, color);
}

void TKMMultiLED::SetLedOffColor(TColor color) {
  SetLook(row_.offColor, color);
  SetValue(GetValueLocked());
}

void TKMMultiLED::SetFont(const TFont& font) {
  valueLabel_.SetFont(font);
  TKMIndicator::SetFont(font);
}

void TKMMultiLED::Trigger(bool) {
  // Rounds to the nearest whole number, with halves going to the even one: 2.5 gives 2. Negative
  // numbers count as 0.
  const std::int64_t number = std::max<std::int64_t>(WholeNumber(GetValueLocked()), 0);
  // Higher bits are dropped, so 4294967301, which is 2^32 + 5, lights the row as 5.
  const auto lowBits = static_cast<std::uint32_t>(number);
  if (std::exchange(row_.value, lowBits) != lowBits) update(RowBounds());
  ShowNumber(lowBits);
  NotifyValueHook();
}

void TKMMultiLED::ShowNumber(std::int64_t number) {
  valueLabel_.SetCaption(showValue_ ? std::to_string(number) : "");
}

void TKMMultiLED::UpdateCaption() {
  AdjustHeight();
  const bool numberFollows = showValue_ && (GetShowDenom() || GetShowSource());
  CaptionLabel().SetCaption(Caption() + (numberFollows ? "=" : ""));
  ShowNumber(WholeNumber(GetValueLocked()));
  // Comes after the new caption, because the caption's width decides where the number starts.
  PanelResize();
}

void TKMMultiLED::AdjustHeight() {
  const bool wanted = GetShowDenom() || GetShowSource() || showValue_;
  // Only the change between no line and a line counts. At a text height of 16, showing the name
  // grows 40 to 56, and showing the value as well leaves it at 56.
  if (std::exchange(hasCaptionLine_, wanted) == wanted) return;
  Resize(width(), height() + (wanted ? 1 : -1) * GetTextHeight(GetFont()));
}

void TKMMultiLED::PanelResize() {
  const QRect inside = Inside();
  const int lineHeight = GetTextHeight(GetFont());
  const int captionWidth = std::min(GetTextWidth(CaptionLabel().text(), GetFont()), inside.width());
  CaptionLabel().setGeometry(inside.x(), inside.y(), captionWidth, lineHeight);
  valueLabel_.setGeometry(inside.x() + captionWidth, inside.y(),
                          inside.width() - captionWidth - kValueMargin, lineHeight);
}

QRect TKMMultiLED::RowBounds() const {
  const QRect inside = Inside();
  const int lineHeight = hasCaptionLine_ ? valueLabel_.height() : 0;
  // In an element lower than its caption line the row shrinks to no height instead of starting
  // below the inside.
  return inside.adjusted(0, std::min(lineHeight, inside.height()), 0, 0);
}

void TKMMultiLED::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  TGaugeCanvas rowCanvas(canvas, RowBounds());
  row_.Paint(rowCanvas, GetFrameColor());
}
