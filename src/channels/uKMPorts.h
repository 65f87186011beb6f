// The base of all interfaces, and the list of those that the project has. GUI thread, unless an
// operation says more. The list and the settings change only while the system is disconnected.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "channels/uFrame.h"
#include "channels/uFramer.h"
#include "common/uFileSet.h"
#include "common/uHook.h"
#include "platform/uThread.h"

class TKMPort;

// Keeps a box for each interface.
class TPortObserver {
 public:
  virtual ~TPortObserver() = default;
  virtual void PortAdded(TKMPort&) {}
  virtual void PortRemoving(TKMPort&) {}
  virtual void PortDisabledChanged(TKMPort&) {}
  virtual void SetLED(TKMPort&, bool /*connected*/) {}
  virtual void HideLED(TKMPort&) {}
};

inline THook<TPortObserver> PortObserver;

class TKMPort : public TPersistent {
 public:
  using TList = std::vector<std::unique_ptr<TKMPort>>;

  static const TList& PortList() { return portList_; }

  // Appends a new interface with default settings to the list.
  template <class Kind>
  static Kind& CreatePort() {
    return static_cast<Kind&>(Append(std::make_unique<Kind>()));
  }
  static void Free(TKMPort& port);
  static void FreeAll();

  // True if an enabled interface opened, or none is enabled.
  static bool ConnectAll();
  static void DisconnectAll();
  static void StartAll();
  // Disconnects the interfaces that have lost their connection. True if there was one.
  static bool CheckLostAll();
  static bool AnyConnected();
  // Opens and closes every enabled interface, which leaves its light green or red.
  static void TestAll();
  static void HideAllLEDs();
  // Counts from 1; 0 selects none.
  static void SelectMonitor(int number);
  // Any thread.
  static bool HasTarget(int channel);
  // Transmit thread.
  static void SendAll(int channel, std::string_view frame);

  virtual std::string GetDescription() const = 0;
  bool Connected() const { return connected_; }
  // Whether the channel filter lets the channel through. Any thread.
  bool Passes(int channel) const {
    return channel < kFirstFilteredChannel || !filterActive_ ||
           (channel >= filterMin_ && channel <= filterMax_);
  }

  bool GetDisabled() const { return disabled_; }
  void SetDisabled(bool disabled);
  bool GetFilterActive() const { return filterActive_; }
  void SetFilterActive(bool active) { filterActive_ = active; }
  int GetFilterMin() const { return filterMin_; }
  void SetFilterMin(int channel) { filterMin_ = channel; }
  int GetFilterMax() const { return filterMax_; }
  void SetFilterMax(int channel) { filterMax_ = channel; }

 protected:
  // A kind's section begins like this, and ends `.With(kFilterKeys)`.
  template <class Kind>
  static Section<Kind> PortSection(std::string_view keyword) {
    Section<Kind> section(keyword, []() -> TPersistent* { return &CreatePort<Kind>(); });
    section.Flag("disabled", &TKMPort::GetDisabled, &TKMPort::SetDisabled);
    return section;
  }
  static constexpr auto kFilterKeys = [](auto& section) {
    using T = TKMPort;
    section.Flag("filterActive", &T::GetFilterActive, &T::SetFilterActive)
        .Point("filterBounds", &T::GetFilterMin, &T::SetFilterMin, &T::GetFilterMax,
               &T::SetFilterMax);
  };

  // Before each Open. False if there is nothing to open, which leaves the light as it is.
  virtual bool Prepare() { return true; }
  // What a kind provides. Between Open and Close, Execute runs in the receive thread and Send in
  // the transmit thread; both must return promptly once `stop` is raised.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  virtual void Execute(const TStopSignal& stop) = 0;
  virtual void Send(std::string_view frame, const TStopSignal& stop) = 0;

  // For the threads of a kind: these pass on what was read, to the channel store and the monitor.
  void ReceiveStream(TStreamFramer& framer, std::string_view bytes) const;
  void ReceiveDatagram(std::string_view datagram) const;
  void MarkPacketEnd() const;
  void MarkStop() const;

 private:
  static TKMPort& Append(std::unique_ptr<TKMPort> port);

  void Connect();
  void StartReceive();
  void Disconnect();
  // An Execute that returns of its own accord has lost the connection.
  bool CheckLost() const { return lost_; }
  void ReceiveFrame(std::string_view frame, bool forward) const;

  static TList portList_;

  bool disabled_ = false;
  bool filterActive_ = false;
  int filterMin_ = kFirstFilteredChannel;
  int filterMax_ = kChannelCount - 1;

  std::atomic<bool> connected_ = false;
  std::atomic<bool> lost_ = false;
  std::atomic<bool> monitor_ = false;
  std::mutex sendMutex_;  // keeps Close away from a Send that is under way
  TThread thread_;
};
