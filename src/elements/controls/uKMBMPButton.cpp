/*
 * Joins the skin's mouse events to the sending logic of the button base and draws the picture that
 * fits the pointer's state. The handlers pass on every event; the base decides by mode which of
 * them sends something.
 */
#include "elements/controls/uKMBMPButton.h"

namespace {

const TText kDefaultName("ukmbmpbutton.sbmpbutname", "Taster");

}  // namespace

const TElementKind& TKMBmpButton::Kind() {
  using T = TKMBmpButton;
  static const TElementKind kind{
      .typeName = "KMBmpButton",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {98, 40},
      .fileSet = ElementSection<T>("KMBMPBUTTON")
                     .With(kOutputKeys)
                     .With(kPositionKey)
                     .With(kModeKeys)
                     .Text("fileImageUp", &T::GetFileImageUp, &T::SetFileImageUp)
                     .Text("fileImageDown", &T::GetFileImageDown, &T::SetFileImageDown)
                     .Text("fileImageOver", &T::GetFileImageOver, &T::SetFileImageOver)
                     .With(kLookKeys)};
  return kind;
}

TKMBmpButton::TKMBmpButton()
    : TKMSkinned(Kind(), kDefaultName, {"KMBmpButtonUp", "KMBmpButtonDown", "KMBmpButtonOver"}) {
  SetShowDenom(true);
  Skin().OnClick = [this] { ButtonClick(); };
  Skin().OnMouseDown = [this](Qt::MouseButton, QPoint) { ButtonMouseDown(); };
  Skin().OnMouseUp = [this](QPoint) { ButtonMouseUp(); };
}

void TKMBmpButton::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  Skin().Draw(canvas, ShownPicture());
}

// Pressed goes before hovering. A picture that Matches turns down is passed over, so a pressed
// button without a matching down picture shows the hover picture if that one matches, and
// otherwise the released one.
int TKMBmpButton::ShownPicture() const {
  if (Skin().Pressed() && Skin().Matches(kDown)) return kDown;
  return Skin().MouseOver() && Skin().Matches(kOver) ? kOver : kUp;
}
