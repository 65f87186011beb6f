/*
 * Runs a serial line as an interface. Open creates line_, which Execute and Send rely on without
 * checking it, so neither may run before Open has succeeded or after Close. Execute passes what it
 * reads through a framer until the read yields nothing.
 */
#include "channels/ports/uComPort.h"

#include <thread>

#include "channels/uLossFlags.h"

namespace {

// Adapters need a moment after their line settings have changed.
constexpr std::chrono::milliseconds kSettleTime{100};
constexpr std::size_t kReadSize = 4096;
constexpr std::size_t kMaxListedPorts = 100;

}  // namespace

const TFLSet& TComPort::Kind() {
  using T = TComPort;
  static const TFLSet set = PortSection<T>("KMCOMPORT")
                                .Text("port", &T::GetPortName, &T::SetPortName)
                                .Integer("baudrate", &T::GetBaudRate, &T::SetBaudRate)
                                .Integer("databit", &T::GetDataBits, &T::SetDataBits)
                                .Text("parity", &T::GetParity, &T::SetParity)
                                .Integer("stopbit", &T::GetStopBits, &T::SetStopBits)
                                .With(kFilterKeys);
  return set;
}

std::string TComPort::GetDescription() const {
  return portName_ + " | " + std::to_string(baudRate_);
}

std::vector<std::string> TComPort::FillPortList() {
  std::vector<std::string> ports = ListSerialPorts();
  if (ports.empty()) return {"-"};
  // The minimum matters: a plain resize to 100 would pad a short list with empty names.
  ports.resize(std::min(ports.size(), kMaxListedPorts));
  return ports;
}

// Only the first character counts, and an empty text keeps the present parity.
void TComPort::SetParity(const std::string& parity) {
  if (!parity.empty()) parity_ = parity.front();
}

bool TComPort::Open() {
  // The last value asks for two stop bits: code 0 gives false, code 2 gives true.
  line_ = TSerialLine::Open(portName_, {baudRate_, dataBits_, parity_, stopBits_ > 0});
  if (line_) std::this_thread::sleep_for(kSettleTime);
  return line_ != nullptr;
}

void TComPort::Execute(const TStopSignal& stop) {
  // New for each run, so half a frame from an earlier connection cannot join the first bytes of
  // this one.
  TStreamFramer framer;
  std::array<char, kReadSize> buffer;
  while (const auto bytes = line_->Read(buffer, stop)) ReceiveStream(framer, *bytes);
}

void TComPort::Send(std::string_view frame, const TStopSignal& stop) {
  // A write cut short by the stop signal is not reported as a loss.
  if (!line_->Write(frame, stop) && !stop.IsRaised()) SetLossFlag(TLoss::Send);
}
