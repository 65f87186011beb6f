/*
 * Paints a push button in one of three faces, normal, hover or pressed, and lets Return click it.
 * SetBaseColor derives the faces, and SetAlignHorz picks the layout that both sizeHint and
 * paintEvent follow, so a change to the margins concerns both. returnHeld_ links the key events to
 * the painting and keeps the pressed face while Return is down.
 */
#include "shell/controls/uRibbonButton.h"

#include <QKeyEvent>

#include "common/uGraphics.h"
#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"

namespace {

constexpr TColor kFocusFrame = 0xD99D00;
constexpr TColor kAccent = 0xFE9A21;
constexpr int kPictureSize = 24;
constexpr int kPicLeft = 3;
constexpr int kTextLeft = 30;
constexpr int kTextMargin = 6;
constexpr int kTallPicTop = 10;
constexpr int kTallTextTop = 40;

bool IsReturn(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void PaintGradient(TCanvas& canvas, int w, int h, TColor top, TColor bottom) {
  canvas.Line(0, 1, w, 1, top);
  canvas.FillRect(0, 2, w, 4, BlendColor(top, bottom, 0.9));
  int step = 2;
  for (int j = 3; j <= h - 3; ++j) {
    // Moves the blend on by a tenth each time the row passes the next tenth of the height. For h =
    // 30, j = 8 gives 60 > 2 * 25, so step becomes 3. On the last row, j = 27, 250 is not above 10
    // * 25, so step ends at 10 and the share of the top colour at 0.
    if (10 * j - 20 > step * (h - 5)) ++step;
    canvas.Line(0, j + 1, w, j + 1, BlendColor(top, bottom, 1 - step * 0.1));
  }
}

}  // namespace

TRibbonButton::TRibbonButton(std::string picture, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)) {
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
}

void TRibbonButton::SetAlignHorz(bool beside) {
  alignHorz_ = beside;
  updateGeometry();
  update();
}

void TRibbonButton::SetBaseColor(TColor color) {
  // The initial colour returns here too, so a new button that is given 0xE4E4E4 keeps the faces
  // from its declaration.
  if (color == baseColor_) return;
  baseColor_ = color;
  const auto face = [](TColor bottom, TColor frame) {
    return TFace{BlendColor(bottom, kWhite, 0.6), bottom, frame};
  };
  // Must come first: the other two faces mix their frames from this one.
  normal_ = face(color, BlendColor(BlendColor(color, kWhite, 0.6), kBlack, 0.6));
  hover_ = face(BlendColor(color, kAccent, 0.9), BlendColor(normal_.frame, kAccent, 0.7));
  pressed_ = face(BlendColor(color, kAccent, 0.6), BlendColor(normal_.frame, kAccent, 0.3));
  update();
}

QSize TRibbonButton::sizeHint() const {
  if (text().isEmpty()) return {kHeight, kHeight};
  const int captionWidth = GetTextWidth(text(), {});
  if (alignHorz_) return {kTextLeft + captionWidth + kTextMargin, kHeight};
  return {std::max(captionWidth + 2 * kTextMargin, kTallHeight), kTallHeight};
}

void TRibbonButton::paintEvent(QPaintEvent*) {
  const TFace& face = isDown() || returnHeld_       ? pressed_
                      : underMouse() && isEnabled() ? hover_
                                                    : normal_;
  const int w = width();
  const int h = height();
  TCanvas canvas(this);
  PaintGradient(canvas, w, h, face.top, face.bottom);
  canvas.FrameRect(0, 0, w, h, hasFocus() ? kFocusFrame : face.frame);
  if (hasFocus()) canvas.FrameRect(1, 1, w - 1, h - 1, BlendColor(kFocusFrame, face.top, 0.3));

  const TFont font{.color = isEnabled() ? kBlack : kGrey};
  QPoint picture((w - kPictureSize) / 2, (h - kPictureSize) / 2);
  if (!alignHorz_) {
    picture.setY(kTallPicTop);
    canvas.TextOut((w - GetTextWidth(text(), font)) / 2, kTallTextTop, text(), font);
  } else if (!text().isEmpty()) {
    picture.setX(kPicLeft);
    canvas.TextOut(kTextLeft, (h - GetTextHeight(font)) / 2, text(), font);
  }
  // Set after the caption is drawn, so only the picture fades. The text is grey already.
  canvas.Painter().setOpacity(isEnabled() ? 1 : 0.4);
  canvas.Painter().drawImage(picture, BuiltInPicture(picture_));
}

void TRibbonButton::keyPressEvent(QKeyEvent* event) {
  if (!IsReturn(*event)) return QAbstractButton::keyPressEvent(event);
  returnHeld_ = true;
  update();
  // Comes last, because the handler runs inside this call and may move the focus elsewhere.
  click();
}

void TRibbonButton::keyReleaseEvent(QKeyEvent* event) {
  if (!IsReturn(*event)) return QAbstractButton::keyReleaseEvent(event);
  returnHeld_ = false;
  update();
}

void TRibbonButton::focusOutEvent(QFocusEvent* event) {
  // The release of Return goes to whatever has the focus by then, and without this the button
  // would go on looking pressed.
  returnHeld_ = false;
  QAbstractButton::focusOutEvent(event);
}
