// Works out a formula at a fixed interval, and sends the result on its output channel.
#pragma once

#include <QTimer>

#include <cstdint>

#include "elements/utilities/uIconElement.h"

class TKMClock final : public TKMIconElement {
 public:
  static const TElementKind& Kind();

  TKMClock();

  void ApplyInitialValue() override {}
  void StreamStart() override;
  void StreamStop() override { timer_.stop(); }
  TCompileState CompileState() const override;

  const std::string& GetInSource() const { return input_.GetSource(); }
  void SetInSource(const std::string& source) { input_.SetSource(source); }
  bool GetShowInSource() const { return showInSource_; }
  void SetShowInSource(bool show) { SetLinePart(showInSource_, show); }
  bool GetShowOutSource() const { return showOutSource_; }
  void SetShowOutSource(bool show) { SetLinePart(showOutSource_, show); }
  bool GetShowValue() const { return showValue_; }
  void SetShowValue(bool show) { SetLinePart(showValue_, show); }
  int GetDecimal() const { return decimal_; }
  void SetDecimal(int decimal);
  bool GetFixedDecimal() const { return fixedDecimal_; }
  void SetFixedDecimal(bool fixed) { SetCaptionPart(fixedDecimal_, fixed); }
  // In seconds.
  double GetInterval() const { return interval_; }
  void SetInterval(double seconds);

 private:
  void UpdateCaption() override;
  void PanelResize() override;

  // A setter that may add a line or take one away.
  void SetLinePart(bool& field, bool show);
  int OutputLine() const { return showInSource_ || showValue_ ? 2 : 1; }
  void ShowValueText();
  void Wake();
  void TimerTick();

  TAttachedKMElement input_{*this, TBindingMode::Number};
  TLabel valueLabel_{this};
  TLabel outLabel_{this};
  bool showInSource_ = true;
  bool showOutSource_ = true;
  bool showValue_ = false;
  int decimal_ = kMaxDecimals;
  bool fixedDecimal_ = false;
  double interval_ = 1;

  QTimer timer_;
  std::int64_t dueTick_ = 0;
};
