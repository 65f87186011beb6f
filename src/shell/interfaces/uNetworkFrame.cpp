#include "shell/interfaces/uNetworkFrame.h"

namespace {

const TText kOwnAddress("tnetworkframe.labelownaddress.caption", "Eigene Adresse");
const TText kRemote("tnetworkframe.labelremote.caption", "Gegenstelle");
const TText kIpAddress("tnetworkframe.labelip.caption", "IP-Adresse");
const TText kOwnAddresses("tnetworkframe.labeladdresses.caption", "Eigene Adressen");

}  // namespace

std::string TNetworkFrame::ListenSummary(const std::string& ip, const std::string& port) {
  return ip + " /" + port + " | ";
}

std::string TNetworkFrame::AddressSummary(const TAddressedPort& port) {
  return ListenSummary(port.GetLocalIp(), port.GetLocalPort()) + port.GetRemoteIp() + " /" +
         port.GetRemotePort() + " |";
}

TNetworkFrame::TAddressFields TNetworkFrame::AddOwnAddress(const QStringList& presets) {
  AddGroup(kOwnAddress);
  return {AddCombo("ComboBoxLocalIP", kIpAddress, presets), AddEdit("EditLocalPort", kPortCaption)};
}

QLineEdit& TNetworkFrame::AddBothAddresses(const QStringList& presets) {
  using T = TAddressedPort;
  const TAddressFields own = AddOwnAddress(presets);
  Bind<T>(own.ip, &T::GetLocalIp, &T::SetLocalIp);
  Bind<T>(own.port, &T::GetLocalPort, &T::SetLocalPort);
  AddGroup(kRemote);
  Bind<T>(AddCombo("ComboBoxClientIP", kIpAddress, presets), &T::GetRemoteIp, &T::SetRemoteIp);
  Bind<T>(AddEdit("EditClientPort", kPortCaption), &T::GetRemotePort, &T::SetRemotePort);
  return own.ip;
}

void TNetworkFrame::AddOwnAddressTable(std::function<void(const QString&)> pick) {
  AddAddressTable("StringGridAddresses", kOwnAddresses, GetLocalAddresses, std::move(pick));
}
