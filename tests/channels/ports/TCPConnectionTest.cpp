/*
 * Tests the TCP client against a loopback server that listens, closes, stops reading or never
 * answers. The fixture sets both port numbers, but the server does not listen until a test asks
 * for it, so the order of Listen and Connect is part of each case. Frames are followed through the
 * probe input, the peer and the loss lights.
 */
#include "channels/ports/uTCPConnectionPort.h"
#include "support/uEngineTest.h"
#include "support/uLoopback.h"

namespace {

using testing::ElementsAre;

class TCPConnection : public TEngineTest {
 protected:
  TCPConnection() {
    client.SetLocalPort(local.Number());
    client.SetRemotePort(server.Number());
  }

  TLoopbackPort local;
  TLoopbackPort server;
  TTCPConnection& client = TKMPort::CreatePort<TTCPConnection>();
  const TProbeInput& input = Input("#7");
};

TEST_F(TCPConnection, ExchangesFilteredFramesUntilThePeerCloses) {
  client.SetRemoteIp("localhost");
  client.SetFilterActive(true);
  client.SetFilterMin(100);
  server.Listen();
  terminal.Connect();
  TPeer peer = server.Accept();
  peer.Write("#60F1;#7F1;#7F3");
  ASSERT_TRUE(input.WaitFor("1"));
  peer.Write(".5;");
  ASSERT_TRUE(input.WaitFor("3.5"));
  EXPECT_EQ(terminal.Channel(60).value, 0);

  terminal.SendFloat(60, 1);
  terminal.SendFloat(100, 2);
  // The first frame to arrive is that of channel 100, so the one for channel 60 was filtered out.
  EXPECT_EQ(peer.ReadUntil(";"), "#100F2;");

  peer.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !terminal.Connected(); }));
  EXPECT_TRUE(losses.IsLit(TLoss::Connection));
}

TEST_F(TCPConnection, ReconnectsFromTheSamePortAndForgetsTheUnfinishedFrame) {
  client.SetAutoReconnect(true);
  terminal.Connect();
  // With automatic reconnection the client counts as connected although nobody listens yet.
  ASSERT_TRUE(terminal.Connected());
  server.Listen();
  for (const std::string value : {"1", "2", "3"}) {
    TPeer peer = server.Accept();
    // If the unfinished #7F9 of the previous peer were kept, the leading 9; would complete it to
    // 99.
    peer.Write("9;#7F" + value + ";#7F9");
    ASSERT_TRUE(input.WaitFor(value));
  }
  EXPECT_THAT(input.Received(), ElementsAre("1", "2", "3"));
  EXPECT_FALSE(losses.IsLit(TLoss::Connection));
}

TEST_F(TCPConnection, LosesWholeFramesWhileThePeerDoesNotRead) {
  auto& other = TKMPort::CreatePort<TProbePort>();
  server.Listen();
  terminal.Connect();
  TPeer peer = server.Accept();
  const std::string text(2000, 'x');
  // Sends until the buffers on the way are full and the first frame is dropped.
  while (!losses.IsLit(TLoss::Send)) {
    for (int i = 0; i < 50; ++i) terminal.SendString(1, text);
    other.TakeSent();
  }
  EXPECT_TRUE(client.Connected());

  std::string received;
  ASSERT_TRUE(WaitUntil([&] {
    received += peer.ReadAvailable();
    terminal.SendFloat(2, 0);
    return received.ends_with("#2F0;");
  }));
  // The text holds neither character, so equal counts show that no frame was cut in the middle.
  EXPECT_EQ(std::ranges::count(received, '#'), std::ranges::count(received, ';'));
}

TEST_F(TCPConnection, GivesUpOnAPeerThatNeverAnswers) {
  server.PlayDead();
  terminal.Connect();
  EXPECT_FALSE(terminal.Connected());
}

TEST_F(TCPConnection, AStopInterruptsAnAttempt) {
  server.PlayDead();
  TStopSignal stop;
  // Raised beforehand, so the attempt has to return before its timeout.
  stop.Raise();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(TTcpSocket::Connect({kLoopback, "0"}, {kLoopback, server.Number()}, stop));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kOpenTimeout);
}

TEST_F(TCPConnection, DoesNotOpenWithABadPortOrToItself) {
  server.Listen();
  // With equal local and remote ports, TCP can connect a socket to itself.
  client.SetRemotePort(local.Number());
  terminal.Connect();
  EXPECT_FALSE(terminal.Connected());

  client.SetAutoReconnect(true);
  // Cut to 16 bits this would be the real port again, as 105536 becomes 40000, so the range must
  // be checked.
  client.SetRemotePort(std::to_string(std::stoi(server.Number()) + 65536));
  terminal.Connect();
  EXPECT_FALSE(terminal.Connected());
}

}  // namespace
