/*
 * Moves values between interfaces and subscribers. A received frame is parsed, filtered, stored
 * under the channel lock and delivered in the receiving thread. A sent one is queued for the
 * transmit thread, and its value is also stored and delivered locally in the caller's thread.
 * Connect opens the interfaces and starts the transmit thread before StartRun lets data flow; two
 * timers then refresh the display and watch for lost interfaces.
 */
#include "channels/uTerminal.h"

#include <poll.h>

#include "channels/uKMPorts.h"
#include "common/uConversions.h"
#include "common/uFileSet.h"
#include "common/uThreadedTimer.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kTransmitCycle = 10ms;
constexpr auto kFastTick = 100ms;
constexpr auto kSlowTick = 400ms;
constexpr std::size_t kSendQueueCapacity = 15;
// The queue takes one frame more than this, 101 between two swaps.
constexpr std::size_t kSendQueueLimit = 100;

void SaveComments(const TPersistent&, std::string& out) {
  for (int channel = 1; channel < kChannelCount; ++channel) {
    const std::string& comment = Terminal().Channel(channel).comment;
    if (!comment.empty()) WriteLine(out, std::to_string(channel) + ' ' + comment);
  }
}

// "12 Pump left" gives channel 12 the comment "Pump left". A line without a blank, or with a
// channel outside 1 to 999, is skipped.
void LoadComment(TPersistent&, std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return;
  const int channel = StrToIntCheck(line.substr(0, blank)).value_or(0);
  if (channel >= 1 && channel < kChannelCount)
    Terminal().SetComment(channel, line.substr(blank + 1));
}

}  // namespace

TTerminal::TTerminal() : sendQueue_(kSendQueueCapacity, kSendQueueLimit, TLoss::Send) {
  slowTimer_.callOnTimeout([this] { SlowTimerTick(); });
  fastTimer_.callOnTimeout([this] { FastTimerTick(); });
}

TTerminal::~TTerminal() { Disconnect(); }

bool TTerminal::Receive(std::string_view text, const TKMPort* port, bool forward) {
  const std::optional<TFrame> frame = ParseFrame(text);
  if (!frame || (port && !port->Passes(frame->channel))) return false;

  if (frame->channel == kConsoleChannel) {
    // Steps back one character to include the type letter: "#0Sabc;" has the payload "abc" and
    // arrives as "Sabc". ParseFrame guarantees that the letter stands right before the payload.
    return ConsoleSink->AddString({frame->payload.data() - 1, frame->payload.size() + 1});
  }
  if (frame->type == TFrameType::Text) return StoreText(frame->channel, frame->payload, forward);
  const std::optional<double> number = StrToFloatCheck(frame->payload);
  return number && StoreNumber(frame->channel, *number, forward);
}

bool TTerminal::SendFloat(int channel, double value) {
  if (!connected_) return false;
  // Queued before the local delivery, so that frames which subscribers send in response go out
  // after this one.
  const bool taken =
      Send(channel, FormatFrame({channel, TFrameType::Number, FloatToStrSettings(value)}));
  StoreNumber(channel, value, true);
  return taken;
}

bool TTerminal::SendFloatText(int channel, std::string_view number) {
  const std::optional<double> value = StrToFloatCheck(number);
  if (!connected_ || !value) return false;
  // The text goes out as it was given; only the local store uses the converted value.
  const bool taken = Send(channel, FormatFrame({channel, TFrameType::Number, number}));
  StoreNumber(channel, *value, true);
  return taken;
}

bool TTerminal::SendString(int channel, std::string_view text) {
  if (!connected_) return false;
  const bool taken = Send(channel, FormatFrame({channel, TFrameType::Text, text}));
  StoreText(channel, text, true);
  return taken;
}

bool TTerminal::Send(int channel, std::string frame) {
  if (!connected_) return false;
  // A full queue drops the frame and sets the loss flag. The result below doesn't tell, as it
  // speaks only of the interfaces.
  sendQueue_.Put({channel, std::move(frame)});
  if (!framesQueued_.IsRaised()) framesQueued_.Raise();
  return TKMPort::HasTarget(channel);
}

void TTerminal::Recalculate(TSubscriber& subscriber) {
  const auto lock = LockChannels();
  subscriber.Calculate();
}

// The channel isn't checked here and must lie in 0 to 999. ParseFrame ensures this with its three
// digits; local senders must do so themselves.
bool TTerminal::StoreNumber(int channel, double value, bool forward) {
  const auto lock = LockChannels();
  channels_[channel].value = value;
  return !forward || Notify(channel, &TSubscriber::Calculate);
}

bool TTerminal::StoreText(int channel, std::string_view text, bool forward) {
  const auto lock = LockChannels();
  channels_[channel].text = text;
  return !forward || Notify(channel, &TSubscriber::DeliverString);
}

// The caller holds the channel lock, which protects both the list and the current channel. False
// means that nobody subscribes, though the value is already stored.
bool TTerminal::Notify(int channel, void (TSubscriber::*deliver)()) {
  const TPtrList<TSubscriber>& inputs = channels_[channel].inputs;
  for (TSubscriber* input : inputs) {
    currentChannel_ = channel;  // anew for each: the one before may have sent on another channel
    (input->*deliver)();
  }
  return !inputs.empty();
}

void TTerminal::AddInputSubscriber(int channel, TSubscriber& subscriber) {
  const auto lock = LockChannels();
  AddUnique(channels_[channel].inputs, &subscriber);
}

void TTerminal::AddOutputSubscriber(int channel, TSubscriber& subscriber) {
  const auto lock = LockChannels();
  AddUnique(channels_[channel].outputs, &subscriber);
}

void TTerminal::RemoveSubscriber(int channel, TSubscriber& subscriber) {
  const auto lock = LockChannels();
  std::erase(channels_[channel].inputs, &subscriber);
  std::erase(channels_[channel].outputs, &subscriber);
}

void TTerminal::ResetValues() {
  const auto lock = LockChannels();
  // Texts stay, and no subscriber is told.
  for (TKanal& channel : channels_) channel.value = 0;
}

void TTerminal::ClearComments() {
  // Needs no lock, since comments belong to the GUI thread alone.
  for (TKanal& channel : channels_) channel.comment.clear();
}

const TFLSet& TTerminal::CommentSection() {
  static const TFLSet set = [] {
    TFLSet comments("KMCHANNELCOMMENT", []() -> TPersistent* { return &Terminal(); });
    comments.SetCustomHandlers(SaveComments, LoadComment);
    return comments;
  }();
  return set;
}

void TTerminal::Connect() {
  if (connected_) return;
  ResetLossFlags();
  ElementRunner->HideCompileStateAll();
  StatusDisplay->ShowStatus(TConnectState::Connecting);
  // Frames left over from the last run must not go out in this one.
  sendQueue_.Clear();

  if (TKMPort::ConnectAll() &&
      transmitThread_.Start([this](const TStopSignal& stop) { Transmit(stop); })) {
    // Set before StartRun, because sends are refused while it is false.
    connected_ = true;
    StartRun();
    StatusDisplay->ShowStatus(TConnectState::Connected);
  } else {
    // Some interfaces may be open already, if it was the thread that failed to start.
    TKMPort::DisconnectAll();
    ShowLossFlags();
    StatusDisplay->ShowStatus(TConnectState::Disconnected);
    StatusDisplay->ShowConnectFailure();
  }
}

void TTerminal::Disconnect() {
  if (!connected_) return;
  // The sources are closed first, so that no more frames arrive while their receivers stop.
  TKMPort::DisconnectAll();
  connected_ = false;
  StopRun();
  StatusDisplay->ShowStatus(TConnectState::Disconnected);
}

void TTerminal::StartRun() {
  TKMPort::HideAllLEDs();
  ConsoleSink->Start();
  // A stream that starts drops what it holds, so it must be running before the first frame comes.
  ElementRunner->StreamStartAll();
  TKMPort::StartAll();
  slowTimer_.start(kSlowTick);
  fastTimer_.start(kFastTick);
}

void TTerminal::StopRun() {
  ConsoleSink->Stop();
  // One more tick of each shows what arrived last.
  slowTimer_.stop();
  SlowTimerTick();
  fastTimer_.stop();
  FastTimerTick();
  ElementRunner->StreamStopAll();
  // By now no interface is connected, so frames still in the queue go nowhere.
  transmitThread_.Stop();
  ShowLossFlags();
}

void TTerminal::SlowTimerTick() {
  ElementRunner->RefreshDirtyElements();
  heartbeat_ = !heartbeat_;
  StatusDisplay->ShowHeartbeat(heartbeat_);
  ShowLossFlags();
}

void TTerminal::FastTimerTick() {
  TrafficMonitor->Update();
  ConsoleSink->Update();
  // Losing one of two interfaces leaves the system running; losing the last ends it. StopRun calls
  // this tick again, but then finds no connected interface to check, so it doesn't recurse
  // further.
  if (TKMPort::CheckLostAll() && !TKMPort::AnyConnected()) Disconnect();
}

// After the first frame it sleeps to the next multiple of 10 ms, so frames queued meanwhile go out
// together: at tick 1234 it sleeps 6 ms, at 1240 the full 10.
void TTerminal::Transmit(const TStopSignal& stop) {
  // Cycles with nothing to send are slept through, so an idle panel costs no processor time.
  while (
      stop.WaitFor(framesQueued_.Descriptor(), POLLIN) == TWaitResult::Ready &&
      stop.Sleep(kTransmitCycle - std::chrono::milliseconds(GetTickCount64()) % kTransmitCycle)) {
    // Lowered before the swap: a frame put after the swap raises the signal again. The other way
    // round, one put in between would wait until another frame came.
    framesQueued_.Lower();
    for (const TQueuedFrame& frame : sendQueue_.Swap()) TKMPort::SendAll(frame.channel, frame.text);
  }
}
