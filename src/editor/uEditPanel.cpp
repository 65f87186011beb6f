/*
 * Draws the elements as pictures in edit mode and turns the mouse into selection, dragging, menus
 * and the property editor. A press records the button, the point and the element beneath. A left
 * drag then changes only offset_ and snapping_, from which BoundsOf derives where each selected
 * picture is painted. The elements themselves are not moved until the release, when Drop writes
 * those places to them. EndPress closes the press in each case, and also when the panel is hidden.
 */
#include "editor/uEditPanel.h"

#include <QMouseEvent>

#include "common/uConversions.h"
#include "editor/uChannelTable.h"
#include "editor/uEditMode.h"
#include "editor/uPropertyEditor.h"
#include "platform/uCanvas.h"
#include "shell/uSheet.h"

namespace {

constexpr const char* kName = "EditPanel";
constexpr int kGridPitch = 20;
constexpr int kMajorGridPitch = 100;
constexpr int kMinDrag = 5;
constexpr int kRingWidth = 3;
constexpr TColor kRingColor = 0xCFC45A;

// The ring lies outside the element, so an update that covers the bare bounds would leave parts of
// it behind.
QRect WithRing(const QRect& bounds) {
  return bounds.adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
}

void HideSidePanels() {
  PropertyEditor().Hide();
  ChannelTable().Hide();
}

}  // namespace

// As a sibling of the elements' parent it stays above them, whatever is added or raised there.
TEditPanel::TEditPanel(TSheet& sheet) : QWidget(sheet.viewport()), sheet_(sheet) {
  // Of() finds the panel by this name and casts without a check, so no other direct child of the
  // viewport may bear it.
  setObjectName(kName);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(sheet.Surface().geometry());
  hide();
  sheet.Surface().installEventFilter(this);
}

TEditPanel& TEditPanel::Of(const TSheet& sheet) {
  return *static_cast<TEditPanel*>(
      sheet.viewport()->findChild<QWidget*>(kName, Qt::FindDirectChildrenOnly));
}

TKMElement* TEditPanel::ElementAt(QPoint point) const {
  TKMElement* topmost = nullptr;
  for (TKMElement* element : sheet_.Elements()) {
    // The last hit wins, in keeping with paintEvent, which paints later elements over earlier
    // ones.
    if (element->geometry().contains(point)) topmost = element;
  }
  return topmost;
}

QRect TEditPanel::BoundsOf(TKMElement& element) const {
  if (!Moving() || !Contains(EditMode().Selection(), &element)) return element.geometry();
  const auto place = [this](int position) {
    // Clamped first, then snapped: 47 moved by 8 gives 55, or 50 when snapping. Since Snap goes
    // toward zero, it cannot leave the range again.
    position = Clamp(position, -TKMElement::kMaxExtent, TKMElement::kMaxExtent);
    return snapping_ ? TEditMode::Snap(position) : position;
  };
  const QPoint moved = element.pos() + offset_;
  return {QPoint(place(moved.x()), place(moved.y())), element.size()};
}

void TEditPanel::UpdateSelected() {
  for (TKMElement* element : EditMode().Selection()) update(WithRing(BoundsOf(*element)));
}

void TEditPanel::Drop() {
  for (TKMElement* element : EditMode().Selection()) {
    // Both coordinates are taken before the first write, because BoundsOf adds the offset to the
    // element's present position.
    const QRect bounds = BoundsOf(*element);
    element->SetPosX(bounds.x());
    element->SetPosY(bounds.y());
  }
}

void TEditPanel::EndPress() {
  button_ = Qt::NoButton;
  pressed_ = nullptr;
  dragging_ = false;
}

void TEditPanel::PaintGrid(TCanvas& canvas, const QRect& area) {
  // An edge at 50 gives 40, the line at or before it. An edge at 0 gives 20, so the border itself
  // gets no line.
  const auto first = [](int edge) { return std::max(edge / kGridPitch, 1) * kGridPitch; };
  const auto color = [](int at) { return at % kMajorGridPitch == 0 ? kGrey : kSilver; };
  for (int x = first(area.left()); x <= area.right(); x += kGridPitch) {
    canvas.FillRect(x, area.top(), x + 1, area.bottom() + 1, color(x));
  }
  for (int y = first(area.top()); y <= area.bottom(); y += kGridPitch) {
    canvas.FillRect(area.left(), y, area.right() + 1, y + 1, color(y));
  }
}

bool TEditPanel::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    setGeometry(sheet_.Surface().geometry());
  }
  return false;
}

void TEditPanel::paintEvent(QPaintEvent* event) {
  TCanvas canvas(this);
  sheet_.Background().Paint(canvas, event->rect());
  PaintGrid(canvas, event->rect());
  for (TKMElement* element : sheet_.Elements()) {
    const QRect bounds = BoundsOf(*element);
    if (!event->region().intersects(bounds)) continue;
    EditMode().Comps().Paint(canvas.Painter(), *element, bounds, event->rect());
  }
  // Rings follow the elements' real geometry, which a drag leaves behind, so they are left out
  // until the drop.
  if (Moving()) return;
  for (const TKMElement* element : EditMode().Selection()) {
    const QRect ring = WithRing(element->geometry());
    canvas.FrameRect(ring.left(), ring.top(), ring.right() + 1, ring.bottom() + 1, kRingColor,
                     kRingWidth);
  }
}

void TEditPanel::mousePressEvent(QMouseEvent* event) {
  if (event->buttons() != event->button()) return;  // a second button does not upset a drag
  EndPress();
  button_ = event->button();
  pressPoint_ = event->pos();
  pressed_ = ElementAt(pressPoint_);
  sheet_.setFocus();
  if (!pressed_) {
    EditMode().ClearSelection();
    return HideSidePanels();
  }
  // Must come before the panel is hidden, which would lose the text.
  PropertyEditor().ApplyTypedText();
  if (!event->modifiers().testFlag(Qt::ControlModifier)) EditMode().ClearSelection();
  EditMode().SelectElement(*pressed_);
}

void TEditPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || (button_ != Qt::LeftButton && button_ != Qt::RightButton)) return;
  const QPoint offset = event->pos() - pressPoint_;
  if (!dragging_) {
    // A shift of (4, 4) is still a click, while (5, 0) starts a drag. Once begun, a drag goes on
    // even if the pointer returns.
    if (std::abs(offset.x()) < kMinDrag && std::abs(offset.y()) < kMinDrag) return;
    HideSidePanels();
  }
  // The first call marks the old places, with the old offset, and the second one the new places.
  UpdateSelected();
  dragging_ = true;
  offset_ = offset;
  snapping_ = event->modifiers().testFlag(Qt::ControlModifier);
  UpdateSelected();
}

void TEditPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != button_) return;
  if (Moving()) {
    // Needs the state that EndPress resets, since BoundsOf shifts nothing unless Moving() holds.
    Drop();
  } else if (!dragging_ && button_ == Qt::RightButton) {
    HideSidePanels();
    EditMode().OpenMenu(pressed_, event->globalPosition().toPoint());
  } else if (pressed_ && button_ == Qt::LeftButton) {
    HideSidePanels();
    if (EditMode().Selection().size() == 1) PropertyEditor().Show(*pressed_);
  }
  EndPress();
}
