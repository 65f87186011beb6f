/*
 * Draws a built-in picture on a flat face that is tinted while the pointer is over it and sunken
 * while it is pressed.
 */
#include "shell/controls/uIconButton.h"

#include <qdrawutil.h>

#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"

namespace {

constexpr TColor kHover = 0xFBEDD2;
constexpr TColor kPressed = 0xFAE7C2;

}  // namespace

TIconButton::TIconButton(QWidget* parent, const char* name, std::string picture, const TText& hint,
                         std::function<void()> onClick)
    : QAbstractButton(parent), picture_(std::move(picture)) {
  setObjectName(name);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
  resize(kSize, kSize);
  // Holds a reference to the hint, so that text must live as long as this function may be called.
  Retext(*this, [this, &hint] { setToolTip(Tr(hint)); });
  connect(this, &QAbstractButton::clicked, std::move(onClick));
}

void TIconButton::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  if (isDown()) {
    canvas.FillRect(0, 0, width(), height(), kPressed);
    qDrawShadePanel(&canvas.Painter(), rect(), palette(), true);
  } else if (underMouse()) {
    canvas.FillRect(0, 0, width(), height(), kHover);
  }
  // Leaves a margin of one pixel for the edge: 27 x 27 in a button of 29.
  canvas.Painter().drawImage(1, 1, BuiltInPicture(picture_, size() - QSize(2, 2)));
}
