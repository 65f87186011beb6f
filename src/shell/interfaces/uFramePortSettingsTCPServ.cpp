#include "shell/interfaces/uFramePortSettingsTCPServ.h"

namespace {

const TText kCaption("uframeportsettingstcpserv.spbtcpserv", "IP/TCP Server");
const TText kHeading("tframeportsettingstcpserv.label17.caption", "TCP Server");

}  // namespace

TPortKind TframePortSettingsTCPServ::Kind() {
  return DescribePortKind<TframePortSettingsTCPServ>(kCaption, "44x12_TCP");
}

std::string TframePortSettingsTCPServ::Summary(const TPort& port) {
  return ListenSummary(port.GetListenIp(), port.GetListenPort());
}

TframePortSettingsTCPServ::TframePortSettingsTCPServ()
    : TNetworkFrame("framePortSettingsTCPServ", kHeading) {
  using T = TPort;
  const TAddressFields own = AddOwnAddress({"0.0.0.0"});
  Bind<T>(own.ip, &T::GetListenIp, &T::SetListenIp);
  Bind<T>(own.port, &T::GetListenPort, &T::SetListenPort);
  AddChannelFilter();
  AddOwnAddressTable([own](const QString& address) { TypeInto(own.ip, address); });
}
