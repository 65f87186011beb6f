#include "shell/interfaces/uFramePortSettingsUDPPort.h"

namespace {

const TText kCaption("uframeportsettingsudpport.spbudp", "IP/UDP Socket");
const TText kHeading("tframeportsettingsudpport.label13.caption", "UDP Socket");

}  // namespace

TPortKind TframePortSettingsUDPPort::Kind() {
  return DescribePortKind<TframePortSettingsUDPPort>(kCaption, "44x12_UDP");
}

std::string TframePortSettingsUDPPort::Summary(const TPort& port) { return AddressSummary(port); }

TframePortSettingsUDPPort::TframePortSettingsUDPPort()
    : TNetworkFrame("framePortSettingsUDPPort", kHeading) {
  QLineEdit& ownIp = AddBothAddresses({});
  AddChannelFilter();
  AddOwnAddressTable([this, &ownIp](const QString& address) {
    TypeInto(ownIp, address);
    Apply();
  });
}
