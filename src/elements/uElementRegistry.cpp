/*
 * Gathers the file sets of the element kinds into one list. Asking a class for its Kind builds
 * that static object on the first call, and the list takes the address of the file set inside it.
 * Creating through such a file set leads to ElemCreate and from there to Place, so a caller needs
 * no knowledge of the element's class.
 */
#include "elements/uElementRegistry.h"

#include "elements/charts/uKMTimeChart.h"
#include "elements/charts/uKMXYChart.h"
#include "elements/controls/uKMBMPButton.h"
#include "elements/controls/uKMBMPSlider.h"
#include "elements/controls/uKMBMPSwitch.h"
#include "elements/controls/uKMButton.h"
#include "elements/controls/uKMNumericOut.h"
#include "elements/controls/uKMStringSend.h"
#include "elements/controls/uKMSwitch.h"
#include "elements/displays/uKMAnalogDisp.h"
#include "elements/displays/uKMBargraph.h"
#include "elements/displays/uKMBlinkLED.h"
#include "elements/displays/uKMConsole.h"
#include "elements/displays/uKMLED.h"
#include "elements/displays/uKMMultiLED.h"
#include "elements/displays/uKMNumericDisp.h"
#include "elements/displays/uKMPicture.h"
#include "elements/displays/uKMRemoteLabel.h"
#include "elements/utilities/uKMBeep.h"
#include "elements/utilities/uKMClock.h"
#include "elements/utilities/uKMFileRec.h"
#include "elements/utilities/uKMInOut.h"
#include "elements/utilities/uKMLUT.h"
#include "elements/utilities/uKMTrayIcon.h"

// A new kind needs its header included above and an entry here. Its Kind has to return a reference
// to an object that outlives the list, as a function's static does, since the entries are
// addresses and not copies.
TFLSetList RegisterAllElementFileSets() {
  // clang-format off
  return {
      &TKMAnalogDisp::Kind().fileSet,
      &TKMNumericDisp::Kind().fileSet,
      &TKMTimeChart::Kind().fileSet,
      &TKMXYChart::Kind().fileSet,
      &TKMRemoteLabel::Kind().fileSet,
      &TKMStringSend::Kind().fileSet,
      &TKMButton::Kind().fileSet,
      &TKMLED::Kind().fileSet,
      &TKMBlinkLED::Kind().fileSet,
      &TKMFileRec::Kind().fileSet,
      &TKMPicture::Kind().fileSet,
      &TKMSwitch::Kind().fileSet,
      &TKMInOut::Kind().fileSet,
      &TKMBargraph::Kind().fileSet,
      &TKMNumericOut::Kind().fileSet,
      &TKMClock::Kind().fileSet,
      &TKMBeep::Kind().fileSet,
      &TKMMultiLED::Kind().fileSet,
      &TKMLUT::Kind().fileSet,
      &TKMBmpButton::Kind().fileSet,
      &TKMBmpSwitch::Kind().fileSet,
      &TKMBmpSlider::Kind().fileSet,
      &TKMTrayIcon::Kind().fileSet,
      &TKMConsole::Kind().fileSet,
  };
  // clang-format on
}
