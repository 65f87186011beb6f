// A coloured rectangle with an outline: a status light, a frame around other controls, or a colour
// swatch that can be clicked. GUI thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "platform/uStyle.h"

class TShape : public QWidget {
 public:
  static constexpr TColor kDefaultOutline = 0xB4B4B4;

  // Without a fill it is transparent.
  explicit TShape(QWidget* parent = nullptr, std::optional<TColor> fill = {},
                  TColor outline = kDefaultOutline)
      : QWidget(parent), fill_(fill), outline_(outline) {}

  std::optional<TColor> Fill() const { return fill_; }
  void SetFill(TColor fill);
  TColor Outline() const { return outline_; }
  void SetOutline(TColor outline);
  void SetColor(TColor fillAndOutline);

  // From then on the outline lights up under the pointer.
  void SetOnClick(std::function<void()> onClick);

 private:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  std::optional<TColor> fill_;
  TColor outline_;
  std::function<void()> onClick_;
};
