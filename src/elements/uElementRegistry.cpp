#include "elements/uElementRegistry.h"

#include "elements/charts/uKMTimeChart.h"
#include "elements/charts/uKMXYChart.h"
#include "elements/controls/uKMButton.h"
#include "elements/displays/uKMConsole.h"
#include "elements/displays/uKMNumericDisp.h"
#include "elements/utilities/uKMBeep.h"
#include "elements/utilities/uKMClock.h"
#include "elements/utilities/uKMFileRec.h"
#include "elements/utilities/uKMInOut.h"
#include "elements/utilities/uKMLUT.h"
#include "elements/utilities/uKMTrayIcon.h"

TFLSetList RegisterAllElementFileSets() {
  // clang-format off
  return {
      &TKMNumericDisp::Kind().fileSet,
      &TKMTimeChart::Kind().fileSet,
      &TKMXYChart::Kind().fileSet,
      &TKMButton::Kind().fileSet,
      &TKMFileRec::Kind().fileSet,
      &TKMInOut::Kind().fileSet,
      &TKMClock::Kind().fileSet,
      &TKMBeep::Kind().fileSet,
      &TKMLUT::Kind().fileSet,
      &TKMTrayIcon::Kind().fileSet,
      &TKMConsole::Kind().fileSet,
  };
  // clang-format on
}
