#include "shell/interfaces/uFramePortSettingsURLPort.h"

namespace {

const TText kCaption("uframeportsettingsurlport.spburl", "URL-Anfrage");
const TText kHeading("tframeportsettingsurlport.label35.caption", "URL Anfrage (kein SSL)");
const TText kUrl("tframeportsettingsurlport.label34.caption", "URL");
const TText kMilliseconds("tframeportsettingsurlport.label41.caption", "ms");
const TText kCredentials("tframeportsettingsurlport.label30.caption", "Benutzerkennung (optional)");
const TText kUser("tframeportsettingsurlport.label44.caption", "Benutzer");
const TText kPassword("tframeportsettingsurlport.label45.caption", "Passwort");

}  // namespace

TPortKind TframePortSettingsURLPort::Kind() {
  return DescribePortKind<TframePortSettingsURLPort>(kCaption, "44x12_URL");
}

std::string TframePortSettingsURLPort::Summary(const TPort& port) { return port.GetUrl(); }

TframePortSettingsURLPort::TframePortSettingsURLPort()
    : TSettingsFrame("framePortSettingsURLPort", kHeading) {
  using T = TPort;
  Bind<T>(AddEdit("EditBoxURL", kUrl), &T::GetUrl, &T::SetUrl);
  BindWholeNumber<T>(AddCombo("ComboBoxTimeout", kTimeoutCaption, {"60000"}, &kMilliseconds),
                     &T::GetTimeout, &T::SetTimeout);
  AddGroup(kCredentials);
  Bind<T>(AddEdit("EditBoxUser", kUser), &T::GetUserName, &T::SetUserName);
  Bind<T>(AddEdit("EditBoxPasswort", kPassword), &T::GetPassword, &T::SetPassword);
  AddChannelFilter();
}
