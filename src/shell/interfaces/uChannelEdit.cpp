#include "shell/interfaces/uChannelEdit.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

#include "channels/uFrame.h"
#include "common/uConversions.h"

TChannelEdit::TChannelEdit(std::function<void(int)> onEdited) : onEdited_(std::move(onEdited)) {
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
  connect(this, &QLineEdit::returnPressed, [this] { FinishEditing(); });
}

void TChannelEdit::ShowChannel(int channel) {
  setText(hasFocus() ? QString::number(channel) : Caption(channel));
}

void TChannelEdit::FinishEditing() {
  const int channel = RoundClamped(text().remove('#').toDouble(), 1, kChannelCount - 1);
  ShowChannel(channel);
  onEdited_(channel);
}

void TChannelEdit::focusInEvent(QFocusEvent* event) {
  // The validator would let nobody edit a sign away that a project file has brought in.
  if (text().startsWith('#')) setText(text().remove('#').remove('-'));
  QLineEdit::focusInEvent(event);
}

void TChannelEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) FinishEditing();
}
