#include "platform/uHttpClient.h"

#include <curl/curl.h>

#include <climits>

namespace {

template <class T>
using TOwned = std::unique_ptr<T, void (*)(T*)>;

struct TReply {
  std::size_t limit;
  std::string body = {};

  bool IsFull() const { return body.size() == limit; }
};

std::shared_ptr<CURLM> NewMultiHandle() {
  // Not at start-up: most panels never make a request.
  static const CURLcode initialised = ::curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialised != CURLE_OK) return nullptr;
  return {::curl_multi_init(), ::curl_multi_cleanup};
}

TOwned<curl_slist> HeaderList(std::initializer_list<const char*> lines) {
  curl_slist* list = nullptr;
  for (const char* line : lines) list = ::curl_slist_append(list, line);
  return {list, ::curl_slist_free_all};
}

// Taking less than was offered ends the transfer.
std::size_t TakeReplyBytes(char* bytes, std::size_t, std::size_t count, void* context) {
  TReply& reply = *static_cast<TReply*>(context);
  reply.body.append(bytes, std::min(count, reply.limit - reply.body.size()));
  return reply.IsFull() ? 0 : count;
}

bool Aim(CURL* request, const THttpTarget& target) {
  ::curl_easy_setopt(request, CURLOPT_DEFAULT_PROTOCOL, "http");
  ::curl_easy_setopt(request, CURLOPT_PROXY, "");
  ::curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // libcurl silently repeats a request that fails on a connection it has used before.
  ::curl_easy_setopt(request, CURLOPT_FORBID_REUSE, 1L);
  // Otherwise giving up would wait for the name server.
  ::curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  if (!target.userName.empty()) {
    ::curl_easy_setopt(request, CURLOPT_USERNAME, target.userName.c_str());
    ::curl_easy_setopt(request, CURLOPT_PASSWORD, target.password.c_str());
  }
  return ::curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
         ::curl_easy_setopt(request, CURLOPT_URL, target.url.c_str()) == CURLE_OK;
}

// True if the transfer ran to its end.
bool Perform(CURLM* multi, CURL* request, const TStopSignal& stop) {
  ::curl_multi_add_handle(multi, request);
  curl_waitfd stopEvent{stop.Descriptor(), CURL_WAIT_POLLIN, 0};
  int running = 0;
  while (!stop.IsRaised() && ::curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
    if (::curl_multi_poll(multi, &stopEvent, 1, INT_MAX, nullptr) != CURLM_OK) break;
  }
  int further = 0;
  const CURLMsg* const outcome = ::curl_multi_info_read(multi, &further);
  const bool complete = outcome && outcome->data.result == CURLE_OK;
  ::curl_multi_remove_handle(multi, request);
  return complete;
}

}  // namespace

THttpClient::THttpClient(THttpTarget target, std::size_t replyLimit)
    : target_(std::move(target)), replyLimit_(replyLimit), multi_(NewMultiHandle()) {}

std::optional<std::string> THttpClient::Request(std::optional<std::string_view> body,
                                                std::chrono::milliseconds timeout,
                                                const TStopSignal& stop) {
  if (!multi_) return std::nullopt;
  TReply reply{replyLimit_};
  const auto headers = HeaderList({"Content-Type: text/html", "Connection: close", "Expect:"});
  const TOwned<CURL> request(::curl_easy_init(), ::curl_easy_cleanup);
  if (!request || !Aim(request.get(), target_)) return std::nullopt;

  ::curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  ::curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, TakeReplyBytes);
  ::curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &reply);
  if (body) {
    ::curl_easy_setopt(request.get(), CURLOPT_HTTPHEADER, headers.get());
    ::curl_easy_setopt(request.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    ::curl_easy_setopt(request.get(), CURLOPT_POSTFIELDS, body->empty() ? "" : body->data());
  }
  if (!Perform(multi_.get(), request.get(), stop) && !reply.IsFull()) return std::nullopt;
  return std::move(reply.body);
}
