/*
 * Drives a URL port against an HTTP server that the test plays by hand on a loopback socket.
 * Connect() answers the opening GET. After that the values sent through the terminal arrive as
 * POSTs, one connection to a frame, and ExpectPost() takes them in order. Frames found in the
 * replies come back through the port to the input on #7. Since replies are written by hand, a test
 * can cut one off, overfill it or leave it out.
 */
#include <future>

#include "channels/ports/uURLPort.h"
#include "support/uEngineTest.h"
#include "support/uLoopback.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// head may carry more header lines after the status, as the redirect below does, because
// Content-Length starts a line of its own.
std::string Reply(const std::string& body, const std::string& head = "200 OK") {
  return "HTTP/1.1 " + head + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         body;
}

class URLPort : public TEngineTest {
 protected:
  URLPort() {
    server.Listen();
    port.SetUrl(url);
  }

  // Answers the opening request, and gives it.
  std::string Connect(const std::string& reply = Reply("")) {
    // The terminal counts as connected only after this answer, and Connect() below occupies the
    // test's thread, so a second thread has to give it.
    auto request = std::async(std::launch::async, [&] {
      TPeer caller = server.Accept();
      const std::string head = caller.ReadUntil("\r\n\r\n");
      caller.Write(reply);
      return head;
    });
    terminal.Connect();
    EXPECT_TRUE(terminal.Connected());
    return request.get();
  }

  // The connection of the next request, which must carry this frame.
  TPeer ExpectPost(const std::string& frame) {
    TPeer caller = server.Accept();
    const std::string head = caller.ReadUntil("\r\n\r\n");
    EXPECT_THAT(head, StartsWith("POST /panel "));
    EXPECT_THAT(head, HasSubstr("Content-Type: text/html\r\n"));
    EXPECT_EQ(caller.ReadUntil(";"), frame);
    return caller;
  }

  TLoopbackPort server;
  // Built from server, so it must stay declared after it.
  const std::string url = "http://" + kLoopback + ':' + server.Number() + "/panel";
  TURLPort& port = TKMPort::CreatePort<TURLPort>();
  const TProbeInput& input = Input("#7");
};

TEST_F(URLPort, PostsEachFrameAndTakesTheBeginningOfTheReply) {
  port.SetUrl(" \t" + url + "\n");
  port.SetFilterActive(true);
  port.SetFilterMin(100);
  const std::string opening = Connect(Reply("#7F9;", "404 Not Found"));
  EXPECT_THAT(opening, StartsWith("GET /panel "));
  EXPECT_THAT(opening, Not(HasSubstr("Authorization")));
  EXPECT_EQ(port.GetDescription(), "URL " + url);

  for (const int channel : {60, 1, 2, 3}) terminal.SendFloat(channel, 0);
  // An error status does not matter, the frames count. The last #7F9 lacks its semicolon, and the
  // next reply begins with one, so a 9 would be received if the remainder were carried over.
  ExpectPost("#1F0;").Write(Reply("#7F1;#61F1;#7F2;#7F9", "500 Oops"));
  // The end of #7F3; is byte 1 + 246 + 5 = 252 and is still read, while #7F9; ends at byte 257 and
  // is dropped.
  ExpectPost("#2F0;").Write(Reply(';' + std::string(246, ' ') + "#7F3;#7F9;"));
  // Neither the rest of a long reply is waited for, nor kept.
  TPeer endless = ExpectPost("#3F0;");
  endless.Write("HTTP/1.1 200 OK\r\n\r\n#7F");
  endless.Write("4;" + std::string(300, ' '));
  ASSERT_TRUE(input.WaitFor("4"));
  EXPECT_THAT(input.Received(), ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(terminal.Channel(61).value, 0);
}

TEST_F(URLPort, AuthenticatesAndFollowsNeitherRedirectNorProxy) {
  port.SetUserName("me");
  port.SetPassword("secret");
  // Does not listen, so a request that followed the redirect or the proxy would miss the server
  // and fail the test.
  const TLoopbackPort elsewhere;
  const std::string other = "http://" + kLoopback + ':' + elsewhere.Number();
  ::setenv("http_proxy", other.c_str(), 1);
  ::unsetenv("no_proxy");
  ::unsetenv("NO_PROXY");
  EXPECT_THAT(Connect(Reply("", "302 Found\r\nLocation: " + other)),
              HasSubstr("Authorization: Basic bWU6c2VjcmV0\r\n"));
}

TEST_F(URLPort, AFailedRequestLosesItsFrameAndIsNotRepeated) {
  port.SetTimeout(1000);
  Connect();
  // The four requests end in different ways: answered on a connection left open, hung up, timed
  // out, and taken. A repeated frame would turn up in place of the next one expected.
  for (const int channel : {1, 2, 3, 4}) terminal.SendFloat(channel, 0);
  TPeer keptOpen = ExpectPost("#1F0;");
  keptOpen.Write(Reply(""));
  ExpectPost("#2F0;").HangUp();
  const TPeer silent = ExpectPost("#3F0;");
  ExpectPost("#4F0;");
  EXPECT_TRUE(terminal.Connected());
}

TEST_F(URLPort, ASilentServerOverflowsTheQueueAndDoesNotHoldUpDisconnect) {
  port.SetTimeout(INT_MAX);
  auto& other = TKMPort::CreatePort<TProbePort>();
  Connect();
  terminal.SendFloat(1, 0);
  const TPeer silent = ExpectPost("#1F0;");
  // With this timeout the unanswered request does not end by itself, so 100 frames pile up behind
  // it until the loss lights.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 50; ++i) terminal.SendFloat(2, 0);
    other.TakeSent();
  }
  EXPECT_TRUE(losses.IsLit(TLoss::Send));
  terminal.Disconnect();

  Connect();
  // The first POST after reconnecting is this one, so the frames queued for channel 2 went with
  // the old connection.
  terminal.SendFloat(3, 0);
  ExpectPost("#3F0;");
}

TEST_F(URLPort, OpensOnlyPlainHttpThatAnswers) {
  const std::string address = kLoopback + ':' + server.Number();
  for (const std::string& bad : std::initializer_list<std::string>{
           " ", "file:///dev/null", "https://" + address, "ftp://" + address}) {
    port.SetUrl(bad);
    terminal.Connect();
    EXPECT_FALSE(terminal.Connected()) << bad;
  }
  EXPECT_FALSE(server.HasCaller());

  // Without a scheme the address is called as HTTP, but nobody accepts and answers here, so the
  // port must not count as open.
  port.SetUrl(address);
  terminal.Connect();
  EXPECT_FALSE(terminal.Connected());
  EXPECT_TRUE(server.HasCaller());
}

}  // namespace
