// The editor as the floors below see it. It owns the parts and forwards to them. GUI thread only.
#pragma once

#include "editor/uPropertyEditor.h"
#include "elements/uKMElementBasis.h"
#include "shell/uEditTools.h"
#include "shell/uSheetList.h"

class TEditor final : public TEditTools, public TElementObserver {
 public:
  void ShowBackgroundListing() override { propertyEditor_.Show(Sheets().Current()); }
  void HidePropertyEditor() override { propertyEditor_.Hide(); }

  void ElementDeleting(TKMElement&) override { propertyEditor_.Hide(); }

 private:
  TPropertyEditor propertyEditor_;
};
