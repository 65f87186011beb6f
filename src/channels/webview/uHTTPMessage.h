// HTTP/1.x requests from bytes, and replies to bytes. Pure functions, for any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMaxHttpLine = 8 * 1024;
inline constexpr std::size_t kMaxHttpHeaders = 100;
inline constexpr std::size_t kMaxHttpBody = 64 * 1024;
inline constexpr std::string_view kHttpLineEnd = "\r\n";

// Refers to the bytes that it was parsed from.
struct THttpRequest {
  std::string_view method;
  std::string_view path;
  std::string_view protocol;  // without one, neither the request nor its reply has headers
  std::vector<std::string_view> headers;
  std::string_view body;
  bool close = false;  // the connection ends with the reply
};

struct THttpReply {
  int status = 404;
  std::vector<std::string> headers = {};
  std::string body = {};
};

enum class THttpParseState { NeedsRequestLine, NeedsHeaders, NeedsBody, Complete, Invalid };

struct THttpParse {
  THttpParseState state = THttpParseState::NeedsRequestLine;
  std::size_t length = 0;  // of the whole lines read so far, or of the complete request
  THttpRequest request;
};

// Reads the request that `bytes` begin with. What exceeds a limit is invalid as soon as that shows.
THttpParse ParseHttpRequest(std::string_view bytes);

// Adds the server's own headers.
std::string FormatHttpReply(const THttpRequest& request, const THttpReply& reply);
