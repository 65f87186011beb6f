#include "channels/ports/uPortRegistry.h"

#include "channels/ports/uComPort.h"
#include "channels/ports/uTCPConnectionPort.h"
#include "channels/ports/uTCPServerPort.h"
#include "channels/ports/uUDPPort.h"

TFLSetList RegisterPortClasses() {
  return {
      &TComPort::Kind(),
      &TUDPPort::Kind(),
      &TTCPServer::Kind(),
      &TTCPConnection::Kind(),
  };
}
