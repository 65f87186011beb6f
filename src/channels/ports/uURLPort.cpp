/*
 * Queues outgoing frames and posts them one by one from the receive thread, which also takes the
 * frames out of each reply. Send therefore only fills the queue, while Execute swaps it out, posts
 * and sleeps in turn. A failed post is passed over, and Execute returns only once stopped, so
 * after opening this interface never counts as lost.
 */
#include "channels/ports/uURLPort.h"

#include "common/uStringScan.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kOpeningTimeout = 1000ms;
constexpr auto kShortestTimeout = 100ms;
constexpr auto kQueueCycle = 10ms;
constexpr std::size_t kReplyLimit = 256;

}  // namespace

const TFLSet& TURLPort::Kind() {
  using T = TURLPort;
  static const TFLSet set = PortSection<T>("KMURLPORT")
                                .Text("url", &T::GetUrl, &T::SetUrl)
                                .Integer("timeout", &T::GetTimeout, &T::SetTimeout)
                                .Text("username", &T::GetUserName, &T::SetUserName)
                                .Text("passwort", &T::GetPassword, &T::SetPassword)
                                .With(kFilterKeys);
  return set;
}

bool TURLPort::Prepare() {
  // The trimmed text replaces the setting itself. If nothing is left, Connect gives up before Open
  // and the light keeps its state.
  target_.url = std::string(TrimLeft(TrimRight(target_.url)));
  return !target_.url.empty();
}

bool TURLPort::Open() {
  http_.emplace(target_, kReplyLimit);
  // This runs in the GUI thread with a signal that nobody raises, so only the timeout bounds the
  // wait.
  if (!http_->Get(kOpeningTimeout, TStopSignal())) http_.reset();
  return http_.has_value();
}

void TURLPort::Close() {
  http_.reset();
  // Frames still waiting must not be posted after the next Open.
  queue_.Clear();
}

void TURLPort::Execute(const TStopSignal& stop) {
  // A setting of 0 or 50 gives 100 ms; 60000 stays as it is.
  const auto timeout = std::max(std::chrono::milliseconds(timeout_), kShortestTimeout);
  while (!stop.IsRaised()) {
    const std::span<const std::string> batch = queue_.Swap();
    for (const std::string& frame : batch) {
      if (const auto reply = http_->Post(frame, timeout, stop)) ReceiveDatagram(*reply);
      // The rest of the batch is dropped, so that Disconnect need not wait for up to 99 requests.
      if (stop.IsRaised()) break;
    }
    if (batch.empty()) {
      stop.Sleep(kQueueCycle);
    } else {
      MarkPacketEnd();
    }
  }
}
