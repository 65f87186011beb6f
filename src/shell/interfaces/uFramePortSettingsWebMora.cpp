#include "shell/interfaces/uFramePortSettingsWebMora.h"

#include <cmath>

#include "common/uConversions.h"

namespace {

const TText kCaption("uframeportsettingswebmora.spbwebmora", "Web-Visualisierung");
const TText kHeading("tframeportsettingswebmora.label43.caption", "Web Visualisierung");
const TText kClientUpdate("tframeportsettingswebmora.label78.caption", "Client-Aktualisierung");
const TText kInterval("tframeportsettingswebmora.label76.caption", "Intervall");
const TText kSeconds("tframeportsettingswebmora.label77.caption", "Sek.");

int ToMilliseconds(const std::string& seconds) {
  constexpr double kSlack = 1e-6;  // 1.001 * 1000 falls just short of 1001
  return RoundClamped(std::trunc(StrToFloatCheck(seconds).value_or(0) * 1000 + kSlack), 0, INT_MAX);
}

}  // namespace

TPortKind TframePortSettingsWebMora::Kind() {
  return DescribePortKind<TframePortSettingsWebMora>(kCaption, "44x12_Web");
}

std::string TframePortSettingsWebMora::Summary(const TPort& port) {
  return ListenSummary(port.GetListenIp(), port.GetListenPort());
}

TframePortSettingsWebMora::TframePortSettingsWebMora()
    : TNetworkFrame("framePortSettingsWebMora", kHeading) {
  using T = TPort;
  const TAddressFields own = AddOwnAddress({"0.0.0.0"});
  Bind<T>(own.ip, &T::GetListenIp, &T::SetListenIp);
  Bind<T>(own.port, &T::GetListenPort, &T::SetListenPort);
  AddGroup(kClientUpdate);
  AddSeconds("EditUpdateRate", kInterval, &T::GetRefresh, &T::SetRefresh);
  AddSeconds("EditUpdateTimeout", kTimeoutCaption, &T::GetAjaxTimeout, &T::SetAjaxTimeout);
}

void TframePortSettingsWebMora::AddSeconds(const char* name, const TText& label,
                                           int (TPort::*get)() const, void (TPort::*set)(int)) {
  QLineEdit& edit = AddEdit(name, label, &kSeconds);
  edit.setAlignment(Qt::AlignRight);
  Bind<TPort>(
      edit, [get](const TPort& port) { return FloatToStrSettings((port.*get)() / 1000.0); },
      [set](TPort& port, const std::string& text) { (port.*set)(ToMilliseconds(text)); });
}
