/*
 * Flashes run as a cycle of three phases, Idle, Lit and Dark, that Enter switches and one
 * repeating timer drives. SetValue only posts a trigger, and Trigger then starts a flash or notes
 * that another is owed. With an on time of 0.5 s, values at 0, 0.1 and 0.2 s light the lamp from 0
 * to 0.5 and again from 1.0 to 1.5: the last two share one flash.
 */
#include "elements/displays/uKMBlinkLED.h"

#include <cmath>

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "common/uGraphics.h"

namespace {

constexpr double kOffBrightness = 0.1;
constexpr double kMinOnTime = 0.1;
constexpr double kMaxOnTime = 10'000;

}  // namespace

const TElementKind& TKMBlinkLED::Kind() {
  using T = TKMBlinkLED;
  static const TElementKind kind{
      .typeName = "KMBlinkLed",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {50, 50},
      .fileSet = ElementSection<T>("KMBLINKLED")
                     .With(kCaptionKeys)
                     .With(kBoundsKeys)
                     .Colour("ledColor", &T::GetLedColor, &T::SetLedColor)
                     .Colour("ledOffColor", &T::GetLedOffColor, &T::SetLedOffColor)
                     .Real("onTime", &T::GetOnTime, &T::SetOnTime)
                     .With(kFontAndFrameKeys)};
  return kind;
}

TKMBlinkLED::TKMBlinkLED() : TKMLamp(Kind()) {
  SetBckGndColor(offColor_);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout(this, [this] { TimerTick(); });
}

void TKMBlinkLED::SetValue(double value) {
  TKMLamp::SetValue(value);
  if (value > kTolerance && Terminal().Connected()) PostTrigger();
}

void TKMBlinkLED::StreamStop() {
  retrigger_ = false;
  Enter(TPhase::Idle);
}

// Overwrites the off colour, so a caller that sets both must set this one first.
void TKMBlinkLED::SetLedColor(TColor color) {
  ledColor_ = color;
  offColor_ = DimColor(color, kOffBrightness);
  SetBckGndColor(offColor_);
}

void TKMBlinkLED::SetLedOffColor(TColor color) {
  SetLook(offColor_, color);
  SetValue(GetValueLocked());
}

void TKMBlinkLED::SetOnTime(double seconds) {
  seconds = Clamp(seconds, kMinOnTime, kMaxOnTime);
  if (std::abs(seconds - onTime_) > kTolerance) onTime_ = seconds;
}

void TKMBlinkLED::Trigger(bool) {
  if (!Terminal().Connected()) return;  // it was posted just before the end
  if (phase_ == TPhase::Idle) {
    Enter(TPhase::Lit);
  } else {
    retrigger_ = true;
  }
}

void TKMBlinkLED::TimerTick() {
  if (phase_ == TPhase::Lit) return Enter(TPhase::Dark);
  // The dark phase is over. Taking the flag clears it, so the next flash must be earned by a new
  // value.
  Enter(std::exchange(retrigger_, false) ? TPhase::Lit : TPhase::Idle);
}

void TKMBlinkLED::Enter(TPhase phase) {
  phase_ = phase;
  ShowLamp(phase == TPhase::Lit ? ledColor_ : offColor_);
  if (phase == TPhase::Idle) {
    timer_.stop();
  } else if (!timer_.isActive()) {
    // The on time is read only here, when the timer is not running. A change during a flash, or a
    // chain of them, waits until the lamp has been idle.
    timer_.start(RoundClamped(onTime_ * 1000, 0, INT_MAX));
  }
}
