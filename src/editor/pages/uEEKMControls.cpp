#include "editor/pages/uEEKMControls.h"

// Each is defined by the module of its name.
TEditorPage TEESheetBckgnd();
TEditorPage TEEAnalogDisp();
TEditorPage TEENumericDisp();
TEditorPage TEETimeChart();
TEditorPage TEEXYChart();
TEditorPage TEERemoteLabel();
TEditorPage TEEStringSend();
TEditorPage TEEButton();
TEditorPage TEELED();
TEditorPage TEEBlinkLED();
TEditorPage TEEFileRec();
TEditorPage TEEPicture();
TEditorPage TEESwitch();
TEditorPage TEEInOut();
TEditorPage TEEBarGraph();
TEditorPage TEENumericOut();
TEditorPage TEEClock();
TEditorPage TEEBeep();
TEditorPage TEEMultiLED();
TEditorPage TEELUT();
TEditorPage TEEBMPButton();
TEditorPage TEEBMPSwitch();
TEditorPage TEEBMPSlider();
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
      TEEStringSend(),
      TEEButton(),
      TEELED(),
      TEEBlinkLED(),
      TEEFileRec(),
      TEEPicture(),
      TEESwitch(),
      TEEInOut(),
      TEEBarGraph(),
      TEENumericOut(),
      TEEClock(),
      TEEBeep(),
      TEEMultiLED(),
      TEELUT(),
      TEEBMPButton(),
      TEEBMPSwitch(),
      TEEBMPSlider(),
      TEETrayIcon(),
      TEEConsole(),
  };
  // clang-format on
  for (const TEditorPage& page : pages) {
    if (*page.owner == typeid(object)) return &page;
  }
  return nullptr;
}
