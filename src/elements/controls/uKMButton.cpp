#include "elements/controls/uKMButton.h"

#include <QEvent>

#include "platform/uCanvas.h"
#include "platform/uLabel.h"

const TElementKind& TKMButton::Kind() {
  using T = TKMButton;
  static const TElementKind kind{.typeName = "KMButton",
                                 .bindingMode = TBindingMode::Output,
                                 .defaultSize = {100, 50},
                                 .fileSet = ElementSection<T>("KMBUTTON")
                                                .With(kOutputKeys)
                                                .With(kBoundsKeys)
                                                .With(kModeKeys)
                                                .With(kLookKeys)};
  return kind;
}

TKMButton::TKMButton() : TKMButtonBase(Kind()) {
  SetBckGndColor(kDarkFill);
  SetDenom(Tr(kTitle).toStdString());
  SetShowDenom(true);
  connect(&button_, &QPushButton::clicked, this, [this] { ButtonClick(); });
  button_.installEventFilter(this);
}

void TKMButton::FontChanged() { SetTextFont(button_, GetFont()); }

void TKMButton::UpdateCaption() {
  button_.setText(WithoutMnemonic(QString::fromStdString(OutputCaption())));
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
