/*
 * Records what the engine delivers to an interface, an input and the loss indicators, so that
 * tests can read it back. Frames and values arrive through overridden methods and go into lists
 * behind a mutex, which lets other threads deliver them.
 */
#include "support/uProbes.h"

#include <gtest/gtest.h>

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "support/uWait.h"

const TFLSet& TProbePort::FileSet() const {
  static const TFLSet set = PortSection<TProbePort>("KMPROBE");
  return set;
}

std::vector<std::string> TProbePort::TakeSent() {
  // The queue keeps its order, so once a marker is through, all before it are. A full queue drops
  // the marker, which is why it is sent until one arrives.
  static int calls = 0;
  const std::string marker = "marker " + std::to_string(++calls);
  std::vector<std::string> frames;
  EXPECT_TRUE(WaitUntil([&] {
    const std::scoped_lock lock(mutex_);
    // A false from Send ends the wait at once, with no frames. The lock is held here, so the
    // terminal must not call the probe's own Send on this thread.
    if (!Contains(sent_, marker)) return !Terminal().Send(1, marker);
    frames = std::exchange(sent_, {});
    return true;
  }));
  // Repeats of an older marker can still arrive after its call has returned, so all markers go,
  // not just this one.
  std::erase_if(frames, [](const std::string& frame) { return frame.starts_with("marker "); });
  return frames;
}

void TProbePort::Send(std::string_view frame, const TStopSignal&) {
  const std::scoped_lock lock(mutex_);
  sent_.emplace_back(frame);
}

TProbeInput::TProbeInput(const std::string& source, TBindingMode mode) : TBinding(mode) {
  TBinding::SetSource(source);
}

void TProbeInput::SetValue(double value) {
  // The base comes first, so the binding has the value by the time WaitFor sees it.
  TBinding::SetValue(value);
  Record(FloatToStrSettings(value));
}

void TProbeInput::SetString(const std::string& text) {
  TBinding::SetString(text);
  Record(text);
}

std::vector<std::string> TProbeInput::Received() const {
  const std::scoped_lock lock(mutex_);
  return received_;
}

// Just the newest value counts: after "1" and "2", waiting for "1" fails unless it comes again.
bool TProbeInput::WaitFor(const std::string& last) const {
  return WaitUntil([&] {
    const std::scoped_lock lock(mutex_);
    return !received_.empty() && received_.back() == last;
  });
}

void TProbeInput::Record(std::string value) {
  const std::scoped_lock lock(mutex_);
  received_.push_back(std::move(value));
}

bool TProbeLosses::IsLit(TLoss loss) {
  // lit_ changes only in ShowLoss, so the flags are shown anew before looking.
  ShowLossFlags();
  return lit_.contains(loss);
}

void TProbeLosses::ShowLoss(TLoss loss, bool lit) {
  if (lit) {
    lit_.insert(loss);
  } else {
    lit_.erase(loss);
  }
}
