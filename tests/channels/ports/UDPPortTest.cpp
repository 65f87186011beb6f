/*
 * Tests the UDP interface with a remote peer on the loopback address. The interface binds to a
 * port that the system picks, so a test lets it send first and then takes the port from the
 * datagram received. Datagrams are cut into frames one by one, whoever sent them.
 */
#include "channels/ports/uUDPPort.h"
#include "support/uEngineTest.h"
#include "support/uLoopback.h"

namespace {

using testing::ElementsAre;

class UDPPort : public TEngineTest {
 protected:
  UDPPort() {
    port.SetLocalIp(kLoopback);
    port.SetLocalPort("0");
    port.SetRemoteIp(kLoopback);
    port.SetRemotePort(remote.Port());
  }

  TUdpPeer remote;
  TUDPPort& port = TKMPort::CreatePort<TUDPPort>();
};

TEST_F(UDPPort, SendsToTheRemoteAddressAndReceivesFromAnyone) {
  port.SetFilterActive(true);
  port.SetFilterMin(100);
  const TProbeInput& input = Input("#7");
  terminal.Connect();
  terminal.SendFloat(60, 1);
  terminal.SendFloat(1, 2);
  terminal.SendString(100, "a");
  EXPECT_EQ(remote.Receive(), "#1F2;");
  EXPECT_EQ(remote.Receive(), "#100Sa;");

  // The frame behind the overlong one lies in the same datagram and must not come out either.
  const std::string overlong = "#7S" + std::string(300, 'x') + ";#7F9;";
  const std::string large = std::string(60000, ' ').append("#7F4;");
  TUdpPeer stranger;
  // None of the frames with 9 may arrive: #7F9 and its semicolon come in separate datagrams, and a
  // slash holds one back. The slash at the end must not affect #7F3.
  for (const std::string& datagram : std::initializer_list<std::string>{
           "#7F1;#7F2;", "#7F9", ";", "", "/#7F9;/", "#7F3;#61F1;", overlong, large}) {
    stranger.SendTo(remote.SenderPort(), datagram);
  }
  ASSERT_TRUE(input.WaitFor("4"));
  EXPECT_THAT(input.Received(), ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(terminal.Channel(61).value, 0);
}

TEST_F(UDPPort, KeepsReceivingWhenThePeerHasGone) {
  auto& other = TKMPort::CreatePort<TProbePort>();
  const TProbeInput& input = Input("#7");
  terminal.Connect();
  terminal.SendFloat(1, 1);
  remote.Receive();
  // Kept because the next line replaces the peer.
  const std::string ownPort = remote.SenderPort();
  remote = {};
  // Sending to a closed port can bring back an error, which must not end reception.
  terminal.SendFloat(1, 2);
  other.TakeSent();

  remote.SendTo(ownPort, "#7F1;");
  EXPECT_TRUE(input.WaitFor("1"));
}

TEST_F(UDPPort, DoesNotOpenOnATakenPortOrWithABadOne) {
  // The first case takes the peer's own port, the second a number just above the highest.
  const std::pair<std::string, std::string> kCases[] = {{remote.Port(), "1"}, {"0", "65536"}};
  for (const auto& [own, other] : kCases) {
    port.SetLocalPort(own);
    port.SetRemotePort(other);
    terminal.Connect();
    EXPECT_FALSE(terminal.Connected()) << own << ' ' << other;
  }
}

}  // namespace
