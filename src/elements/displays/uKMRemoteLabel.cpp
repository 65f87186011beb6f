/*
 * Carries a text from the binding to a word-wrapped label. Update reads the stored string and sets
 * it as the caption. The initial text takes the same path: SetInitText keeps it and calls
 * ApplyInitialValue, which writes it into the binding and updates, so it replaces whatever text
 * was there.
 */
#include "elements/displays/uKMRemoteLabel.h"

#include "common/uText.h"

namespace {

const TText kEmpty("ukmremotelabel.sempty", "leer");

}  // namespace

const TElementKind& TKMRemoteLabel::Kind() {
  using T = TKMRemoteLabel;
  static const TElementKind kind{.typeName = "KMRemoteLabel",
                                 .bindingMode = TBindingMode::Text,
                                 .defaultSize = {200, 40},
                                 .fileSet = ElementSection<T>("KMREMOTELABEL")
                                                .Text("source", &T::GetSource, &T::SetSource)
                                                .With(kBoundsKeys)
                                                .Text("initVal", &T::GetInitText, &T::SetInitText)
                                                .Font("font", &T::GetFont, &T::SetFont)
                                                .With(kBackgroundAndFrameKeys)};
  return kind;
}

TKMRemoteLabel::TKMRemoteLabel() : TKMElement(Kind()) {
  label_.setWordWrap(true);
  SetFont({.size = 12});
  SetInitText(Tr(kEmpty).toStdString());
}

void TKMRemoteLabel::Update() {
  TKMElement::Update();
  // SetString runs in the delivering thread, hence the locked read.
  label_.SetCaption(GetStringLocked());
  NotifyValueHook();
}

// Replaces the base's version, which would store a number.
void TKMRemoteLabel::ApplyInitialValue() {
  SetStringLocked(initText_);
  Update();
}

void TKMRemoteLabel::SetInitText(const std::string& text) {
  initText_ = text;
  ApplyInitialValue();
  NotifyElementChanged();
}

void TKMRemoteLabel::SetFont(const TFont& font) {
  label_.SetFont(font);
  NotifyElementChanged();
}
