#include "channels/ports/uPortRegistry.h"

#include "channels/ports/uComPort.h"

TFLSetList RegisterPortClasses() {
  return {
      &TComPort::Kind(),
  };
}
