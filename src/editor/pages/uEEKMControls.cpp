#include "editor/pages/uEEKMControls.h"

// Each is defined by the module of its name.
TEditorPage TEESheetBckgnd();
TEditorPage TEENumericDisp();
TEditorPage TEEButton();

const TEditorPage* FindEditorPage(const TPersistent& object) {
  // clang-format off
  static const TEditorPage pages[] = {
      TEESheetBckgnd(),
      TEENumericDisp(),
      TEEButton(),
  };
  // clang-format on
  for (const TEditorPage& page : pages) {
    if (*page.owner == typeid(object)) return &page;
  }
  return nullptr;
}
