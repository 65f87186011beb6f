// One button of a switch bar. It reports clicks and shows the state that it is given; it does not
// change that state itself. GUI thread only.
#pragma once

#include <QAbstractButton>

#include "platform/uStyle.h"

class TCanvas;

class TSwitch final : public QAbstractButton {
 public:
  TSwitch() { setFocusPolicy(Qt::NoFocus); }

  bool IsOn() const { return on_; }
  void SetState(bool on);
  const std::string& GetCaption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  void paintEvent(QPaintEvent*) override;
  void PaintOff(TCanvas& canvas) const;
  void PaintOn(TCanvas& canvas) const;
  void PaintBevel(TCanvas& canvas, int inset, TColor topLeft, TColor bottomRight) const;

  bool on_ = false;
  std::string caption_;
};
