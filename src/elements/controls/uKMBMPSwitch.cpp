#include "elements/controls/uKMBMPSwitch.h"

namespace {

const TText kDefaultName("ukmbmpswitch.sbmpswiname", "Schalter");

}  // namespace

const TElementKind& TKMBmpSwitch::Kind() {
  using T = TKMBmpSwitch;
  static const TElementKind kind{
      .typeName = "KMBmpSwitch",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {55, 88},
      .fileSet =
          ElementSection<T>("KMBmpSwitch")
              .With(kOutputKeys)
              .With(kPositionKey)
              .Choice("mode", {"standard", "freeText", "freeNumber"}, &T::GetMode, &T::SetMode)
              .With(kFreeValueKeys)
              .With(kFourPictureKeys)
              .With(kLookKeys)};
  return kind;
}

TKMBmpSwitch::TKMBmpSwitch()
    : TKMSkinned(Kind(), kDefaultName,
                 {"KMBmpSwitchOff", "KMBmpSwitchOn", "KMBmpSwitchMarked", "KMBmpSwitchMarked"}) {
  Skin().OnClick = [this] { ImageClick(); };
}

void TKMBmpSwitch::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  Skin().Draw(canvas, on_ ? kOn : kOff);
  const int highlight = on_ ? kOnMarked : kOffMarked;
  if (Skin().MouseOver() && Skin().Matches(highlight)) Skin().Draw(canvas, highlight);
}

void TKMBmpSwitch::ImageClick() {
  on_ = !on_;
  update();
  const int position = on_ ? 1 : 0;
  switch (GetMode()) {
    case TBmpSwitchMode::Standard: SendFloat(position); break;
    case TBmpSwitchMode::FreeText: SendString(GetFreeText() + std::to_string(position)); break;
    case TBmpSwitchMode::FreeNumber: SendFloat(GetFreeNumber() * 10 + position); break;
  }
}
