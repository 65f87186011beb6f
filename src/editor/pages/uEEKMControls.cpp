#include "editor/pages/uEEKMControls.h"

// Each is defined by the module of its name.
TEditorPage TEESheetBckgnd();
TEditorPage TEENumericDisp();
TEditorPage TEETimeChart();
TEditorPage TEEXYChart();
TEditorPage TEEButton();
TEditorPage TEEFileRec();
TEditorPage TEEInOut();
TEditorPage TEEClock();
TEditorPage TEEBeep();
TEditorPage TEELUT();
TEditorPage TEETrayIcon();
TEditorPage TEEConsole();

const TEditorPage* FindEditorPage(const TPersistent& object) {
  // clang-format off
  static const TEditorPage pages[] = {
      TEESheetBckgnd(),
      TEENumericDisp(),
      TEETimeChart(),
      TEEXYChart(),
      TEEButton(),
      TEEFileRec(),
      TEEInOut(),
      TEEClock(),
      TEEBeep(),
      TEELUT(),
      TEETrayIcon(),
      TEEConsole(),
  };
  // clang-format on
  for (const TEditorPage& page : pages) {
    if (*page.owner == typeid(object)) return &page;
  }
  return nullptr;
}
