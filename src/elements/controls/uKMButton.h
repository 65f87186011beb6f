// A push button that sends on its output channel.
#pragma once

#include <QPushButton>

#include "common/uText.h"
#include "elements/controls/uButtonMode.h"

class TKMButton final : public TKMButtonBase {
 public:
  // Of its editor page, and the name of a new one.
  static inline const TText kTitle{"ukmbutton.sbuttitel", "Taster"};

  static const TElementKind& Kind();

  TKMButton();
  ~TKMButton() override { button_.removeEventFilter(this); }

 private:
  void UpdateCaption() override;
  void FontChanged() override;
  void PanelResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPushButton button_{this};
};
