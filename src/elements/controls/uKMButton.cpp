#include "elements/controls/uKMButton.h"

#include <QEvent>

#include "platform/uCanvas.h"
#include "platform/uLabel.h"

namespace {

constexpr TColor kFill = 0x707070;

}  // namespace

const TElementKind& TKMButton::Kind() {
  using T = TKMButton;
  static const TElementKind kind{
      .typeName = "KMButton",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {100, 50},
      .fileSet = ElementSection<T>("KMBUTTON")
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
                     .Flag("showSource", &T::GetShowSource, &T::SetShowSource)
                     .With(kBoundsKeys)
                     .With(kModeKeys)
                     .Font("font", &T::GetFont, &T::SetFont)
                     .With(kFrameKeys)
                     .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim)};
  return kind;
}

TKMButton::TKMButton() : TKMButtonBase(Kind()) {
  SetBckGndColor(kFill);
  SetDenom(Tr(kTitle).toStdString());
  connect(&button_, &QPushButton::clicked, this, [this] { ButtonClick(); });
  button_.installEventFilter(this);
}

void TKMButton::SetFont(const TFont& font) {
  font_ = font;
  SetTextFont(button_, font);
  NotifyElementChanged();
}

void TKMButton::UpdateCaption() {
  std::string caption = showDenom_ ? GetDenom() : "";
  if (showSource_) caption += (showDenom_ ? " >> " : ">> ") + GetSource();
  button_.setText(WithoutMnemonic(QString::fromStdString(caption)));
}

void TKMButton::PanelResize() {
  const int inset = GetFrameWidth() - 1;
  button_.setGeometry(inset, inset, width() - 2 * inset, height() - 2 * inset);
}

// The button's own signals know only the left mouse button, and repeat as the pointer slides off.
bool TKMButton::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) ButtonMouseDown();
  if (type == QEvent::MouseButtonRelease) ButtonMouseUp();
  return false;
}
