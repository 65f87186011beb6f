// The settings of a TCP server. GUI thread only.
#pragma once

#include "channels/ports/uTCPServerPort.h"
#include "shell/interfaces/uNetworkFrame.h"

class TframePortSettingsTCPServ final : public TNetworkFrame {
 public:
  using TPort = TTCPServer;

  TframePortSettingsTCPServ();

  static TPortKind Kind();
  static std::string Summary(const TPort& port);
};
