#include "elements/uElementRegistry.h"

#include "elements/controls/uKMButton.h"
#include "elements/displays/uKMNumericDisp.h"
#include "elements/utilities/uKMInOut.h"

TFLSetList RegisterAllElementFileSets() {
  // clang-format off
  return {
      &TKMNumericDisp::Kind().fileSet,
      &TKMButton::Kind().fileSet,
      &TKMInOut::Kind().fileSet,
  };
  // clang-format on
}
