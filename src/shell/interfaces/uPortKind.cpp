#include "shell/interfaces/uPortKind.h"

#include "shell/interfaces/uFramePortSettingsCOMPort.h"
#include "shell/interfaces/uFramePortSettingsTCPConn.h"
#include "shell/interfaces/uFramePortSettingsTCPServ.h"
#include "shell/interfaces/uFramePortSettingsUDPPort.h"
#include "shell/interfaces/uFramePortSettingsURLPort.h"
#include "shell/interfaces/uFramePortSettingsWebMora.h"

const TPortKind* FindPortKind(const TKMPort& port) {
  // clang-format off
  static const TPortKind kKinds[] = {
      TframePortSettingsCOMPort::Kind(),
      TframePortSettingsUDPPort::Kind(),
      TframePortSettingsURLPort::Kind(),
      TframePortSettingsTCPServ::Kind(),
      TframePortSettingsTCPConn::Kind(),
      TframePortSettingsWebMora::Kind(),
  };
  // clang-format on
  for (const TPortKind& kind : kKinds) {
    if (&kind.fileSet == &port.FileSet()) return &kind;
  }
  return nullptr;
}
