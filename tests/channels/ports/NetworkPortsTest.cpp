// What holds for all the network interfaces.
#include <ctime>
#include <filesystem>
#include <thread>

#include "channels/ports/uPortRegistry.h"
#include "channels/ports/uTCPConnectionPort.h"
#include "channels/ports/uTCPServerPort.h"
#include "channels/ports/uUDPPort.h"
#include "channels/ports/uURLPort.h"
#include "support/uEngineTest.h"
#include "support/uLoopback.h"

namespace {

using namespace std::chrono_literals;

// For /proc/self/fd the count includes the descriptor that the iterator itself holds open, which
// is the same in each count and so does not disturb comparisons.
std::ptrdiff_t CountEntries(const char* directory) {
  return std::distance(std::filesystem::directory_iterator(directory), {});
}

// The TCP client talks to the TCP server, and the URL interface to a web server of the test's.
class NetworkPorts : public TEngineTest {
 protected:
  NetworkPorts() {
    auto& server = TKMPort::CreatePort<TTCPServer>();
    server.SetListenIp(kLoopback);
    server.SetListenPort(serverPort_.Number());
    auto& client = TKMPort::CreatePort<TTCPConnection>();
    client.SetLocalPort(clientPort_.Number());
    // Client and server are joined within this process, so what one sends the other receives.
    client.SetRemotePort(serverPort_.Number());
    auto& udp = TKMPort::CreatePort<TUDPPort>();
    udp.SetLocalIp(kLoopback);
    // The system picks a free port, which the peer learns from the first datagram it gets.
    udp.SetLocalPort("0");
    udp.SetRemoteIp(kLoopback);
    udp.SetRemotePort(udpPeer.Port());
    TKMPort::CreatePort<TURLPort>().SetUrl(kLoopback + ':' + webPort_.Number());

    // Listening starts before the thread and before any test connects, so the URL interface finds
    // its server.
    webPort_.Listen();
    EXPECT_TRUE(webServer_.Start([this](const TStopSignal& stop) {
      while (stop.Sleep(5ms)) {
        while (webPort_.HasCaller()) Answer(webPort_.Accept());
      }
    }));
  }

  void ConnectAll() {
    terminal.Connect();
    for (const auto& port : TKMPort::PortList()) {
      EXPECT_TRUE(port->Connected()) << port->GetDescription();
    }
  }

  TUdpPeer udpPeer;

 private:
  static void Answer(TPeer caller) {
    // The length of 5 is that of the frame #7F1; behind the blank line.
    const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n#7F1;";
    ::send(caller.Descriptor(), reply.data(), reply.size(), MSG_NOSIGNAL);
    // Waits for the caller to close first. Closing with unread data could reset the connection and
    // lose the reply.
    caller.ReadToEnd();
  }

  TLoopbackPort serverPort_;
  TLoopbackPort clientPort_;
  TLoopbackPort webPort_;
  // Declared last and so destroyed first, while webPort_, which its thread uses, still exists.
  TThread webServer_;
};

TEST_F(NetworkPorts, ConnectingAgainAndAgainUnderTrafficLeaksNothing) {
  const auto run = [&] {
    ConnectAll();
    for (int i = 0; i < 3; ++i) terminal.SendFloat(1, i);
    // Has to come before the reply, since SenderPort is known only from a received datagram.
    udpPeer.Receive();
    udpPeer.SendTo(udpPeer.SenderPort(), "#7F2;");
    terminal.SendFloat(1, 3);
    terminal.Disconnect();
  };
  // One round before counting, so that threads and descriptors which are created once and kept do
  // not look like leaks.
  run();
  const auto threads = CountEntries("/proc/self/task");
  const auto descriptors = CountEntries("/proc/self/fd");
  for (int round = 0; round < 200 && !HasFailure(); ++round) run();
  // Waits instead of comparing at once, because threads may need a moment to end.
  EXPECT_TRUE(WaitUntil([&] {
    return CountEntries("/proc/self/task") <= threads &&
           CountEntries("/proc/self/fd") <= descriptors;
  }));
}

TEST_F(NetworkPorts, DoNotSpinWhileIdle) {
  ConnectAll();
  const std::clock_t before = std::clock();
  std::this_thread::sleep_for(500ms);
  // std::clock counts the processor time of the whole process. One spinning thread would use about
  // half a second here, twice what is allowed.
  EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 4);
}

using NetworkSections = TEngineTest;

TEST_F(NetworkSections, KeepTheirKeysInOrder) {
  const std::string addresses = "ip \"a\"\nport \"1\"\nclientIp \"b\"\nclientPort \"2\"\n";
  const struct {
    std::string keyword;
    std::string keys;
    // The UDP port and the TCP client describe themselves by the remote address, the server by its
    // own.
    std::string description;
  } kCases[] = {
      {"KMUDPPORT", addresses, "UDP b /2"},
      {"KMTCPSERVER", "ip \"a\"\nport \"1\"\n", "TCP Server on a /1"},
      {"KMTCPCONNECTION", addresses + "autoReconnect true\n", "TCP b /2"},
      {"KMURLPORT", "url \"a\"\ntimeout 5\nusername \"b\"\npasswort \"c\"\n", "URL a"},
  };
  for (const auto& [keyword, keys, description] : kCases) {
    const std::string section =
        keyword + "\ndisabled true\n" + keys + "filterActive true\nfilterBounds x=60 y=70\n";
    // Each case adds one more port, so the one just loaded is at the back.
    LoadSections(section, RegisterPortClasses());
    const TKMPort& port = *TKMPort::PortList().back();
    std::string saved;
    port.FileSet().Save(port, saved);
    EXPECT_EQ(saved, section);
    EXPECT_EQ(port.GetDescription(), description);
  }
}

}  // namespace
