#include "shell/interfaces/uFramePortSettingsTCPConn.h"

namespace {

const TText kCaption("uframeportsettingstcpconn.spbtcpconn", "IP/TCP Verbindung");
const TText kHeading("tframeportsettingstcpconn.label53.caption", "TCP Verbindung");
const TText kAutoReconnect("tframeportsettingstcpconn.label64.caption", "Mehrfaches Verbinden");

constexpr int kHeight = 310;

}  // namespace

TPortKind TframePortSettingsTCPConn::Kind() {
  return DescribePortKind<TframePortSettingsTCPConn>(kCaption, "44x12_TCP");
}

std::string TframePortSettingsTCPConn::Summary(const TPort& port) { return AddressSummary(port); }

TframePortSettingsTCPConn::TframePortSettingsTCPConn()
    : TNetworkFrame("framePortSettingsTCPConn", kHeading, kHeight) {
  using T = TPort;
  QLineEdit& ownIp = AddBothAddresses({"127.0.0.1"});
  Bind<T>(AddCheckBox("CheckBoxAutoReconnect", kAutoReconnect), &T::GetAutoReconnect,
          &T::SetAutoReconnect);
  AddChannelFilter();
  AddOwnAddressTable([&ownIp](const QString& address) { TypeInto(ownIp, address); });
}
