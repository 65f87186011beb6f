// The interface that exchanges frames with a serial device.
#pragma once

#include "channels/uKMPorts.h"
#include "platform/uSerialLine.h"

class TComPort final : public TKMPort {
 public:
  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }
  std::string GetDescription() const override;

  // The devices that are present, or a single "-".
  static std::vector<std::string> FillPortList();

  const std::string& GetPortName() const { return portName_; }
  void SetPortName(const std::string& name) { portName_ = name; }
  int GetBaudRate() const { return baudRate_; }
  void SetBaudRate(int baudRate) { baudRate_ = baudRate; }
  int GetDataBits() const { return dataBits_; }
  void SetDataBits(int dataBits) { dataBits_ = dataBits; }
  // "N", "E", "O", "M" or "S".
  std::string GetParity() const { return {parity_}; }
  void SetParity(const std::string& parity);
  // 0 means one stop bit, 2 means two.
  int GetStopBits() const { return stopBits_; }
  void SetStopBits(int code) { stopBits_ = code; }

 private:
  bool Open() override;
  void Close() override { line_.reset(); }
  void Execute(const TStopSignal& stop) override;
  void Send(std::string_view frame, const TStopSignal& stop) override;

  std::string portName_ = "COM5";
  int baudRate_ = 115200;
  int dataBits_ = 8;
  char parity_ = 'N';
  int stopBits_ = 0;
  std::unique_ptr<TSerialLine> line_;
};
