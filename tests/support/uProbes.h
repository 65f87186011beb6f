// Stand-ins at the edges of the engine that record what reaches them.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "channels/uKMPorts.h"
#include "channels/uLossFlags.h"
#include "formula/uBinding.h"

// An interface whose peer is the test.
class TProbePort final : public TKMPort {
 public:
  const TFLSet& FileSet() const override;
  std::string GetDescription() const override { return "probe"; }

  // The frames that were sent since the last call, all of them. Needs a connected system.
  std::vector<std::string> TakeSent();

  bool opens = true;

 private:
  bool Open() override { return opens; }
  void Close() override {}
  void Execute(const TStopSignal& stop) override { stop.WaitFor(-1, 0); }
  void Send(std::string_view frame, const TStopSignal&) override;

  std::mutex mutex_;
  std::vector<std::string> sent_;
};

// An element without a face.
class TProbeInput : public TBinding {
 public:
  explicit TProbeInput(const std::string& source, TBindingMode mode = TBindingMode::NumberOrText);

  void SetValue(double value) override;
  void SetString(const std::string& text) override;

  // The numbers and texts delivered so far, as texts.
  std::vector<std::string> Received() const;
  // Waits until the value delivered last reads like this.
  [[nodiscard]] bool WaitFor(const std::string& last) const;

 private:
  void Record(std::string value);

  mutable std::mutex mutex_;
  std::vector<std::string> received_;
};

// The three loss indicators.
class TProbeLosses final : public TLossDisplay {
 public:
  TProbeLosses() { ResetLossFlags(); }

  bool IsLit(TLoss loss);

 private:
  void ShowLoss(TLoss loss, bool lit) override;

  std::set<TLoss> lit_;
  TPlug plug_ = LossDisplay.Plug(*this);
};
