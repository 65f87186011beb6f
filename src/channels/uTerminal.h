// The channel store: it takes received frames into the channels, delivers their values to the
// subscribers, queues frames for sending, and connects and disconnects the whole system.
// Receiving and sending are for any thread; all else belongs to the GUI thread.
#pragma once

#include <QTimer>

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "channels/uBuffer.h"
#include "channels/uFrame.h"
#include "channels/uTerminalRoles.h"
#include "common/uLists.h"
#include "common/uProperty.h"
#include "common/uSingleton.h"
#include "platform/uThread.h"

class TKMPort;

struct TKanal {
  double value = 0;
  std::string text;
  std::string comment;
  TPtrList<TSubscriber> inputs;
  TPtrList<TSubscriber> outputs;
};

// As a persistent object it stands for the channel comments.
class TTerminal final : public TSingleton<TTerminal>, public TPersistent {
 public:
  TTerminal();
  ~TTerminal() override;

  // Guards the channels' values, texts and subscribers, and with them every formula evaluation.
  // It is recursive, since a subscriber may send. Never wait for the GUI thread while holding it.
  [[nodiscard]] std::unique_lock<std::recursive_mutex> LockChannels() {
    return std::unique_lock(channelLock_);
  }
  const TKanal& Channel(int channel) const { return channels_[channel]; }
  // The channel whose delivery is in progress, for the subscriber that is being called.
  int CurrentChannel() const { return currentChannel_; }

  // True if the frame was stored, and reached a subscriber unless it was not to be forwarded.
  // Without a port no channel filter applies.
  bool Receive(std::string_view text, const TKMPort* port, bool forward);

  // These queue a frame and deliver its value to the local subscribers at once. They do nothing
  // while disconnected. True if a connected interface takes the channel.
  bool SendFloat(int channel, double value);
  bool SendFloatText(int channel, std::string_view number);
  bool SendString(int channel, std::string_view text);
  // Only queues, and takes the frame as it is.
  bool Send(int channel, std::string frame);

  void Recalculate(TSubscriber& subscriber);

  void AddInputSubscriber(int channel, TSubscriber& subscriber);
  void AddOutputSubscriber(int channel, TSubscriber& subscriber);
  void RemoveSubscriber(int channel, TSubscriber& subscriber);

  void ResetValues();
  void SetComment(int channel, std::string_view comment) { channels_[channel].comment = comment; }
  void ClearComments();
  static const TFLSet& CommentSection();
  const TFLSet& FileSet() const override { return CommentSection(); }

  void Connect();
  void Disconnect();
  bool Connected() const { return connected_; }

  // Shows the new values and the losses. While connected a timer calls it.
  void SlowTimerTick();

 private:
  struct TQueuedFrame {
    int channel;
    std::string text;
  };

  bool StoreNumber(int channel, double value, bool forward);
  bool StoreText(int channel, std::string_view text, bool forward);
  bool Notify(int channel, void (TSubscriber::*deliver)());

  void StartRun();
  void StopRun();
  void FastTimerTick();
  void Transmit(const TStopSignal& stop);

  std::recursive_mutex channelLock_;
  std::array<TKanal, kChannelCount> channels_;
  int currentChannel_ = 0;

  std::atomic<bool> connected_ = false;
  bool heartbeat_ = false;
  QTimer slowTimer_;
  QTimer fastTimer_;
  TExtendBuffer<TQueuedFrame> sendQueue_;
  TStopSignal framesQueued_;  // stops the transmit thread's sleep
  TThread transmitThread_;
};

inline TTerminal& Terminal() { return TTerminal::Instance(); }
