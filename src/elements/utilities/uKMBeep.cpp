#include "elements/utilities/uKMBeep.h"

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "platform/uTone.h"

namespace {

const TText kDefaultName("ukmbeep.sbeepdenom", "Tongeber");

constexpr double kThreshold = 1e-6;
constexpr double kMinOnTime = 0.1;
constexpr double kMaxOnTime = 10000;
constexpr int kMinFrequency = 120;
constexpr int kMaxFrequency = 15000;

// The beeps that are sounding. The one on top is heard.
class TSoundManager {
 public:
  void StartSound(const TKMBeep& beep) {
    std::erase(stack_, &beep);
    if (stack_.size() == kMaxBeeps) stack_.pop_back();
    stack_.push_back(&beep);
    SoundTop();
  }

  void StopSound(const TKMBeep& beep) {
    const bool heard = !stack_.empty() && stack_.back() == &beep;
    std::erase(stack_, &beep);
    if (heard) SoundTop();
  }

 private:
  static constexpr std::size_t kMaxBeeps = 20;

  void SoundTop() const { stack_.empty() ? NoSound() : Sound(stack_.back()->GetFrequency()); }

  TPtrList<const TKMBeep> stack_;
};

TSoundManager soundManager;

}  // namespace

const TElementKind& TKMBeep::Kind() {
  using T = TKMBeep;
  static const TElementKind kind{
      .typeName = "KMBeep",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {160, 40},
      .fileSet = ElementSection<T>("KMBEEP")
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
                     .With(kBoundsKeys)
                     .Choice("mode", {"continuous", "pulsed", "impuls"}, &T::GetMode, &T::SetMode)
                     .Real("onTime", &T::GetOnTime, &T::SetOnTime)
                     .Integer("frequency", &T::GetFrequency, &T::SetFrequency)
                     .Flag("hideInRun", &T::GetHideInRun, &T::SetHideInRun)
                     .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim)};
  return kind;
}

TKMBeep::TKMBeep() : TKMIconElement(Kind(), kDefaultName, "kmbeep") {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { TimerTick(); });
}

TKMBeep::~TKMBeep() { soundManager.StopSound(*this); }

void TKMBeep::SetValue(double value) {
  TKMElement::SetValue(value);
  if (!Terminal().Connected()) return;
  const bool on = value > kThreshold;
  if (on && mode_ == TBeepMode::Impuls && state_ != TState::Idle) {
    retrigger_ = true;
  } else {
    PostTrigger(on);
  }
}

void TKMBeep::Trigger(bool on) {
  // A trigger that arrives after disconnecting would start a tone that nobody stops.
  if (!on || !Terminal().Connected()) return Enter(TState::Idle);
  if (state_ != TState::Idle && mode_ != TBeepMode::Impuls) return;
  Enter(TState::Sounding);
  if (mode_ != TBeepMode::Continuous) timer_.start(RoundClamped(onTime_ * 1000, 1, INT_MAX));
}

void TKMBeep::TimerTick() {
  if (state_ == TState::Sounding) return Enter(TState::Pause);
  const bool again = retrigger_.exchange(false) || mode_ == TBeepMode::Pulsed;
  Enter(again ? TState::Sounding : TState::Idle);
}

void TKMBeep::Enter(TState state) {
  state_ = state;
  if (state == TState::Idle) timer_.stop();
  const bool sounding = state == TState::Sounding;
  sounding ? soundManager.StartSound(*this) : soundManager.StopSound(*this);

  const TColor color = sounding && GetShowAnim() ? kWhite : kSilver;
  if (color == GetFrameColor()) return;
  SetFrameColor(color);
  SetBckGndColor(color);
}

void TKMBeep::SetOnTime(double seconds) { onTime_ = Clamp(seconds, kMinOnTime, kMaxOnTime); }

void TKMBeep::SetFrequency(int frequency) {
  frequency_ = Clamp(frequency, kMinFrequency, kMaxFrequency);
}

void TKMBeep::UpdateCaption() {
  const std::string source = '=' + GetSource();
  NameLabel().SetCaption(GetShowDenom() ? GetDenom() : source);
  DetailLabel().SetCaption(source);
}

void TKMBeep::ShowDenomChanged() {
  DetailLabel().setVisible(GetShowDenom());
  Resize(width(), (GetShowDenom() ? 2 : 1) * kLineHeight);
}
