// Drawing in our own terms: colours keep red in the low byte, and lines and rectangles stop before
// their end point. This is the only place that converts to Qt's terms. GUI thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include <initializer_list>

#include "platform/uStyle.h"

class QWidget;

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Sizes become pixels at 96 dpi, so that a panel looks the same on every screen.
QFont ToQFont(const TFont& font);

// Gives the application the style, colours and font that all pixel layouts are made for.
void ApplyProgramLook();

// Fills the widget with the colour. Its children keep theirs.
void SetBackground(QWidget& widget, TColor color);
// Gives a label, button or edit the font and its colour.
void SetTextFont(QWidget& widget, const TFont& font);

class TCanvas {
 public:
  explicit TCanvas(QPaintDevice* device) : painter_(device) {}

  void Line(int x1, int y1, int x2, int y2, TColor color, int width = 1);
  void FillRect(int left, int top, int right, int bottom, TColor color);
  // The outline lies inside the rectangle, however wide it is.
  void FrameRect(int left, int top, int right, int bottom, TColor color, int width = 1);
  void Rectangle(int left, int top, int right, int bottom, TColor outline, TColor fill);
  // Includes its edges.
  void Polygon(std::initializer_list<QPoint> corners, TColor fill);
  // (x, y) is the top left corner of the text.
  void TextOut(int x, int y, const QString& text, const TFont& font);

  QPainter& Painter() { return painter_; }

 private:
  QPainter painter_;
};
