// The part of an element that is bound to channels: its source, what that compiled to, and the
// value that it gave last. It knows no widget. SetValue and SetString run in the delivering thread
// under the channel lock, the value store is for any thread, and all else belongs to the GUI
// thread.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "channels/uTerminalRoles.h"
#include "common/uLists.h"
#include "formula/uInterpreter.h"

enum class TBindingMode {
  None,          // no source
  Number,        // a formula
  Text,          // one channel, whose texts are taken
  Output,        // one channel, to send on
  NumberOrText,  // a formula; if it is just one channel, that channel's texts are taken too
};

class TBinding : public TSubscriber {
 public:
  static constexpr int kMaxSourceLength = 255;

  explicit TBinding(TBindingMode mode) : mode_(mode) {}
  ~TBinding() override;

  const std::string& GetSource() const { return source_; }
  virtual void SetSource(const std::string& source);
  virtual bool GetDisabled() const { return false; }

  // The results of the last compile.
  bool CompiledOk() const { return compiledOk_; }
  bool SourceEmpty() const { return sourceEmpty_; }
  bool OkOrEmpty() const { return compiledOk_ || sourceEmpty_; }
  const TIntList& InputChannels() const { return inputChannels_; }
  int OutputChannel() const { return outputChannel_; }

  // These store the value and mark it as not yet shown.
  virtual void SetValue(double value);
  virtual void SetString(const std::string& text);

  double GetValueLocked() const { return value_.load(std::memory_order_relaxed); }
  void SetValueLocked(double value) { value_.store(value, std::memory_order_relaxed); }
  std::string GetStringLocked() const;
  void SetStringLocked(const std::string& text);
  // False if the last value was a text.
  bool IsNumeric() const { return isNumeric_; }
  bool Dirty() const { return dirty_; }

  void Calculate() final;
  void DeliverString() final;

  // Off for a formula that is sampled (TTerminal::Recalculate) instead of following its channels.
  void SetSubscribeChannels(bool subscribe) { subscribeChannels_ = subscribe; }

  // The steps of a compile, for its driver.
  void Unsubscribe();
  // The function of one argument that this binding offers to all formulas, if any.
  virtual std::optional<TFunctionDefins> PrepareFunction() { return std::nullopt; }
  void SetCompiledOk(bool ok) { compiledOk_ = ok; }
  virtual void BeforeCompile() {}
  void Compile(std::span<const TFunctionDefins> dynamicFunctions);
  void ResetMemory() { program_.ResetMemory(); }

 protected:
  void SetDirty(bool dirty) { dirty_ = dirty; }

 private:
  const TBindingMode mode_;
  std::string source_;
  bool subscribeChannels_ = true;

  bool compiledOk_ = false;
  bool sourceEmpty_ = false;
  bool takesNumbers_ = false;
  bool takesTexts_ = false;
  TIntList inputChannels_;
  int outputChannel_ = 0;
  TProgram program_;

  std::atomic<double> value_ = 0;
  std::atomic<bool> isNumeric_ = true;
  std::atomic<bool> dirty_ = false;
  mutable std::mutex textMutex_;
  std::string text_;
};
