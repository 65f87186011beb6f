// The command button of the ribbon and of the property editor: a picture and a caption on a
// gradient. GUI thread only.
#pragma once

#include <QAbstractButton>

#include <string>

#include "platform/uStyle.h"

class TRibbonButton final : public QAbstractButton {
 public:
  static constexpr int kHeight = 30;
  static constexpr int kTallHeight = 64;

  // `picture` names a built-in one of 24 x 24 pixels. Without a caption it stands in the middle.
  explicit TRibbonButton(std::string picture, QWidget* parent = nullptr);

  // Puts the picture above the caption instead of beside it.
  void SetAlignHorz(bool beside);
  // Derives all the colours from this one.
  void SetBaseColor(TColor color);

  QSize sizeHint() const override;

 private:
  struct TFace {
    TColor top;
    TColor bottom;
    TColor frame;
  };

  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  const std::string picture_;
  bool alignHorz_ = true;
  bool returnHeld_ = false;
  TColor baseColor_ = 0xE4E4E4;
  TFace normal_{0xEEEEEE, 0xE2E2E2, 0xB4B4B4};
  TFace hover_{0xFEF1E0, 0xFEEFDA, 0xD0A886};
  TFace pressed_{0xFDE2BD, 0xFDDCB0, 0xD0A886};
};
