/*
 * Checks the request parser on plain byte strings, then a running server over loopback
 * connections. Start() puts the server on its own thread and must come before Ask(), which
 * connects and writes raw bytes. The tests read up to a known mark, or to the end, which comes
 * only when the server closes the connection. Where a time-out is not the subject it is one hour,
 * so that it cannot end a wait by chance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "channels/webview/uHTTPServer.h"
#include "support/uLoopback.h"

namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

std::string Headers(std::size_t count) {
  std::string lines;
  while (count--) lines += "A: b\r\n";
  return lines;
}

TEST(HttpRequest, IsReadWithinItsLimits) {
  using enum THttpParseState;
  const std::string get = "GET / HTTP/1.1\r\n";
  // The limit counts the characters before the line end: this many x pass, one more is refused.
  const std::string longest(kMaxHttpLine, 'x');
  // Limits are enforced as soon as they are passed, without waiting for the rest: a line that is
  // too long fails before its line feed, and a header too many before the empty line.
  const struct {
    const char* what;
    std::string bytes;
    // The state after the last byte given. A Content-Length of 5x or -5 counts as no body, so the
    // empty line completes the request, whereas a number above 65536 makes it invalid.
    THttpParseState state;
  } kCases[] = {
      {"half a line end", "GET / HTTP/1.1\r", NeedsRequestLine},
      {"no protocol, so no headers", "GET /x\r\n", Complete},
      {"an empty line", "\r\n", Invalid},
      {"no path", "GET \r\n", Invalid},
      {"another protocol", "GET / FTP/1.0\r\n", Invalid},
      {"the longest line", get + longest + "\r\n", NeedsHeaders},
      {"a longer one, before it ends", get + longest + "x\r", Invalid},
      {"the most headers", get + Headers(kMaxHttpHeaders) + "\r\n", Complete},
      {"one more", get + Headers(kMaxHttpHeaders + 1), Invalid},
      {"the largest body", get + "content-LENGTH: 65536\r\n\r\nab", NeedsBody},
      {"a larger one", get + "Content-Length: 65537\r\n", Invalid},
      {"a size beyond any integer", get + "Content-Length: 99999999999999999999999\r\n", Invalid},
      {"a size that is no number", get + "Content-Length: 5x\r\n\r\n", Complete},
      {"a negative size", get + "Content-Length: -5\r\n\r\n", Complete},
  };
  for (const auto& c : kCases) EXPECT_EQ(ParseHttpRequest(c.bytes).state, c.state) << c.what;
}

class HttpServer : public testing::Test {
 protected:
  // Shows what the server has parsed as path, header count and body, such as "/a 1 xyz.". The full
  // stop gives ReadUntil() an end to wait for.
  static THttpReply Echo(const THttpRequest& request) {
    return {.status = 200,
            .body = std::string(request.path) + ' ' + std::to_string(request.headers.size()) + ' ' +
                    std::string(request.body) + '.'};
  }

  void Start(THttpSettings settings) {
    // The socket listens before the thread starts, so a browser may connect as soon as Start()
    // returns.
    server_.emplace(TTcpListener::Listen({kLoopback, port.Number()}).value(), std::move(settings));
    ASSERT_TRUE(thread_.Start([this](const TStopSignal& stop) { server_->Run(stop); }));
  }

  TPeer Ask(std::string_view request) {
    TPeer browser = port.Connect();
    browser.Write(request);
    return browser;
  }

  TLoopbackPort port;

 private:
  std::optional<THttpServer> server_;
  // Declared after server_, so it is destroyed first, while the server that its function uses
  // still exists.
  TThread thread_;
};

TEST_F(HttpServer, AnswersInTheFormOfTheRequest) {
  // An untouched THttpReply means 404 with an empty body.
  Start({.handler = [](const THttpRequest&) { return THttpReply(); }, .readTimeout = 1h});
  EXPECT_THAT(Ask("GET / HTTP/1.0\r\nA: b\r\n\r\n").ReadToEnd(),
              MatchesRegex("HTTP/1.0 404\r\nContent-length: 0\r\nConnection: close\r\n"
                           "Date: ..., [0-9]{2} ... [0-9]{4} [0-9:]{8} GMT\r\n"
                           "Server: Kelmora Web Visualisation HTTP Server\r\n\r\n"));
  // A request without a protocol gets a bare status line without version or headers, and the
  // connection stays open for the next. The invalid third one ends it unanswered.
  EXPECT_EQ(Ask("GET /x\r\nGET /y\r\nGET / FTP/1.0\r\n").ReadToEnd(), " 404\r\n 404\r\n");
}

TEST_F(HttpServer, KeepsTheConnectionUntilItIsToldToClose) {
  Start({.handler = Echo, .readTimeout = 1h});
  // The second request follows the body of the first directly, and its closing empty line is split
  // between two writes, so the server has to keep leftover bytes and wait for more.
  TPeer browser = Ask("POST  /a  HTTP/1.1\r\nContent-Length: 3\r\n\r\nxyzHEAD /b HTTP/1.1\r\n\r");
  EXPECT_THAT(browser.ReadUntil("xyz."), EndsWith("\r\n\r\n/a 1 xyz."));
  browser.Write("\nGET /c HTTP/1.1\r\nconnection: Close\r\n\r\n");
  // HEAD announces the length of "/b 0 .", six bytes, but sends no body: the next bytes read are
  // already the reply to /c.
  EXPECT_THAT(browser.ReadUntil("\r\n\r\n"), HasSubstr("Content-length: 6\r\nDate"));
  EXPECT_THAT(browser.ReadToEnd(), AllOf(StartsWith("HTTP/1.1 200\r\n"), EndsWith("/c 1 .")));
}

TEST_F(HttpServer, ATimeOutEndsTheHeadersAndAnyOtherWaitForGood) {
  Start({.handler = Echo, .readTimeout = 500ms});
  TPeer inHeaders = Ask("GET /a HTTP/1.1\r\nA: b\r\nC: ");
  TPeer inBody = Ask("POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nx");
  // The header cut off by the time-out is dropped and the request is served with the one that was
  // complete. An incomplete body gets no reply at all.
  EXPECT_THAT(inHeaders.ReadToEnd(), EndsWith("/a 1 ."));
  EXPECT_EQ(inBody.ReadToEnd(), "");
}

TEST_F(HttpServer, TheDefaultHandlerEscapesThePath) {
  Start({});
  // The default page prints the path back as HTML, so its special characters must arrive as
  // entities.
  EXPECT_THAT(Ask("GET /<b>& HTTP/1.0\r\n\r\n").ReadToEnd(),
              HasSubstr("Request Uri: /&lt;b&gt;&amp;\n"));
  EXPECT_THAT(Ask("PUT / HTTP/1.0\r\n\r\n").ReadToEnd(), StartsWith("HTTP/1.0 504\r\n"));
}

TEST_F(HttpServer, ServesOnlySoManyAtOnceAndStopsWhileTheyIdle) {
  Start({.handler = Echo, .readTimeout = 1h});
  std::vector<TPeer> idle;
  while (idle.size() < THttpServer::kMaxConnections) {
    // Reading the reply makes sure that this connection has been taken on before the next one is
    // opened.
    idle.emplace_back(Ask("GET /\r\n")).ReadUntil(".");
  }
  EXPECT_EQ(port.Connect().ReadToEnd(), "");

  // An empty line is an invalid request, so the server closes this connection, and its place can
  // go to the next caller.
  idle.front().Write("\r\n");
  idle.front().ReadToEnd();
  EXPECT_EQ(Ask("GET /\r\n").ReadUntil("."), " 200\r\n/ 0 .");
}

}  // namespace
