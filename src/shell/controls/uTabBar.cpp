/*
 * Lays out tabs of fixed width in a row, paints them and turns clicks into a change of the active
 * one. TabRect is the one source of the layout, for painting and for hit tests. The active tab is
 * taller and reaches over its neighbours, so it is painted last and tested first. Clicks and
 * callers both end in SetActiveIndex, which calls OnChange. At least one caption is needed, as the
 * active tab is painted without a check.
 */
#include "shell/controls/uTabBar.h"

#include <QMouseEvent>

#include "common/uGraphics.h"
#include "platform/uCanvas.h"

namespace {

constexpr int kTabWidth = 100;
constexpr TColor kOutline = 0x8F8F8F;

void PaintInactiveFace(TCanvas& canvas, int w, int h) {
  canvas.Rectangle(0, 0, w, h, kOutline, kWhite);
  for (int row = 2; row <= h - 2; ++row) {
    // Two slopes: from 245 at row 2 to 221 at row 10, then from 220 at row 11 to 205 at row h - 2.
    // The max avoids a division by zero at h = 13.
    const int grey =
        row <= 10 ? 0xF5 - 3 * (row - 2) : 0xDC - 15 * (row - 11) / std::max(h - 13, 1);
    canvas.Line(1, row, w - 1, row, static_cast<TColor>(grey) * 0x010101);
  }
}

void PaintActiveFace(TCanvas& canvas, int w, int h, TColor fade) {
  canvas.FillRect(0, 0, w, h, kWhite);
  int row = h - 4;
  for (const double share : {0.2, 0.4, 0.6, 0.8}) {
    canvas.Line(0, row, w, row, BlendColor(fade, kWhite, share));
    ++row;
  }
  canvas.FrameRect(0, 0, w, h + 1, kOutline);  // the bottom edge falls outside
}

}  // namespace

TTabBar::TTabBar(QWidget* parent, const std::vector<const TText*>& captions, TColor barColor,
                 TColor tabColor)
    : QWidget(parent), barColor_(barColor), tabColor_(tabColor) {
  for (const TText* caption : captions) tabs_.push_back({caption});
  Retext(*this, [this] { update(); });
}

void TTabBar::SetActiveIndex(int index) {
  // A handler that sets the same index again ends here instead of calling OnChange once more.
  if (index == activeIndex_ || index < 0 || index >= std::ssize(tabs_)) return;
  activeIndex_ = index;
  update();
  if (OnChange) OnChange();
}

void TTabBar::SetTabEnabled(int index, bool enabled) {
  tabs_[index].enabled = enabled;
  update();
}

QRect TTabBar::TabRect(int index) const {
  // Tab 1 starts at 2 + 101 = 103 and is 100 wide. Once active it starts at 101 and is 104 wide,
  // which covers the edges of both neighbours.
  const int left = 2 + index * (kTabWidth + 1);
  if (index == activeIndex_) return {left - 2, 0, kTabWidth + 4, height()};
  return {left, 4, kTabWidth, height() - 4};
}

void TTabBar::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  canvas.FillRect(0, 0, width(), height(), barColor_);
  canvas.Line(0, height() - 1, width(), height() - 1, kOutline);
  for (int index = 0; index < std::ssize(tabs_); ++index) {
    if (index != activeIndex_) PaintTab(canvas, index);
  }
  PaintTab(canvas, activeIndex_);
}

void TTabBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || TabRect(activeIndex_).contains(event->pos())) return;
  for (int index = 0; index < std::ssize(tabs_); ++index) {
    if (tabs_[index].enabled && TabRect(index).contains(event->pos())) return SetActiveIndex(index);
  }
}

void TTabBar::PaintTab(TCanvas& canvas, int index) const {
  const QRect tab = TabRect(index);
  // Replaces the shift of the tab before, so each face can be painted from 0, 0.
  canvas.Painter().setTransform(QTransform::fromTranslate(tab.x(), tab.y()));
  if (index == activeIndex_) {
    PaintActiveFace(canvas, tab.width(), tab.height(), tabColor_);
  } else {
    PaintInactiveFace(canvas, tab.width(), tab.height());
  }
  const QString caption = Tr(*tabs_[index].caption);
  const TFont font{.color = tabs_[index].enabled ? kBlack : kGrey};
  canvas.TextOut((tab.width() - GetTextWidth(caption, font)) / 2,
                 (tab.height() - GetTextHeight(font)) / 2, caption, font);
}
