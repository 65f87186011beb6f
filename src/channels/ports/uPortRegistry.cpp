/*
 * Gathers the file sets of the interface kinds. TGlobal hands them to the project loader, so a new
 * kind has to be added here.
 */
#include "channels/ports/uPortRegistry.h"

#include "channels/ports/uComPort.h"
#include "channels/ports/uTCPConnectionPort.h"
#include "channels/ports/uTCPServerPort.h"
#include "channels/ports/uUDPPort.h"
#include "channels/ports/uURLPort.h"
#include "channels/webview/uWebMoraPort.h"

TFLSetList RegisterPortClasses() {
  return {
      &TComPort::Kind(),   &TUDPPort::Kind(),       &TURLPort::Kind(),
      &TTCPServer::Kind(), &TTCPConnection::Kind(), &TWebMoraPort::Kind(),
  };
}
