// The face of the bitmap elements: numbered pictures that the user may replace, and over them a
// caption that takes the mouse. GUI thread only.
#pragma once

#include <QImage>

#include <functional>
#include <vector>

#include "platform/uLabel.h"

class TCanvas;

class TSkin final : public TLabel {
 public:
  // The picture that gives the element its size. The others are numbered on from it.
  static constexpr int kMain = 1;

  TSkin(QWidget& element, std::initializer_list<const char*> builtInPictures);

  // Any button. The point is in the element's coordinates.
  std::function<void(Qt::MouseButton, QPoint)> OnMouseDown;
  std::function<void(QPoint)> OnMouseUp;
  // Only while a button is held.
  std::function<void(QPoint)> OnMouseMove;
  // The left button, pressed and released on the skin.
  std::function<void()> OnClick;

  bool Pressed() const { return pressed_; }
  bool MouseOver() const { return mouseOver_; }

  const std::string& GetFile(int slot) const { return Slot(slot).file; }
  // An empty name gives the built-in picture. One that does not load leaves the picture as it is.
  void SetFile(int slot, const std::string& file);
  QSize PictureSize(int slot) const { return Slot(slot).picture.size(); }
  // False for a built-in picture that would have to go with a main picture of the user's.
  bool Matches(int slot) const { return GetFile(kMain).empty() || !GetFile(slot).empty(); }

  // These take the element's canvas. The first one fills the skin's area and stays inside it.
  void Draw(TCanvas& canvas, int slot) const;
  void DrawAt(TCanvas& canvas, int slot, QPoint corner) const;

 private:
  struct TSlot {
    const char* builtIn;
    std::string file;
    QImage picture;
  };

  const TSlot& Slot(int slot) const { return slots_.at(slot - kMain); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent*) override { SetLook(mouseOver_, true); }
  void leaveEvent(QEvent*) override { SetLook(mouseOver_, false); }
  void SetLook(bool& state, bool value);

  std::vector<TSlot> slots_;
  bool pressed_ = false;
  bool mouseOver_ = false;
};
