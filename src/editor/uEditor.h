// The editor as the window sees it. It owns the parts and forwards to them. GUI thread only.
#pragma once

#include "editor/uChannelTable.h"
#include "editor/uEditMode.h"
#include "editor/uPropertyEditor.h"
#include "shell/uEditTools.h"

class TEditor final : public TEditTools {
 public:
  // Through this the edit mode hears of elements that are created, changed or deleted. The
  // reference is good as long as the editor lives.
  TElementObserver& Observer() { return editMode_; }

  void SheetCreated(TSheet& sheet) override;
  void SetEditMode(bool active) override { editMode_.SetActive(active); }
  void RefreshOverlay() override { editMode_.RefreshEditComps(); }
  void ClearSelection() override { editMode_.ClearSelection(); }
  void DeleteSelected() override { editMode_.DeleteSelected(); }
  bool KeyDown(const QKeyEvent& key) override { return editMode_.KeyDown(key); }

  void ShowBackgroundListing() override;
  void HidePropertyEditor() override { propertyEditor_.Hide(); }
  void ShowChannelTable() override { channelTable_.Show(); }
  void HideChannelTable() override { channelTable_.Hide(); }

 private:
  // Members are built in this order and destroyed in reverse, so both panels exist before the edit
  // mode does and outlast it.
  TPropertyEditor propertyEditor_;
  TChannelTable channelTable_;
  TEditMode editMode_;
};
