/*
 * Keeps a panel of fixed width at the left or right edge of its parent, and places it anew when
 * the parent's size changes.
 */
#include "editor/uSidePanel.h"

#include <QEvent>

#include "platform/uCanvas.h"
#include "shell/uMain.h"
#include "shell/uSheetList.h"

TSidePanel::TSidePanel(const char* name) : QWidget(&MainForm().ViewArea()) {
  setObjectName(name);
  hide();
  parent()->installEventFilter(this);
}

void TSidePanel::MakeScrollBox(QScrollArea& box) {
  box.setFrameShape(QFrame::NoFrame);
  box.setFocusPolicy(Qt::NoFocus);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetBackground(*box.viewport(), 0xF0F0F0);
}

void TSidePanel::ShowAt(Qt::Edge edge) {
  edge_ = edge;
  Place();
  raise();
  show();
}

void TSidePanel::HidePanel() {
  // Done before hiding, as Qt would otherwise pass the focus of a hidden widget to one of its own
  // choice.
  if (isAncestorOf(window()->focusWidget())) Sheets().Current().setFocus();
  hide();
}

void TSidePanel::Place() {
  const QSize room = parentWidget()->size();
  setGeometry(edge_ == Qt::LeftEdge ? 0 : room.width() - kWidth, 0, kWidth, room.height());
}

bool TSidePanel::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) Place();
  return false;
}
