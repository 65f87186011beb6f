#include "shell/uRunSheet.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/uCanvas.h"
#include "shell/dialogs/uEmbeddedModalForm.h"
#include "shell/uEditTools.h"
#include "shell/uFileHandling.h"

namespace {

constexpr TColor kColor = 0xD2EAEC;

}  // namespace

TRunSheet::TRunSheet() {
  setObjectName("RunSheet");
  SetBackground(*this, kColor);
  qApp->installEventFilter(this);
}

void TRunSheet::Place(QWidget& sheet) { sheet.setGeometry(0, 0, width(), height() - kTabsRoom); }

void TRunSheet::resizeEvent(QResizeEvent*) {
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != &tabs_ && !child->isWindow()) Place(*child);
  }
  tabs_.setGeometry(0, height() - kTabsRoom, width(), TSheetTabs::kHeight);
}

bool TRunSheet::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isVisible()) return false;
  // A key that its control ignores comes by again for each parent; only the first time counts.
  const QWidget* const focused = QApplication::focusWidget();
  const QWidget* const receiver = focused ? focused : window();
  if (watched != receiver || receiver->window() != window() || Dialogs().isVisible()) return false;
  return FormKeyDown(static_cast<const QKeyEvent&>(*event));
}

bool TRunSheet::FormKeyDown(const QKeyEvent& key) {
  if (EditTools->KeyDown(key)) return true;
  if (!key.modifiers().testFlag(Qt::ControlModifier)) return false;
  // A dialog would swallow the release, and a button that is held down would never send its 0.
  if (QApplication::mouseButtons() != Qt::NoButton) return false;
  switch (key.key()) {
    case Qt::Key_S: FileHandling().Save(); return true;
    case Qt::Key_O: FileHandling().Open(); return true;
    default: return false;
  }
}
