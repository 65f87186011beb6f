// What a browser sends to the web view: parsed request by request, and answered.
#include "channels/webview/uHTTPServer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  while (true) {
    const THttpParse parse = ParseHttpRequest(bytes);
    if (parse.length > bytes.size()) std::abort();
    if (parse.state != THttpParseState::Complete) return 0;

    const THttpReply reply = DefaultHandler(parse.request);
    if (parse.length == 0 || reply.body.find("<script") != std::string::npos) std::abort();
    FormatHttpReply(parse.request, reply);
    bytes.remove_prefix(parse.length);
  }
}
