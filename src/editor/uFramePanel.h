// A grey bar with a double outline. GUI thread only.
#pragma once

#include <QWidget>

#include "platform/uCanvas.h"

class TFramePanel final : public QWidget {
 public:
  using QWidget::QWidget;

 private:
  void paintEvent(QPaintEvent*) override {
    TCanvas canvas(this);
    canvas.Rectangle(0, 0, width(), height(), 0xB3ADAB, 0xE4E4E4);
    canvas.FrameRect(1, 1, width() - 1, height() - 1, kWhite);
  }
};
