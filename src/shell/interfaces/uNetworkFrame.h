// What the frames of the interfaces with IP addresses have in common. GUI thread only.
#pragma once

#include "channels/ports/uAddressedPort.h"
#include "shell/interfaces/uSettingsFrame.h"

class TNetworkFrame : public TSettingsFrame {
 protected:
  struct TAddressFields {
    QLineEdit& ip;
    QLineEdit& port;
  };

  using TSettingsFrame::TSettingsFrame;

  // "10.0.0.1 /80 | "
  static std::string ListenSummary(const std::string& ip, const std::string& port);
  // "10.0.0.1 /80 | 10.0.0.2 /81 |"
  static std::string AddressSummary(const TAddressedPort& port);

  TAddressFields AddOwnAddress(const QStringList& presets);
  // The own and the remote address, bound. Gives the field of the own IP address.
  QLineEdit& AddBothAddresses(const QStringList& presets);
  void AddOwnAddressTable(std::function<void(const QString&)> pick);
};
