/*
 * Paints a button as raised or filled according to on_ and puts the caption over it. The setters
 * store a value and ask Qt for a repaint, and paintEvent then chooses between PaintOff and
 * PaintOn, which share PaintBevel for their edges.
 */
#include "elements/controls/uSwitch.h"

#include <algorithm>

#include "platform/uCanvas.h"

namespace {

constexpr TColor kGreyStep = 0x010101;

}  // namespace

void TSwitch::SetState(bool on) {
  if (std::exchange(on_, on) != on) update();
}

void TSwitch::SetCaption(const std::string& caption) {
  caption_ = caption;
  update();
}

void TSwitch::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  if (on_) {
    PaintOn(canvas);
  } else {
    PaintOff(canvas);
  }
  canvas.Painter().setPen(palette().buttonText().color());
  canvas.Painter().drawText(rect(), Qt::AlignCenter, QString::fromStdString(caption_));
}

// Raised: a light upper band and a darker lower one, each fading downwards.
void TSwitch::PaintOff(TCanvas& canvas) const {
  PaintBevel(canvas, 0, kWhite, 0xA0A0A0);
  // At least 2 rows each, since the fades divide by one less. A height of 22 gives 8 upper rows,
  // from 0xF5 down to 0xDD, and 12 lower ones, from 0xDC to 0xCD.
  const int upper = std::max(2, (height() - 2) * 2 / 5);
  const int lower = std::max(2, height() - upper - 2);
  for (int row = 0; row < height() - 2; ++row) {
    const TColor color = row < upper ? 0xF5F5F5 - 24 * row / (upper - 1) * kGreyStep
                                     : 0xDCDCDC - 15 * (row - upper) / (lower - 1) * kGreyStep;
    canvas.FillRect(1, row + 1, width() - 1, row + 2, color);
  }
}

void TSwitch::PaintOn(TCanvas& canvas) const {
  canvas.FillRect(0, 0, width(), height(), 0xFAB387);
  PaintBevel(canvas, 0, 0xB09C82, 0xF5EDE2);
  PaintBevel(canvas, 1, 0xB8A78F, 0xEBDBC7);
}

void TSwitch::PaintBevel(TCanvas& canvas, int inset, TColor topLeft, TColor bottomRight) const {
  const int right = width() - inset;
  const int bottom = height() - inset;
  // The whole frame comes first, because the two lines then replace its top and left sides.
  canvas.FrameRect(inset, inset, right, bottom, bottomRight);
  canvas.Line(inset, inset, right - 1, inset, topLeft);
  canvas.Line(inset, inset, inset, bottom - 1, topLeft);
}
