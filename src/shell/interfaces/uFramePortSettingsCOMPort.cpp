#include "shell/interfaces/uFramePortSettingsCOMPort.h"

namespace {

const TText kCaption("uframeportsettingscomport.spbseriell", "Serielle Schnittstelle");
const TText kHeading("tframeportsettingscomport.label6.caption", "Serielle Schnittstelle");
const TText kBaudRate("tframeportsettingscomport.label2.caption", "Baudrate");
const TText kDataBits("tframeportsettingscomport.label3.caption", "Datenbit");
const TText kParity("tframeportsettingscomport.label4.caption", "Parität");
const TText kStopBits("tframeportsettingscomport.label5.caption", "Stoppbit");
const TText kDevices("tframeportsettingscomport.label7.caption", "Verfügbare Schnittstellen");
const TText kParities[] = {{"uframeportsettingscomport.sintfparnone", "Keine"},
                           {"uframeportsettingscomport.sintfpareven", "Gerade"},
                           {"uframeportsettingscomport.sintfparodd", "Ungerade"},
                           {"uframeportsettingscomport.sintfparmark", "Markierung"},
                           {"uframeportsettingscomport.sintfparspace", "Leerzeichen"}};

constexpr int kPresetsPerFamily = 5;

QStringList SerialPresets() {
  QStringList devices;
  for (const char* family : {"/dev/ttyUSB", "/dev/ttyS", "/dev/ttyACM"}) {
    for (int i = 0; i < kPresetsPerFamily; ++i) devices << family + QString::number(i);
  }
  return devices;
}

}  // namespace

TPortKind TframePortSettingsCOMPort::Kind() {
  return DescribePortKind<TframePortSettingsCOMPort>(kCaption, "44x12_COM");
}

std::string TframePortSettingsCOMPort::Summary(const TPort& port) {
  return port.GetDescription() + " |";
}

TframePortSettingsCOMPort::TframePortSettingsCOMPort()
    : TSettingsFrame("framePortSettingsCOMPort", kHeading) {
  using T = TPort;
  QLineEdit& device = AddCombo("ComboBoxPort", kPortCaption, SerialPresets());
  Bind<T>(device, &T::GetPortName, &T::SetPortName);
  const QStringList rates{"300",   "600",   "1200",  "2400",   "4800",   "7200",   "9600",  "14400",
                          "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
  BindWholeNumber<T>(AddCombo("ComboBoxBaudrate", kBaudRate, rates), &T::GetBaudRate,
                     &T::SetBaudRate);
  BindChoice<T, int>(AddChoice("ComboBoxDatenbit", kDataBits, {"7", "8"}), {7, 8}, &T::GetDataBits,
                     &T::SetDataBits);
  QComboBox& parity = AddChoice("ComboBoxParity", kParity, QStringList(std::size(kParities)));
  Retext(parity, [&parity] {
    for (int i = 0; i < parity.count(); ++i) parity.setItemText(i, Tr(kParities[i]));
  });
  BindChoice<T, std::string>(parity, {"N", "E", "O", "M", "S"}, &T::GetParity, &T::SetParity);
  BindChoice<T, int>(AddChoice("ComboBoxStoppbit", kStopBits, {"1", "2"}), {0, 2}, &T::GetStopBits,
                     &T::SetStopBits);
  AddChannelFilter();

  AddAddressTable("StringGridPorts", kDevices, T::FillPortList,
                  [this, &device](const QString& name) {
                    if (name == "-") return;
                    TypeInto(device, name);
                    Apply();
                  });
}
