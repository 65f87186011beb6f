/*
 * Runs the editing of a sheet: selection, popup menu, keys and the still pictures shown in place
 * of live elements. SetActive and RefreshEditComps tie the mode to the edit panel of the current
 * sheet, and later changes reach the screen through Repaint. The selection holds plain pointers,
 * so ElementDeleting has to be told before an element goes.
 */
#include "editor/uEditMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "editor/uEditPanel.h"
#include "editor/uPropertyEditor.h"
#include "shell/controls/uPopupMenu.h"
#include "shell/uRunSheet.h"
#include "shell/uSheetList.h"

namespace {

const TText kToFront("ueditmode.smitofront", "Nach Vorne");
const TText kToBack("ueditmode.smitoback", "Nach Hinten");
const TText kCopy("ueditmode.smicopy", "Kopieren");
const TText kPaste("ueditmode.smipaste", "Einfügen");
const TText kDelete("ueditmode.smidelete", "Löschen");

// To the next grid line in the direction of `sign`.
int Step(int position, int sign) {
  if (sign == 0) return position;
  // One less, so that an element already on a grid line goes to the one before it instead of
  // staying put.
  return sign < 0 ? TEditMode::Snap(position - 1)
                  : TEditMode::Snap(position) + TEditMode::kSnapPitch;
}

// The user is typing a text or working the property editor.
bool KeysBelongToAControl() {
  const QWidget* const focused = QApplication::focusWidget();
  return qobject_cast<const QLineEdit*>(focused) || PropertyEditor().isAncestorOf(focused);
}

}  // namespace

TEditMode::TEditMode() {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* focused) { KeepFocusOffElements(focused); });
  // The pictures contain texts, so they must be taken again when those change.
  Retext(*this, [this] {
    comps_.Clear();
    Repaint();
  });
}

void TEditMode::SetActive(bool active) {
  // Set first, because the calls below read it.
  active_ = active;
  if (!active) ClearSelection();
  RefreshEditComps();
  // An element may already have the focus, and no focus change would report that.
  KeepFocusOffElements(QApplication::focusWidget());
}

void TEditMode::RefreshEditComps() {
  TEditPanel& panel = TEditPanel::Of(Sheets().Current());
  panel.setVisible(active_);
  panel_ = active_ ? &panel : nullptr;
  comps_.Clear();
  Repaint();
}

void TEditMode::SelectElement(TKMElement& element) {
  // Delete must never remove what the user cannot see.
  if (selection_.size() >= kMaxSelection || Sheets().SheetOf(element) != &Sheets().Current())
    return;
  // Keeps the order of selection without duplicates; the first one is what Ctrl+C copies.
  AddUnique(selection_, &element);
  Repaint();
}

void TEditMode::ClearSelection() {
  selection_.clear();
  Repaint();
}

void TEditMode::DeleteSelected() {
  if (selection_.empty()) return;
  PropertyEditor().Hide();
  // Emptied before the loop, because ElementDeleting erases from the selection and must not alter
  // the list being walked.
  for (TKMElement* element : std::exchange(selection_, {})) Sheets().Current().Delete(*element);
}

void TEditMode::OpenMenu(TKMElement* target, QPoint screenPoint) {
  QMenu& menu = NewPopupMenu(RunSheet(), "EditPopup");
  // An item whose target is deleted while the menu is open does nothing.
  const auto addForTarget = [&](const TText& text, std::function<void()> command) {
    if (target) menu.addAction(Tr(text), target, std::move(command));
  };
  const auto restack = [this, target](void (TSheet::*move)(TKMElement&)) {
    (Sheets().SheetOf(*target)->*move)(*target);
    Repaint();
  };
  addForTarget(kToFront, [restack] { restack(&TSheet::BringToFront); });
  addForTarget(kToBack, [restack] { restack(&TSheet::SendToBack); });
  if (target) menu.addSeparator();
  addForTarget(kCopy, [this, target] { copyPaste_.Copy(*target); });
  menu.addAction(Tr(kPaste), [this] { Paste(); });
  if (target) menu.addSeparator();
  // Deletes the whole selection, not just the target.
  addForTarget(kDelete, [this] { DeleteSelected(); });
  menu.popup(screenPoint);
}

bool TEditMode::KeyDown(const QKeyEvent& key) {
  if (!active_) return false;
  const bool control = key.modifiers().testFlag(Qt::ControlModifier);
  const bool fileShortcut = control && (key.key() == Qt::Key_S || key.key() == Qt::Key_O);
  if (KeysBelongToAControl() && !fileShortcut) return false;
  // Comes before the check for an empty selection, as pasting needs none.
  if (control && key.key() == Qt::Key_V) Paste();
  if (selection_.empty()) return false;

  if (control && key.key() == Qt::Key_C) copyPaste_.Copy(*selection_.front());
  switch (key.key()) {
    case Qt::Key_Left: StepSelected(-1, 0); break;
    case Qt::Key_Right: StepSelected(1, 0); break;
    case Qt::Key_Up: StepSelected(0, -1); break;
    case Qt::Key_Down: StepSelected(0, 1); break;
    case Qt::Key_Delete: DeleteSelected(); break;
    default: break;
  }
  // With a selection, the answer is true even for a key that did nothing here.
  return true;
}

void TEditMode::ElementChanged(TKMElement& element) {
  comps_.Forget(element);
  Repaint();
}

// Removes what refers to the element: the property editor, the selection and the picture. Pictures
// are found by address, so a leftover one could show up for a new element at the same place in
// memory.
void TEditMode::ElementDeleting(TKMElement& element) {
  if (PropertyEditor().Object() == &element) PropertyEditor().Hide();
  std::erase(selection_, &element);
  ElementChanged(element);
}

void TEditMode::Repaint() {
  if (panel_) panel_->update();
}

void TEditMode::Paste() {
  if (const TKMElement* const copied = copyPaste_.Paste()) copied->Clone();
}

void TEditMode::StepSelected(int dx, int dy) {
  for (TKMElement* element : selection_) {
    // A direction of 0 leaves that coordinate as it is, even off the grid.
    element->SetPosX(Step(element->x(), dx));
    element->SetPosY(Step(element->y(), dy));
  }
  // An open property editor would otherwise go on showing the old position.
  PropertyEditor().Refresh();
}

// The overlay stops the mouse, but not the Tab key.
void TEditMode::KeepFocusOffElements(const QWidget* focused) const {
  if (active_ && Sheets().Current().Surface().isAncestorOf(focused)) Sheets().Current().setFocus();
}
