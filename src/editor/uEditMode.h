// Edit mode: the selection, and what the keys and the popup menus do with it. The selection lies on
// the current sheet, whose TEditPanel shows it. GUI thread only.
#pragma once

#include <QObject>

#include "common/uSingleton.h"
#include "editor/uCopyPaste.h"
#include "editor/uEditComps.h"
#include "elements/uKMElementBasis.h"

class QKeyEvent;

class TEditMode final : public TSingleton<TEditMode>, public TElementObserver, private QObject {
 public:
  static constexpr std::size_t kMaxSelection = 100;
  static constexpr int kSnapPitch = 10;

  // To a multiple of the pitch, toward zero.
  static int Snap(int position) { return position / kSnapPitch * kSnapPitch; }

  TEditMode();

  void SetActive(bool active);
  // Shows or hides the overlay of the current sheet, with new pictures.
  void RefreshEditComps();
  TEditComps& Comps() { return comps_; }

  const TPtrList<TKMElement>& Selection() const { return selection_; }
  // Ignores what does not fit, or is on another sheet.
  void SelectElement(TKMElement& element);
  void ClearSelection();
  void DeleteSelected();

  // The menu of an element, or with null that of the background.
  void OpenMenu(TKMElement* target, QPoint screenPoint);
  // True swallows the key.
  bool KeyDown(const QKeyEvent& key);

  void ElementCreated(TKMElement&) override { Repaint(); }
  void ElementChanged(TKMElement& element) override;
  void ElementDeleting(TKMElement& element) override;

 private:
  void Repaint();
  void Paste();
  void StepSelected(int dx, int dy);
  void KeepFocusOffElements(const QWidget* focused) const;

  bool active_ = false;
  QPointer<QWidget> panel_;  // the overlay that is shown
  TEditComps comps_;
  TPtrList<TKMElement> selection_;
  TCopyPaste copyPaste_;
};

inline TEditMode& EditMode() { return TEditMode::Instance(); }
