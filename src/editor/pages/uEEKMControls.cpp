#include "editor/pages/uEEKMControls.h"

// Each is defined by the module of its name.
TEditorPage TEESheetBckgnd();
TEditorPage TEEAnalogDisp();
TEditorPage TEENumericDisp();
TEditorPage TEETimeChart();
TEditorPage TEEXYChart();
TEditorPage TEERemoteLabel();
TEditorPage TEEButton();
TEditorPage TEELED();
TEditorPage TEEBlinkLED();
TEditorPage TEEFileRec();
TEditorPage TEEPicture();
TEditorPage TEEInOut();
TEditorPage TEEBarGraph();
TEditorPage TEEClock();
TEditorPage TEEBeep();
TEditorPage TEEMultiLED();
TEditorPage TEELUT();
TEditorPage TEETrayIcon();
TEditorPage TEEConsole();

const TEditorPage* FindEditorPage(const TPersistent& object) {
  // clang-format off
  static const TEditorPage pages[] = {
      TEESheetBckgnd(),
      TEEAnalogDisp(),
      TEENumericDisp(),
      TEETimeChart(),
      TEEXYChart(),
      TEERemoteLabel(),
      TEEButton(),
      TEELED(),
      TEEBlinkLED(),
      TEEFileRec(),
      TEEPicture(),
      TEEInOut(),
      TEEBarGraph(),
      TEEClock(),
      TEEBeep(),
      TEEMultiLED(),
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
