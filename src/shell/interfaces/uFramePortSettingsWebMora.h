// The settings of the web view. GUI thread only.
#pragma once

#include "channels/webview/uWebMoraPort.h"
#include "shell/interfaces/uNetworkFrame.h"

class TframePortSettingsWebMora final : public TNetworkFrame {
 public:
  using TPort = TWebMoraPort;

  TframePortSettingsWebMora();

  static TPortKind Kind();
  static std::string Summary(const TPort& port);

 private:
  // A row in seconds for a setting in milliseconds.
  void AddSeconds(const char* name, const TText& label, int (TPort::*get)() const,
                  void (TPort::*set)(int));
};
