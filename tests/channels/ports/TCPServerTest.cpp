/*
 * Tests the TCP server with several loopback peers at once. Join connects a peer and waits until
 * its greeting has arrived, after which the server is known to serve it. The tests then look at
 * framing for each peer, filtering, peers that vanish or never read, a lack of descriptors, and
 * addresses that can't be opened.
 */
#include <sys/resource.h>
#include <sys/socket.h>

#include "channels/ports/uTCPServerPort.h"
#include "support/uEngineTest.h"
#include "support/uLoopback.h"

namespace {

using testing::ElementsAre;

class TCPServer : public TEngineTest {
 protected:
  TCPServer() {
    server.SetListenIp(kLoopback);
    server.SetListenPort(address.Number());
  }

  // A peer that the server is known to have accepted.
  TPeer Join() {
    TPeer peer = address.Connect();
    // The number grows with each peer, so waiting for it can't be satisfied by an earlier
    // greeting.
    const std::string greeting = std::to_string(++joined_);
    peer.Write("#1F" + greeting + ";");
    EXPECT_TRUE(greetings_.WaitFor(greeting));
    return peer;
  }

  TLoopbackPort address;
  TTCPServer& server = TKMPort::CreatePort<TTCPServer>();
  const TProbeInput& input = Input("#70");

 private:
  const TProbeInput& greetings_ = Input("#1");
  int joined_ = 0;
};

TEST_F(TCPServer, FramesEachPeerOnItsOwnAndSendsToAll) {
  terminal.Connect();
  TPeer first = Join();
  TPeer second = Join();
  first.Write("#70F1;#70F3");
  ASSERT_TRUE(input.WaitFor("1"));
  // With one framer for both peers, this would complete the first one's #70F3 to 39.
  second.Write("9;#70F2;");
  ASSERT_TRUE(input.WaitFor("2"));
  first.Write(".5;");
  ASSERT_TRUE(input.WaitFor("3.5"));
  EXPECT_THAT(input.Received(), ElementsAre("1", "2", "3.5"));

  terminal.SendFloat(9, 4);
  EXPECT_EQ(first.ReadUntil(";"), "#9F4;");
  EXPECT_EQ(second.ReadUntil(";"), "#9F4;");
}

TEST_F(TCPServer, FiltersBothWays) {
  server.SetFilterActive(true);
  server.SetFilterMin(100);
  const TProbeInput& passed = Input("#100");
  terminal.Connect();
  TPeer peer = Join();
  peer.Write("#70F1;#100F2;");
  ASSERT_TRUE(passed.WaitFor("2"));
  // #70F1 was sent ahead of the frame just received, so it would have shown up by now.
  EXPECT_THAT(input.Received(), ElementsAre());

  terminal.SendFloat(99, 1);
  terminal.SendFloat(49, 2);
  EXPECT_EQ(peer.ReadUntil(";"), "#49F2;");
}

TEST_F(TCPServer, DropsPeersThatVanishOrNeverReadAndServesTheRest) {
  auto& other = TKMPort::CreatePort<TProbePort>();
  terminal.Connect();
  Join().HangUp();
  TPeer deaf = Join();
  for (int i = 0; i < 32; ++i) terminal.SendString(2, std::string(1 << 20, 'x'));
  // The peer that does not read has not kept the other interface from getting its 32 frames.
  EXPECT_EQ(other.TakeSent().size(), 32u);
  // Returns once the server has closed the connection.
  deaf.ReadToEnd();

  TPeer next = Join();
  terminal.SendFloat(9, 4);
  next.ReadUntil("#9F4;");
  // Losing single peers does not count as losing the connection.
  EXPECT_FALSE(losses.IsLit(TLoss::Connection));
}

TEST_F(TCPServer, RefusesAPeerWhenOutOfDescriptors) {
  terminal.Connect();
  TPeer served = Join();

  // Leaves one descriptor, which the caller takes.
  rlimit usual{};
  ::getrlimit(RLIMIT_NOFILE, &usual);
  // dup gives the lowest free descriptor and the temporary closes it again. If that is 20, the
  // limit becomes 21, which leaves just number 20 for the connecting peer and none for the server
  // to accept it with.
  const rlimit tight{static_cast<rlim_t>(TFileDescriptor(::dup(0)).Get() + 1), usual.rlim_max};
  ::setrlimit(RLIMIT_NOFILE, &tight);
  char byte = 0;
  const TPeer refused = address.Connect();
  // A result of 0 means that the server closed the connection instead of leaving the peer waiting.
  const bool closed = WaitUntil([&] { return ::recv(refused.Descriptor(), &byte, 1, 0) == 0; });
  ::setrlimit(RLIMIT_NOFILE, &usual);
  EXPECT_TRUE(closed);

  served.Write("#70F1;");
  EXPECT_TRUE(input.WaitFor("1"));
  Join();
}

TEST_F(TCPServer, DoesNotOpenOnABadOrTakenAddress) {
  TLoopbackPort taken;
  taken.Listen();
  const std::string wrapped = std::to_string(std::stoi(address.Number()) + 65536);
  // In turn a taken port, an address that is not this machine's, a number that would wrap round to
  // the free port, a negative one, a name and an empty text.
  const TEndpoint kCases[] = {{kLoopback, taken.Number()}, {"192.0.2.1", address.Number()},
                              {kLoopback, wrapped},        {kLoopback, "-1"},
                              {kLoopback, "http"},         {kLoopback, ""}};
  for (const auto& [ip, port] : kCases) {
    server.SetListenIp(ip);
    server.SetListenPort(port);
    terminal.Connect();
    EXPECT_FALSE(terminal.Connected()) << ip << ' ' << port;
  }
}

}  // namespace
