/*
 * On each refresh the stored value picks one of the colours, with index 0 as the off colour.
 */
#include "elements/displays/uKMLED.h"

#include "common/uConversions.h"

const TElementKind& TKMLED::Kind() {
  using T = TKMLED;
  static const TElementKind kind{
      .typeName = "KMLed",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {50, 50},
      .fileSet =
          ElementSection<T>("KMLED")
              .With(kCaptionKeys)
              .With(kBoundsKeys)
              .Integer("colorQty", &T::GetColorQty, &T::SetColorQty)
              .Colour("ledOff", &T::GetOffColor, &T::SetOffColor)
              .Family({1, kMaxColors}, &T::GetColorQty,
                      [](auto& each) { each.Colour("ledColor{}", &T::GetColor, &T::SetColor); })
              .With(kFontAndFrameKeys)};
  return kind;
}

TKMLED::TKMLED() : TKMLamp(Kind()) { SetBckGndColor(GetOffColor()); }

void TKMLED::Update() {
  TKMElement::Update();
  // With three colours, 2.4 shows colour 3, and so does 7.
  ShowLamp(GetColor(SelectedIndex(colorQty_)));
}

// The upper limit keeps the index that Update looks up inside colors_.
void TKMLED::SetColorQty(int count) { colorQty_ = Clamp(count, 1, kMaxColors); }

void TKMLED::SetColor(int index, TColor color) {
  // at() throws for an index outside 0 to 10, before anything is changed.
  SetLook(colors_.at(index), color);
  SetValue(GetValueLocked());
}
