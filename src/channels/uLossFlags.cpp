/*
 * Keeps one atomic flag for each kind of loss, set by any thread and collected by the GUI thread.
 */
#include "channels/uLossFlags.h"

#include <atomic>
#include <iterator>

namespace {

// Must list every kind, as its size is also that of the flag array.
constexpr TLoss kLosses[] = {TLoss::Send, TLoss::Receive, TLoss::Connection};

std::atomic<bool>& Flag(TLoss loss) {
  static std::atomic<bool> flags[std::size(kLosses)];
  return flags[static_cast<int>(loss)];
}

}  // namespace

void SetLossFlag(TLoss loss) { Flag(loss).store(true, std::memory_order_relaxed); }

void ShowLossFlags() {
  for (const TLoss loss : kLosses) {
    // Reading and clearing in one step keeps a loss that comes in between for the next call.
    if (Flag(loss).exchange(false)) LossDisplay->ShowLoss(loss, true);
  }
}

void ResetLossFlags() {
  for (const TLoss loss : kLosses) {
    Flag(loss) = false;
    LossDisplay->ShowLoss(loss, false);
  }
}
