// Plain HTTP requests, one at a time, on libcurl: no other scheme, no redirect, no proxy, and no
// second attempt. Any thread, but only one at a time.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/uThread.h"

struct THttpTarget {
  std::string url;
  std::string userName;  // empty for no authentication
  std::string password;
};

class THttpClient {
 public:
  // A request ends as soon as `replyLimit` bytes of its reply's body are there.
  THttpClient(THttpTarget target, std::size_t replyLimit);

  // These give the body of the reply, whatever its status. They give nothing if there was no reply
  // within `timeout`, or once `stop` is raised.
  std::optional<std::string> Get(std::chrono::milliseconds timeout, const TStopSignal& stop) {
    return Request(std::nullopt, timeout, stop);
  }
  std::optional<std::string> Post(std::string_view body, std::chrono::milliseconds timeout,
                                  const TStopSignal& stop) {
    return Request(body, timeout, stop);
  }

 private:
  std::optional<std::string> Request(std::optional<std::string_view> body,
                                     std::chrono::milliseconds timeout, const TStopSignal& stop);

  const THttpTarget target_;
  const std::size_t replyLimit_;
  const std::shared_ptr<void> multi_;  // remembers the addresses of host names between requests
};
