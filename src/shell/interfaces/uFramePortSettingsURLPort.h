// The settings of a URL interface. GUI thread only.
#pragma once

#include "channels/ports/uURLPort.h"
#include "shell/interfaces/uSettingsFrame.h"

class TframePortSettingsURLPort final : public TSettingsFrame {
 public:
  using TPort = TURLPort;

  TframePortSettingsURLPort();

  static TPortKind Kind();
  static std::string Summary(const TPort& port);
};
