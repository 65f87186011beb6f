#include "channels/webview/uHTTPMessage.h"

#include <QDateTime>
#include <QLocale>

#include <charconv>
#include <optional>

#include "common/uStringScan.h"

namespace {

using TState = THttpParseState;

std::string_view TakeWord(std::string_view& line) {
  line = SkipBlanks(line);
  const std::string_view word = line.substr(0, line.find(' '));
  line.remove_prefix(word.size());
  return TrimRight(word);
}

// Gives nothing while the next line is incomplete, or if it is too long.
std::optional<std::string_view> NextLine(std::string_view bytes, THttpParse& parse) {
  constexpr std::size_t kRoom = kMaxHttpLine + kHttpLineEnd.size();
  const std::string_view rest = bytes.substr(parse.length, kRoom);
  const std::size_t end = rest.find(kHttpLineEnd);
  if (end == std::string_view::npos) {
    if (rest.size() == kRoom) parse.state = TState::Invalid;
    return std::nullopt;
  }
  parse.length += end + kHttpLineEnd.size();
  return rest.substr(0, end);
}

// The number behind the first blank. What is no number announces no body.
std::size_t BodySize(std::string_view header) {
  TakeWord(header);
  const std::string_view number = TrimRight(SkipBlanks(header));
  if (RunOf(number, kDigits) != number) return 0;
  std::size_t size = 0;
  const std::errc error = std::from_chars(number.data(), number.data() + number.size(), size).ec;
  return error == std::errc::result_out_of_range ? SIZE_MAX : size;
}

TState ReadRequestLine(std::string_view line, THttpRequest& request) {
  request.method = TakeWord(line);
  request.path = TakeWord(line);
  request.protocol = TakeWord(line);
  if (request.method.empty() || request.path.empty()) return TState::Invalid;
  if (request.protocol.empty()) return TState::NeedsBody;
  request.close = !request.protocol.starts_with("HTTP/1.1");
  return request.protocol.starts_with("HTTP/") ? TState::NeedsHeaders : TState::Invalid;
}

TState ReadHeader(std::string_view line, THttpRequest& request, std::size_t& bodySize) {
  if (line.empty()) return TState::NeedsBody;
  if (MatchAtCI(line, "content-length:")) bodySize = BodySize(line);
  if (MatchAtCI(line, "connection: close")) request.close = true;
  if (request.headers.size() == kMaxHttpHeaders || bodySize > kMaxHttpBody) return TState::Invalid;
  request.headers.push_back(line);
  return TState::NeedsHeaders;
}

std::string Now() {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  return QLocale::c().toString(now, u"ddd, dd MMM yyyy HH:mm:ss 'GMT'").toStdString();
}

}  // namespace

THttpParse ParseHttpRequest(std::string_view bytes) {
  THttpParse parse;
  std::size_t bodySize = 0;
  while (parse.state == TState::NeedsRequestLine || parse.state == TState::NeedsHeaders) {
    const std::optional<std::string_view> line = NextLine(bytes, parse);
    if (!line) return parse;
    parse.state = parse.state == TState::NeedsRequestLine
                      ? ReadRequestLine(*line, parse.request)
                      : ReadHeader(*line, parse.request, bodySize);
  }
  if (parse.state == TState::NeedsBody && bytes.size() - parse.length >= bodySize) {
    parse.request.body = bytes.substr(parse.length, bodySize);
    parse.length += bodySize;
    parse.state = TState::Complete;
  }
  return parse;
}

std::string FormatHttpReply(const THttpRequest& request, const THttpReply& reply) {
  std::string bytes;
  const auto addLine = [&bytes](std::string_view line) { bytes.append(line).append(kHttpLineEnd); };
  addLine(std::string(request.protocol) + ' ' + std::to_string(reply.status));
  if (!request.protocol.empty()) {
    for (const std::string& header : reply.headers) addLine(header);
    addLine("Content-length: " + std::to_string(reply.body.size()));
    if (request.close) addLine("Connection: close");
    addLine("Date: " + Now());
    addLine("Server: Kelmora Web Visualisation HTTP Server");
    addLine("");
  }
  // A client would take the body of this reply for the start of the next.
  if (request.method != "HEAD") bytes += reply.body;
  return bytes;
}
