// The settings of a UDP interface. GUI thread only.
#pragma once

#include "channels/ports/uUDPPort.h"
#include "shell/interfaces/uNetworkFrame.h"

class TframePortSettingsUDPPort final : public TNetworkFrame {
 public:
  using TPort = TUDPPort;

  TframePortSettingsUDPPort();

  static TPortKind Kind();
  static std::string Summary(const TPort& port);
};
