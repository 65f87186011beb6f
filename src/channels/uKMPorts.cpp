/*
 * Runs the life of each interface: prepare, open, receive in its own thread, stop, close.
 * Connecting and starting are separate steps, so that the receivers of the data can be started in
 * between. Received bytes go through a framer to the terminal, and frames to send come back
 * through SendAll. The atomic flags link the threads, while the send mutex keeps sending and
 * closing apart.
 */
#include "channels/uKMPorts.h"

#include <algorithm>

#include "channels/uLossFlags.h"
#include "channels/uTerminal.h"

namespace {

std::string Quoted(std::string_view frame) { return '\'' + std::string(frame) + '\''; }

}  // namespace

TKMPort::TList TKMPort::portList_;

TKMPort& TKMPort::Append(std::unique_ptr<TKMPort> port) {
  TKMPort& added = *portList_.emplace_back(std::move(port));
  PortObserver->PortAdded(added);
  return added;
}

void TKMPort::Free(TKMPort& port) {
  // The thread must end while the whole object still exists, and the observer needs a live
  // interface too, so erasing comes last.
  port.Disconnect();
  PortObserver->PortRemoving(port);
  std::erase_if(portList_, [&](const auto& listed) { return listed.get() == &port; });
}

void TKMPort::FreeAll() {
  while (!portList_.empty()) Free(*portList_.back());
}

bool TKMPort::ConnectAll() {
  bool anyEnabled = false;
  for (const auto& port : portList_) {
    if (port->disabled_) continue;
    anyEnabled = true;
    port->Connect();
    if (!port->connected_) SetLossFlag(TLoss::Connection);
  }
  // One success is enough: if one of two enabled interfaces fails, the result is true and the loss
  // flag tells of the other.
  return !anyEnabled || AnyConnected();
}

void TKMPort::DisconnectAll() {
  for (const auto& port : portList_) port->Disconnect();
}

void TKMPort::StartAll() {
  for (const auto& port : portList_) {
    if (port->connected_) port->StartReceive();
  }
}

bool TKMPort::CheckLostAll() {
  bool anyLost = false;
  for (const auto& port : portList_) {
    if (!port->connected_ || !port->CheckLost()) continue;
    SetLossFlag(TLoss::Connection);
    port->Disconnect();
    anyLost = true;
  }
  return anyLost;
}

bool TKMPort::AnyConnected() { return std::ranges::any_of(portList_, &TKMPort::Connected); }

void TKMPort::TestAll() {
  // The test ends by disconnecting everything, which would break a running connection.
  if (Terminal().Connected()) return;
  HideAllLEDs();
  ConnectAll();
  DisconnectAll();
}

void TKMPort::HideAllLEDs() {
  for (const auto& port : portList_) PortObserver->HideLED(*port);
}

void TKMPort::SelectMonitor(int number) {
  // With number 2 the countdown gives 1, 0, -1, so the second interface matches. With 0 it starts
  // at -1 and none does.
  for (const auto& port : portList_) port->monitor_ = --number == 0;
}

bool TKMPort::HasTarget(int channel) {
  return std::ranges::any_of(
      portList_, [channel](const auto& port) { return port->connected_ && port->Passes(channel); });
}

void TKMPort::SendAll(int channel, std::string_view frame) {
  for (const auto& port : portList_) {
    // Checking and sending share one lock, so Close can't come between them.
    const std::scoped_lock lock(port->sendMutex_);
    if (!port->connected_ || !port->Passes(channel)) continue;
    port->Send(frame, port->thread_.StopSignal());
    if (port->monitor_) TrafficMonitor->AddSent(Quoted(frame));
  }
}

void TKMPort::SetDisabled(bool disabled) {
  disabled_ = disabled;
  PortObserver->PortDisabledChanged(*this);
}

void TKMPort::Connect() {
  if (connected_ || !Prepare()) return;
  lost_ = false;
  thread_.Rearm();
  connected_ = Open();
  PortObserver->SetLED(*this, connected_);
}

void TKMPort::StartReceive() {
  const bool started = thread_.Start([this](const TStopSignal& stop) {
    Execute(stop);
    // Only noted here, since Disconnect stops this very thread. The GUI thread finds the flag in
    // CheckLostAll.
    lost_ = !stop.IsRaised();
    MarkStop();
  });
  if (!started) lost_ = true;
}

void TKMPort::Disconnect() {
  // The exchange makes a second call do nothing, and turns later sends away.
  if (!connected_.exchange(false)) return;
  // Stop comes before the lock: a Send under way holds the mutex, and gives it up promptly only
  // once its stop signal is raised.
  thread_.Stop();
  const std::scoped_lock lock(sendMutex_);
  Close();
}

void TKMPort::ReceiveStream(TStreamFramer& framer, std::string_view bytes) const {
  if (monitor_) TrafficMonitor->AddBytes(bytes);
  framer.Feed(bytes,
              [this](std::string_view frame, bool forward) { ReceiveFrame(frame, forward); });
}

void TKMPort::ReceiveDatagram(std::string_view datagram) const {
  const std::string_view seen = FrameDatagram(
      datagram, [this](std::string_view frame, bool forward) { ReceiveFrame(frame, forward); });
  // Comes after the frames, because only the framer knows how much of the datagram was looked at.
  if (monitor_) TrafficMonitor->AddBytes(seen);
}

void TKMPort::MarkPacketEnd() const {
  if (monitor_) TrafficMonitor->AddPacketEnd();
}

void TKMPort::MarkStop() const {
  if (monitor_) TrafficMonitor->AddStopMark();
}

void TKMPort::ReceiveFrame(std::string_view frame, bool forward) const {
  const bool accepted = Terminal().Receive(frame, this, forward);
  if (monitor_) TrafficMonitor->AddCommand(Quoted(frame), accepted);
}
