// A field to type in, with a caption and a send button: the part that the string send and the
// numeric output share. GUI thread only.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "elements/controls/uKMControl.h"
#include "platform/uLabel.h"

class TSendButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 private:
  void paintEvent(QPaintEvent* event) override;
};

class TKMEntry : public TKMControl {
 public:
  ~TKMEntry() override { edit_.removeEventFilter(this); }

  std::string GetEditText() const { return edit_.text().toStdString(); }
  void SetEditText(const std::string& text);

 protected:
  explicit TKMEntry(const TElementKind& kind);

  static constexpr auto kShowKeys = [](auto& section) {
    using T = TKMEntry;
    section.Flag("showName", &T::GetShowDenom, &T::SetShowDenom)
        .Flag("showSource", &T::GetShowSource, &T::SetShowSource);
  };
  static constexpr auto kClosingKeys = [](auto& section) {
    using T = TKMEntry;
    section.With(kFrameKeys)
        .Text("edittext", &T::GetEditText, &T::SetEditText)
        .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim);
  };

  // On Enter, and on a click of the button.
  virtual void Send() = 0;
  // Asked for typed characters only, not for pasted ones.
  virtual bool Accepts(QChar) const { return true; }

  TLabel captionLabel_{this};
  QLineEdit edit_{this};
  TSendButton sendButton_{this};

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
