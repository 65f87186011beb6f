#include "shell/uSheetTabs.h"

#include <QMouseEvent>

#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "common/uText.h"
#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"
#include "shell/controls/uPopupMenu.h"

namespace {

const TText kSheet("usheettabs.stlblatt", "Blatt");
const TText kNew("usheettabs.snew", "Neues Blatt");
const TText kDelete("usheettabs.sdelete", "Blatt Löschen");
const TText kToLeft("usheettabs.stoleft", "Nach Links");
const TText kToRight("usheettabs.storight", "Nach Rechts");
const TText kRename("usheettabs.srename", "Umbenennen");

constexpr int kH = TSheetTabs::kHeight;
constexpr int kOverlap = kH / 2;  // how far the active tab reaches over its left neighbour
constexpr int kArrowWidth = 21;
constexpr int kDummyWidth = kH / 2 + 10;  // the filler between the left arrow and the first tab
constexpr int kTabsLeft = kArrowWidth + kDummyWidth;
constexpr int kMinTabWidth = 80;
constexpr int kMaxTabWidth = 200;
constexpr int kSlack =
    10;  // a tab may slip this far under the right arrow and still count as visible
constexpr int kDragDistance = 10;

constexpr TColor kBarColor = 0xE4E4E4;
constexpr TColor kEdgeShadow = 0xA0A0A0;
const TFont kActiveFont{.bold = true};

QString DefaultCaption(int number) { return Tr(kSheet) + ' ' + QString::number(number); }

void PaintCaption(TCanvas& canvas, const QString& caption, const TFont& font, int doubledCentre) {
  canvas.TextOut((doubledCentre - GetTextWidth(caption, font)) / 2, (kH - GetTextHeight(font)) / 2,
                 caption, font);
}

void PaintActiveTab(TCanvas& canvas, int w, const QString& caption, TColor color) {
  canvas.Polygon({{0, 0}, {w - 1, 0}, {w - 1, kH - 1}, {kH - 1, kH - 1}}, color);
  TFont font = kActiveFont;
  if (IsDark(color)) font.color = kWhite;
  PaintCaption(canvas, caption, font, w + kH / 2 + 3);
  canvas.Line(0, 0, kH, kH, kGrey);
  canvas.Line(1, 0, kH + 1, kH, kEdgeShadow);
  canvas.Line(kH, kH - 1, w, kH - 1, kGrey);
  canvas.Line(w - 1, 0, w - 1, kH, kGrey);
}

void PaintInactiveTab(TCanvas& canvas, int w, const QString& caption) {
  canvas.FillRect(0, 0, w, kH, kSilver);
  canvas.Polygon({{0, kH / 2}, {kH / 2, kH}, {0, kH}}, kBarColor);
  PaintCaption(canvas, caption, {}, w + kH / 6);
  canvas.Line(0, kH / 2, kH / 2, kH, kGrey);
  canvas.Line(0, kH / 2 - 1, kH / 2, kH - 1, kEdgeShadow);
  canvas.Line(kH / 2, kH - 1, w, kH - 1, kGrey);
  canvas.Line(w - 1, 0, w - 1, kH, kGrey);
  canvas.Line(0, 0, w, 0, kGrey);
}

// Either the beginning of the first tab's slant, or the edge of a tab that is scrolled away.
void PaintDummy(TCanvas& canvas, bool tabsHidden) {
  if (tabsHidden) return canvas.Rectangle(kArrowWidth - 1, 0, kTabsLeft, kH, kGrey, kSilver);
  const int left = kTabsLeft - kOverlap;
  canvas.Polygon({{left, 1}, {kTabsLeft, 1}, {kTabsLeft, kOverlap}}, kSilver);
  canvas.Line(left, 0, kTabsLeft, kOverlap, kGrey);
  canvas.Line(left + 2, 1, kTabsLeft, kOverlap - 1, kEdgeShadow);
}

}  // namespace

TSheetTabs::TSheetTabs(QWidget* parent) : QWidget(parent) {
  setObjectName("SheetTabs");
  renameEdit_.hide();
  connect(&renameEdit_, &QLineEdit::editingFinished, this, [this] { EndRename(); });
  Clear();
}

void TSheetTabs::SetEditMode(bool active) {
  EndRename();
  editMode_ = active;
}

void TSheetTabs::SelectTab(int index) {
  if (index == selected_ || !HasTab(index)) return;
  selected_ = index;
  Arrange(index > lastVisible_ ? FirstVisibleUpTo(index) : std::min(firstVisible_, index));
  OnChange();
}

void TSheetTabs::SetCaption(int index, const std::string& caption) {
  if (!HasTab(index)) return;
  TTab& tab = tabs_[index];
  tab.caption = QString::fromStdString(caption);
  tab.width =
      Clamp(GetTextWidth(tab.caption, kActiveFont) + kH / 2 + 6, kMinTabWidth, kMaxTabWidth);
  Arrange(firstVisible_);
}

std::string TSheetTabs::GetCaption(int index) const {
  return HasTab(index) ? tabs_[index].caption.toStdString() : "-";
}

void TSheetTabs::AddTab() {
  tabs_.emplace_back();
  SetCaption(Count() - 1, DefaultCaption(Count()).toStdString());
  OnAdd();
}

void TSheetTabs::Clear() {
  EndRename();
  selected_ = firstVisible_ = 0;
  tabs_.resize(1);
  SetCaption(0, DefaultCaption(1).toStdString());
}

void TSheetTabs::SetColor(TColor color) {
  color_ = color;
  update();
}

int TSheetTabs::TabAt(QPoint point) const {
  const QPoint inActive = point - TabRect(selected_).topLeft();
  if (TabRect(selected_).contains(point) && inActive.x() >= inActive.y()) return selected_;
  for (int index = 0; index < Count(); ++index) {
    if (index != selected_ && TabRect(index).contains(point)) return index;
  }
  return -1;
}

void TSheetTabs::Arrange(int firstVisible) {
  firstVisible_ = std::min(firstVisible, Count() - 1);
  lastVisible_ = firstVisible_ - 1;
  for (TTab& tab : tabs_) tab.bounds = {};
  int right = kTabsLeft;
  for (int index = firstVisible_; index < Count(); ++index) {
    const int overlap = index == selected_ ? kOverlap : 0;
    tabs_[index].bounds = {right - overlap, 0, tabs_[index].width + overlap, kH};
    right += tabs_[index].width;
    if (right > width() - kArrowWidth + kSlack) break;
    lastVisible_ = index;
  }
  update();
}

// `start` itself, unless that would leave room at the right.
int TSheetTabs::FirstVisibleFrom(int start) const {
  if (start == 0) return 0;
  int used = kTabsLeft + kArrowWidth;
  for (int index = start; index < Count(); ++index) {
    used += tabs_[index].width;
    if (used > width()) return start;
  }
  return FirstVisibleUpTo(Count() - 1);
}

// The first visible tab when `last` is to stand at the right end.
int TSheetTabs::FirstVisibleUpTo(int last) const {
  int used = kTabsLeft + kArrowWidth - kSlack;
  for (int index = last; index >= 0; --index) {
    used += tabs_[index].width;
    if (used > width()) return std::min(index + 1, last);
  }
  return 0;
}

void TSheetTabs::Click(QPoint point) {
  if (point.x() < kArrowWidth) {
    if (firstVisible_ > 0) Arrange(FirstVisibleUpTo(firstVisible_ - 1));
  } else if (point.x() >= width() - kArrowWidth) {
    if (lastVisible_ < Count() - 1) Arrange(FirstVisibleFrom(lastVisible_ + 1));
  } else if (HasTab(TabAt(point))) {
    SelectTab(TabAt(point));
  } else if (point.x() < kTabsLeft && firstVisible_ > 0) {
    SelectTab(firstVisible_ - 1);
    Arrange(FirstVisibleFrom(selected_));
  }
}

void TSheetTabs::OpenMenu(int index, QPoint screenPoint) {
  QMenu& menu = NewPopupMenu(*this, "SheetMenu");
  menu.addAction(Tr(kNew), [this] { AddTab(); });
  menu.addAction(Tr(kDelete), [this, index] { DeleteTab(index); });
  menu.addSeparator();
  menu.addAction(Tr(kToLeft), [this, index] { SwapWithNext(index - 1); });
  menu.addAction(Tr(kToRight), [this, index] { SwapWithNext(index); });
  menu.addSeparator();
  menu.addAction(Tr(kRename), [this, index] { BeginRename(index); });
  menu.popup(screenPoint);
}

void TSheetTabs::DeleteTab(int index) {
  if (Count() == 1) return;
  if (index == selected_) SelectTab(index > 0 ? index - 1 : 1);
  if (index < selected_) --selected_;
  tabs_.erase(tabs_.begin() + index);
  Arrange(std::min(firstVisible_, FirstVisibleUpTo(Count() - 1)));
  OnDelete(index);
}

void TSheetTabs::SwapWithNext(int index) {
  const int next = index + 1;
  if (!HasTab(index) || !HasTab(next)) return;
  std::swap(tabs_[index], tabs_[next]);
  if (selected_ == index || selected_ == next) selected_ = selected_ == index ? next : index;
  Arrange(firstVisible_);
  OnMove(index, next);
}

void TSheetTabs::BeginRename(int index) {
  renamed_ = index;
  renameEdit_.setGeometry(TabRect(index));
  renameEdit_.setText(tabs_[index].caption);
  renameEdit_.selectAll();
  renameEdit_.show();
  renameEdit_.setFocus();
}

void TSheetTabs::EndRename() {
  SetCaption(std::exchange(renamed_, -1), renameEdit_.text().toStdString());
  renameEdit_.hide();
}

void TSheetTabs::mousePressEvent(QMouseEvent* event) {
  EndRename();
  pressPoint_ = event->pos();
  pressButton_ = event->button();
}

void TSheetTabs::mouseMoveEvent(QMouseEvent* event) {
  const QPoint moved = event->pos() - pressPoint_;
  if (std::max(std::abs(moved.x()), std::abs(moved.y())) > kDragDistance)
    pressButton_ = Qt::NoButton;
}

void TSheetTabs::mouseReleaseEvent(QMouseEvent* event) {
  mouseMoveEvent(event);
  if (event->button() != std::exchange(pressButton_, Qt::NoButton)) return;
  if (event->button() == Qt::LeftButton) Click(pressPoint_);
  if (event->button() == Qt::RightButton && editMode_ && HasTab(TabAt(pressPoint_))) {
    OpenMenu(TabAt(pressPoint_), event->globalPosition().toPoint());
  }
}

void TSheetTabs::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  QPainter& painter = canvas.Painter();
  canvas.FillRect(0, 0, width(), kH, kBarColor);
  canvas.Line(0, 0, width(), 0, kGrey);
  PaintDummy(canvas, firstVisible_ > 0);

  const auto paintTab = [&](int index) {
    const TTab& tab = tabs_[index];
    if (tab.bounds.isEmpty()) return;
    painter.save();
    painter.setClipRect(tab.bounds);
    painter.translate(tab.bounds.topLeft());
    if (index == selected_) {
      PaintActiveTab(canvas, tab.bounds.width(), tab.caption, color_);
    } else {
      PaintInactiveTab(canvas, tab.bounds.width(), tab.caption);
    }
    painter.restore();
  };
  for (int index = 0; index < Count(); ++index) {
    if (index != selected_) paintTab(index);
  }
  paintTab(selected_);

  painter.drawImage(0, 0, BuiltInPicture(firstVisible_ > 0 ? "aktiv_links" : "inaktiv_links"));
  painter.drawImage(width() - kArrowWidth, 0,
                    BuiltInPicture(lastVisible_ < Count() - 1 ? "aktiv_rechts" : "inaktiv_rechts"));
}
