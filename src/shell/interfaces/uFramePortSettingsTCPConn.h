// The settings of a TCP client. GUI thread only.
#pragma once

#include "channels/ports/uTCPConnectionPort.h"
#include "shell/interfaces/uNetworkFrame.h"

class TframePortSettingsTCPConn final : public TNetworkFrame {
 public:
  using TPort = TTCPConnection;

  TframePortSettingsTCPConn();

  static TPortKind Kind();
  static std::string Summary(const TPort& port);
};
