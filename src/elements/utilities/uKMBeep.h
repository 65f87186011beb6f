// Sounds a tone while its input is above 0. The machine has one tone generator, so of several beeps
// the one that started last is heard.
#pragma once

#include <QTimer>

#include "elements/utilities/uIconElement.h"

enum class TBeepMode { Continuous, Pulsed, Impuls };

class TKMBeep final : public TKMIconElement {
 public:
  static const TElementKind& Kind();

  TKMBeep();
  ~TKMBeep() override;

  void SetValue(double value) override;
  void StreamStart() override { retrigger_ = false; }
  void StreamStop() override { Enter(TState::Idle); }

  TBeepMode GetMode() const { return mode_; }
  void SetMode(TBeepMode mode) { mode_ = mode; }
  // Of each tone and each pause, in seconds.
  double GetOnTime() const { return onTime_; }
  void SetOnTime(double seconds);
  int GetFrequency() const { return frequency_; }
  void SetFrequency(int frequency);

 private:
  enum class TState { Idle, Sounding, Pause };

  void UpdateCaption() override;
  void ShowDenomChanged() override;
  void Trigger(bool on) override;

  void TimerTick();
  void Enter(TState state);

  TBeepMode mode_ = TBeepMode::Continuous;
  double onTime_ = 0.5;
  int frequency_ = 500;

  QTimer timer_;
  std::atomic<TState> state_ = TState::Idle;
  std::atomic<bool> retrigger_ = false;  // one further impulse is due
};
