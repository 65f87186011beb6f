#include "channels/webview/uHTTPServer.h"

#include <QString>

#include <array>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr std::size_t kReadSize = 4096;

// One connection, in its own thread.
class THttpClientServeThread {
 public:
  THttpClientServeThread(TTcpSocket& socket, const THttpSettings& settings, const TStopSignal& stop)
      : socket_(socket), settings_(settings), stop_(stop) {}

  void Run() {
    while (!stop_.IsRaised()) {
      const THttpParse parse = ReadRequest();
      if (parse.state != THttpParseState::Complete || stop_.IsRaised()) return;
      const std::string reply = FormatHttpReply(parse.request, settings_.handler(parse.request));
      if (!socket_.Send(reply, stop_, settings_.readTimeout) || parse.request.close) return;
      input_.erase(0, parse.length);
    }
  }

 private:
  THttpParse ReadRequest() {
    std::optional<std::size_t> understood;
    while (true) {
      THttpParse parse = ParseHttpRequest(input_);
      if (parse.state == THttpParseState::Complete || parse.state == THttpParseState::Invalid) {
        return parse;
      }
      // Only a whole line earns more time, so that a trickle cannot hold the connection for ever.
      if (std::exchange(understood, parse.length) != parse.length) {
        deadline_ = steady_clock::now() + settings_.readTimeout;
      }
      if (ReadMore()) continue;
      if (parse.state != THttpParseState::NeedsHeaders) return parse;
      // The request goes on with the headers that have arrived.
      input_.resize(parse.length);
      input_ += kHttpLineEnd;
    }
  }

  bool ReadMore() {
    const auto timeLeft = std::chrono::ceil<milliseconds>(deadline_ - steady_clock::now());
    if (timeLeft.count() <= 0) return false;
    std::array<char, kReadSize> buffer;
    const std::string_view bytes = socket_.Receive(buffer, stop_, timeLeft).value_or("");
    input_ += bytes;
    return !bytes.empty();
  }

  TTcpSocket& socket_;
  const THttpSettings& settings_;
  const TStopSignal& stop_;
  std::string input_;
  steady_clock::time_point deadline_;
};

}  // namespace

THttpReply DefaultHandler(const THttpRequest& request) {
  if (request.method != "GET") return {.status = 504};
  const std::string path = QString::fromUtf8(request.path).toHtmlEscaped().toStdString();
  return {.status = 200,
          .headers = {"Content-type: Text/Html"},
          .body = "<html>\n<head></head>\n<body>\nRequest Uri: " + path +
                  "\n<br>\nHTTP server not fully configured!\n</body>\n</html>\n"};
}

void THttpServer::Run(const TStopSignal& stop) {
  while (!stop.IsRaised()) {
    if (std::optional<TTcpSocket> socket = listener_.Accept(stop)) OnNewClient(std::move(*socket));
  }
}

void THttpServer::OnNewClient(TTcpSocket socket) {
  clients_.remove_if([](const TClientThreadData& client) { return client.ended.load(); });
  if (clients_.size() == kMaxConnections) return;

  TClientThreadData& client = clients_.emplace_back();
  client.socket = std::move(socket);
  const bool started = client.thread.Start([this, &client](const TStopSignal& stop) {
    THttpClientServeThread(*client.socket, settings_, stop).Run();
    // In this order, a peer that sees its connection end finds the place free.
    client.ended = true;
    client.socket.reset();
  });
  if (!started) clients_.pop_back();
}
