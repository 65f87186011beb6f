/*
 * Runs the serial interface against a pseudo terminal, and the search for serial devices against a
 * directory tree built for the purpose. The test writes, reads or hangs up at the device's end
 * while the port under test works at the other, and its results are seen in probe inputs, loss
 * lights and the terminal settings. The kernel's own header is needed for termios2.
 */
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <QTemporaryDir>

#include "channels/ports/uComPort.h"
#include "support/uEngineTest.h"
#include "support/uPseudoTerminal.h"

namespace {

using testing::ElementsAre;

class ComPort : public TEngineTest {
 protected:
  ComPort() { port.SetPortName(device.Path()); }

  TPseudoTerminal device;
  TComPort& port = TKMPort::CreatePort<TComPort>();
};

TEST_F(ComPort, ExchangesFramesInAnyPieces) {
  const TProbeInput& input = Input("#7*2");
  terminal.Connect();
  // Each pass gives 1.5 * 2 = 3 and 10 * 2 = 20, because the second # discards the unfinished
  // #7F3. The 22 characters are sent in pieces of 1, 3 and 9, hence three pairs.
  const std::string_view frames = "#7F1.5;noise#7F3#7F10;";
  for (std::size_t piece = 1; piece <= frames.size(); piece *= 3) {
    for (std::size_t at = 0; at < frames.size(); at += piece)
      device.Write(frames.substr(at, piece));
  }
  // Marks the end: once its 0 is there, what was written before has been handled.
  device.Write("#7F0;");
  ASSERT_TRUE(input.WaitFor("0"));
  EXPECT_THAT(input.Received(), ElementsAre("3", "20", "3", "20", "3", "20", "0"));

  EXPECT_TRUE(terminal.SendString(9, "a\nb"));
  EXPECT_EQ(device.ReadUntil(";"), "#9Sa\nb;");
}

TEST_F(ComPort, AHangUpLosesTheConnectionAndTheUnfinishedFrame) {
  const TProbeInput& input = Input("#7");
  terminal.Connect();
  device.Write("#7F1;#7F35");
  ASSERT_TRUE(input.WaitFor("1"));
  device.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !terminal.Connected(); }));
  EXPECT_TRUE(losses.IsLit(TLoss::Connection));
  // Neither 35 nor a part of it was stored, as its semicolon never came.
  EXPECT_EQ(terminal.Channel(7).value, 1);
}

TEST_F(ComPort, AStalledDeviceHoldsUpNeitherOtherInterfacesNorDisconnect) {
  auto& other = TKMPort::CreatePort<TProbePort>();
  terminal.Connect();
  // Nobody reads at the device's end, so a megabyte cannot be written out.
  terminal.SendString(1, std::string(1 << 20, 'x'));
  terminal.SendFloat(1, 2);
  EXPECT_EQ(other.TakeSent().back(), "#1F2;");
  EXPECT_TRUE(losses.IsLit(TLoss::Send));
  terminal.Disconnect();
  EXPECT_FALSE(port.Connected());
}

TEST_F(ComPort, OpensOnlyATerminalWithASaneRate) {
  // A path that does not exist, a device that opens but is no terminal, and a real terminal with
  // rate 0.
  for (const auto& [name, baudRate] : {std::pair<std::string, int>{"/no/such/device", 9600},
                                       {"/dev/null", 9600},
                                       {device.Path(), 0}}) {
    port.SetPortName(name);
    port.SetBaudRate(baudRate);
    terminal.Connect();
    EXPECT_FALSE(terminal.Connected()) << name;
  }
}

TEST_F(ComPort, SetsAStandardRateByItsCode) {
  port.SetBaudRate(19200);
  port.SetStopBits(2);
  terminal.Connect();
  termios settings{};
  ASSERT_EQ(::ioctl(device.Descriptor(), TCGETS, &settings), 0);
  EXPECT_EQ(settings.c_cflag & (CBAUD | CSTOPB), tcflag_t{B19200 | CSTOPB});
}

TEST_F(ComPort, SetsAnyOtherRate) {
  termios2 settings{};
  // Asked before the port is opened, to skip where the request itself is not supported.
  if (::ioctl(device.Descriptor(), TCGETS2, &settings) != 0) {
    GTEST_SKIP() << "qemu does not pass the termios2 requests on to the kernel";
  }
  port.SetBaudRate(250000);
  terminal.Connect();
  ASSERT_EQ(::ioctl(device.Descriptor(), TCGETS2, &settings), 0);
  // This rate has no code of its own, so termios2 carries it as a plain number.
  EXPECT_EQ(settings.c_ospeed, 250000u);
}

TEST_F(ComPort, SavesItsKeysInOrder) {
  const std::string section =
      "KMCOMPORT\ndisabled true\nport \"/dev/ttyS1\"\nbaudrate 300\ndatabit 7\nparity \"M\"\n"
      "stopbit 2\nfilterActive true\nfilterBounds x=60 y=70\n";
  LoadSections(section, {&TComPort::Kind()});
  std::string saved;
  // The fixture has already created a port, so the loaded one is at the back of the list.
  TComPort::Kind().Save(*TKMPort::PortList().back(), saved);
  EXPECT_EQ(saved, section);
}

TEST(SerialDevices, ListsThoseWithADriverAndAChip) {
  namespace fs = std::filesystem;
  const QTemporaryDir directory;
  const fs::path root = directory.path().toStdString();
  for (const char* path :
       {"tty/ttyUSB7/device/driver", "tty/console", "tty/ttyNoChip", "platform", "serial8250"}) {
    fs::create_directories(root / path);
  }
  // ttyNoChip thus has a driver, but one named serial8250, and is left out; console has no device
  // at all.
  fs::create_directory_symlink(root / "platform", root / "tty/ttyNoChip/device");
  fs::create_directory_symlink(root / "serial8250", root / "platform/driver");
  EXPECT_THAT(ListSerialPorts(root / "tty"), ElementsAre("/dev/ttyUSB7"));
}

}  // namespace
