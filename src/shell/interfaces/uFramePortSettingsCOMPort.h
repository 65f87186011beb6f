// The settings of a serial interface. GUI thread only.
#pragma once

#include "channels/ports/uComPort.h"
#include "shell/interfaces/uSettingsFrame.h"

class TframePortSettingsCOMPort final : public TSettingsFrame {
 public:
  using TPort = TComPort;

  TframePortSettingsCOMPort();

  static TPortKind Kind();
  static std::string Summary(const TPort& port);
};
