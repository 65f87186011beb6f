// What the window asks of the editor above it. GUI thread only.
#pragma once

#include "common/uHook.h"

class QKeyEvent;
class TSheet;

class TEditTools {
 public:
  virtual ~TEditTools() = default;

  virtual void SheetCreated(TSheet&) {}
  virtual void SetEditMode(bool /*active*/) {}
  // Brings the overlay of the current sheet up to date.
  virtual void RefreshOverlay() {}
  virtual void ClearSelection() {}
  virtual void DeleteSelected() {}
  // Sees each key before the focused control does, while the run view is shown. True swallows it.
  virtual bool KeyDown(const QKeyEvent&) { return false; }

  virtual void ShowBackgroundListing() {}
  virtual void HidePropertyEditor() {}
  virtual void ShowChannelTable() {}
  virtual void HideChannelTable() {}
};

inline THook<TEditTools> EditTools;
