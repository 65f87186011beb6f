// A lamp that flashes once for every value above 0: lit for the on time, then dark for as long.
#pragma once

#include <QTimer>

#include "elements/displays/uKMIndicator.h"

class TKMBlinkLED final : public TKMLamp {
 public:
  static const TElementKind& Kind();

  TKMBlinkLED();

  void SetValue(double value) override;
  void StreamStop() override;

  TColor GetLedColor() const { return ledColor_; }
  // The off colour follows.
  void SetLedColor(TColor color);
  TColor GetLedOffColor() const { return offColor_; }
  void SetLedOffColor(TColor color);
  double GetOnTime() const { return onTime_; }
  void SetOnTime(double seconds);

 private:
  enum class TPhase { Idle, Lit, Dark };

  void Trigger(bool) override;
  void TimerTick();
  void Enter(TPhase phase);

  TColor ledColor_ = kLime;
  TColor offColor_ = 0x001900;
  double onTime_ = 0.5;

  QTimer timer_{this};
  TPhase phase_ = TPhase::Idle;
  bool retrigger_ = false;  // a value came during this flash, so one more is owed
};
