#include "platform/uCanvas.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kDefaultFamily = "DejaVu Sans";
constexpr int kMaxFontSize = 1000;

}  // namespace

QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) {
  return static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
}

QFont ToQFont(const TFont& font) {
  const int points = font.size < 1 ? TFont::kDefaultSize : std::min(font.size, kMaxFontSize);
  QFont result(font.name == TFont::kDefaultName ? kDefaultFamily : font.name.c_str());
  result.setPixelSize((points * 4 + 1) / 3);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setStrikeOut(font.strikeout);
  result.setUnderline(font.underline);
  return result;
}

void ApplyProgramLook() {
  QApplication::setPalette(QApplication::setStyle("Fusion")->standardPalette());
  QApplication::setFont(ToQFont({}));
  QFont::insertSubstitution("Lucida Console", "DejaVu Sans Mono");
}

void SetBackground(QWidget& widget, TColor color) {
  // No standard control paints with this role, so the colour does not spread to the children.
  QPalette palette = widget.palette();
  palette.setColor(QPalette::LinkVisited, ToQColor(color));
  widget.setPalette(palette);
  widget.setBackgroundRole(QPalette::LinkVisited);
  widget.setAutoFillBackground(true);
}

void SetTextFont(QWidget& widget, const TFont& font) {
  widget.setFont(ToQFont(font));
  QPalette palette = widget.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(group, role, ToQColor(font.color));
    }
  }
  widget.setPalette(palette);
}

void TCanvas::Line(int x1, int y1, int x2, int y2, TColor color, int width) {
  const QPointF span = QPointF(x2, y2) - QPointF(x1, y1);
  const double steps = std::max(std::abs(span.x()), std::abs(span.y()));
  if (steps == 0) return;
  const QPoint end = QPoint(x2, y2) - (width > 1 ? QPoint() : (span / steps).toPoint());
  painter_.setPen(QPen(ToQColor(color), std::max(width, 1), Qt::SolidLine,
                       width > 1 ? Qt::RoundCap : Qt::SquareCap));
  if (end == QPoint(x1, y1)) {
    painter_.drawPoint(end);
  } else {
    painter_.drawLine(QPoint(x1, y1), end);
  }
}

void TCanvas::FillRect(int left, int top, int right, int bottom, TColor color) {
  if (left >= right || top >= bottom) return;
  painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(color));
}

void TCanvas::FrameRect(int left, int top, int right, int bottom, TColor color, int width) {
  FillRect(left, top, right, std::min(top + width, bottom), color);
  FillRect(left, std::max(bottom - width, top), right, bottom, color);
  FillRect(left, top, std::min(left + width, right), bottom, color);
  FillRect(std::max(right - width, left), top, right, bottom, color);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom, TColor outline, TColor fill) {
  FillRect(left, top, right, bottom, fill);
  FrameRect(left, top, right, bottom, outline);
}

void TCanvas::Polygon(std::initializer_list<QPoint> corners, TColor fill) {
  painter_.setPen(ToQColor(fill));
  painter_.setBrush(ToQColor(fill));
  painter_.drawPolygon(corners.begin(), static_cast<int>(corners.size()));
}

void TCanvas::TextOut(int x, int y, const QString& text, const TFont& font) {
  painter_.setFont(ToQFont(font));
  painter_.setPen(ToQColor(font.color));
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), text);
}
