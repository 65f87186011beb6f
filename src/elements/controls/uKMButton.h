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

  bool GetShowDenom() const { return showDenom_; }
  void SetShowDenom(bool show) { SetCaptionPart(showDenom_, show); }
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetCaptionPart(showSource_, show); }
  const TFont& GetFont() const { return font_; }
  void SetFont(const TFont& font);

 private:
  void UpdateCaption() override;
  void PanelResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPushButton button_{this};
  TFont font_;
  bool showDenom_ = true;
  bool showSource_ = false;
};
