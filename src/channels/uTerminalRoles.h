// What the channel store needs of the floors above it. GUI thread, unless an operation says more.
#pragma once

#include <string_view>

#include "common/uHook.h"

// Reads a channel, or sends on one. It is called in the delivering thread, under the channel lock.
class TSubscriber {
 public:
  virtual ~TSubscriber() = default;
  virtual void Calculate() = 0;      // one of its channels has a new number
  virtual void DeliverString() = 0;  // one of its channels has a new text
};

enum class TConnectState { Disconnected, Connecting, Connected };

class TStatusDisplay {
 public:
  virtual ~TStatusDisplay() = default;
  virtual void ShowStatus(TConnectState) {}
  virtual void ShowHeartbeat(bool /*lit*/) {}
  virtual void ShowConnectFailure() {}
};

// The elements of all sheets.
class TElementRunner {
 public:
  virtual ~TElementRunner() = default;
  virtual void HideCompileStateAll() {}
  virtual void StreamStartAll() {}
  virtual void StreamStopAll() {}
  virtual void RefreshDirtyElements() {}
};

// Takes what arrives on channel 0.
class TConsoleSink {
 public:
  virtual ~TConsoleSink() = default;
  // Any thread. The text begins with the frame's type letter. False if nobody listens.
  virtual bool AddString(std::string_view) { return false; }
  virtual void Start() {}
  virtual void Stop() {}
  virtual void Update() {}
};

// Shows the traffic of the monitored interface. The Add operations come from the interfaces'
// threads.
class TTrafficMonitor {
 public:
  virtual ~TTrafficMonitor() = default;
  virtual void AddBytes(std::string_view) {}
  virtual void AddPacketEnd() {}
  virtual void AddStopMark() {}
  virtual void AddCommand(std::string_view /*quotedFrame*/, bool /*accepted*/) {}
  virtual void AddSent(std::string_view /*quotedFrame*/) {}
  virtual void Update() {}
};

inline THook<TStatusDisplay> StatusDisplay;
inline THook<TElementRunner> ElementRunner;
inline THook<TConsoleSink> ConsoleSink;
inline THook<TTrafficMonitor> TrafficMonitor;
