// A field for a channel from 1 to 999. It reads "#12", and "12" while it is being edited. GUI
// thread only.
#pragma once

#include <QLineEdit>

#include <functional>

class TChannelEdit final : public QLineEdit {
 public:
  // `onEdited` runs on Return and on leaving the field.
  explicit TChannelEdit(std::function<void(int channel)> onEdited);

  static QString Caption(int channel) { return '#' + QString::number(channel); }

  void ShowChannel(int channel);

 private:
  void FinishEditing();
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  const std::function<void(int)> onEdited_;
};
