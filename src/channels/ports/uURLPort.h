// The interface that posts each frame to a URL, and receives the frames in the replies.
#pragma once

#include "channels/uBuffer.h"
#include "channels/uKMPorts.h"
#include "platform/uHttpClient.h"

// Couples a bounded queue to an HTTP client so that slow requests don't hold up the transmit
// thread. Send puts a frame into the queue and returns; Execute, in the receive thread, posts it
// later and reads the reply. The client exists only between a successful Open and Close.
class TURLPort final : public TKMPort {
 public:
  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }
  std::string GetDescription() const override { return "URL " + target_.url; }

  const std::string& GetUrl() const { return target_.url; }
  void SetUrl(const std::string& url) { target_.url = url; }
  // For one request, in milliseconds.
  int GetTimeout() const { return timeout_; }
  void SetTimeout(int timeout) { timeout_ = timeout; }
  const std::string& GetUserName() const { return target_.userName; }
  void SetUserName(const std::string& name) { target_.userName = name; }
  const std::string& GetPassword() const { return target_.password; }
  void SetPassword(const std::string& password) { target_.password = password; }

 private:
  static constexpr std::size_t kQueueCapacity = 100;

  bool Prepare() override;
  bool Open() override;
  void Close() override;
  void Execute(const TStopSignal& stop) override;
  // The caller holds the send mutex here, so this must stay short. A frame that doesn't fit is
  // dropped and sets the send loss flag.
  void Send(std::string_view frame, const TStopSignal&) override { queue_.Put(std::string(frame)); }

  THttpTarget target_;
  int timeout_ = 60000;
  std::optional<THttpClient> http_;
  // Takes at most 99 frames between two swaps, one less than the capacity.
  TFixedBuffer<std::string> queue_{kQueueCapacity, TLoss::Send};
};
