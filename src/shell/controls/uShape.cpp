/*
 * Paints an optional fill and an outline, and takes mouse clicks only while a click handler is
 * set.
 */
#include "shell/controls/uShape.h"

#include <QMouseEvent>

#include "platform/uCanvas.h"

namespace {

constexpr TColor kHoverOutline = 0xD0A886;

}  // namespace

void TShape::SetFill(TColor fill) {
  fill_ = fill;
  update();
}

void TShape::SetOutline(TColor outline) {
  outline_ = outline;
  update();
}

void TShape::SetColor(TColor fillAndOutline) {
  SetFill(fillAndOutline);
  SetOutline(fillAndOutline);
}

void TShape::SetOnClick(std::function<void()> onClick) {
  onClick_ = std::move(onClick);
  // Makes Qt repaint as the pointer enters and leaves.
  setAttribute(Qt::WA_Hover);
}

void TShape::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  if (fill_) canvas.FillRect(0, 0, width(), height(), *fill_);
  canvas.FrameRect(0, 0, width(), height(), onClick_ && underMouse() ? kHoverOutline : outline_);
}

// A press that is not accepted goes on to the parent, so a plain frame does not swallow clicks.
void TShape::mousePressEvent(QMouseEvent* event) { event->setAccepted(onClick_ != nullptr); }

void TShape::mouseReleaseEvent(QMouseEvent* event) {
  event->setAccepted(onClick_ != nullptr);
  // Letting go outside the shape cancels the click.
  if (onClick_ && event->button() == Qt::LeftButton && rect().contains(event->pos())) onClick_();
}
