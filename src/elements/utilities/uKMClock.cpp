#include "elements/utilities/uKMClock.h"

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "common/uThreadedTimer.h"

namespace {

const TText kDefaultName("ukmclock.sclkdenom", "Taktausgabe");

constexpr double kMinInterval = 0.1;
constexpr double kMaxInterval = 30 * 24 * 3600;
// In milliseconds. A timer cannot hold the longest intervals, so they are slept in stages.
constexpr std::int64_t kLongestSleep = 3600 * 1000;
constexpr int kValueGap = 2;

}  // namespace

const TElementKind& TKMClock::Kind() {
  using T = TKMClock;
  static const TElementKind kind{
      .typeName = "KMClock",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {160, 60},
      .fileSet = ElementSection<T>("KMCLOCK")
                     .Text("inSource", &T::GetInSource, &T::SetInSource)
                     .Text("outSource", &T::GetSource, &T::SetSource)
                     .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
                     .Flag("showInSource", &T::GetShowInSource, &T::SetShowInSource)
                     .Flag("showOutSource", &T::GetShowOutSource, &T::SetShowOutSource)
                     .Flag("showValue", &T::GetShowValue, &T::SetShowValue)
                     .Integer("decimal", &T::GetDecimal, &T::SetDecimal)
                     .Flag("fixedDecimal", &T::GetFixedDecimal, &T::SetFixedDecimal)
                     .With(kBoundsKeys)
                     .Real("interval", &T::GetInterval, &T::SetInterval)
                     .Flag("hideInRun", &T::GetHideInRun, &T::SetHideInRun)
                     .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim)};
  return kind;
}

TKMClock::TKMClock() : TKMIconElement(Kind(), kDefaultName, "Taktausgabe") {
  PlaceIcon(1, 0);
  input_.SetSubscribeChannels(false);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { Wake(); });
}

// The first value waits for the event loop: a recorder that starts after the clock would drop it.
void TKMClock::StreamStart() {
  if (CompileState() != TCompileState::Compiled) return;
  dueTick_ = GetTickCount64();
  timer_.start(0);
}

void TKMClock::Wake() {
  const std::int64_t now = GetTickCount64();
  if (now >= dueTick_) {
    // The beat is kept, but sends that were missed are not made up for.
    const std::int64_t period = RoundHalfUp(interval_ * 1000).value_or(kLongestSleep);
    dueTick_ += ((now - dueTick_) / period + 1) * period;
    TimerTick();
  }
  timer_.start(static_cast<int>(std::min(dueTick_ - now, kLongestSleep)));
}

void TKMClock::TimerTick() {
  Terminal().Recalculate(input_);
  const bool taken = Terminal().SendFloat(OutputChannel(), input_.GetValueLocked());
  if (showValue_) {
    ShowValueText();
    NotifyValueHook();
  }
  if (!GetHideInRun()) ShowSendResult(taken);
}

TCompileState TKMClock::CompileState() const {
  if (SourceEmpty() && input_.SourceEmpty()) return TCompileState::Idle;
  return CompiledOk() && input_.CompiledOk() ? TCompileState::Compiled : TCompileState::Failed;
}

void TKMClock::SetDecimal(int decimal) {
  SetCaptionPart(decimal_, Clamp(decimal, 0, kMaxDecimals));
}

void TKMClock::SetInterval(double seconds) {
  interval_ = Clamp(seconds, kMinInterval, kMaxInterval);
}

void TKMClock::SetLinePart(bool& field, bool show) {
  if (field == show) return;
  SetCaptionPart(field, show);
  Resize(width(), (showOutSource_ ? OutputLine() + 1 : 2) * kLineHeight);
}

void TKMClock::UpdateCaption() {
  TKMIconElement::UpdateCaption();
  DetailLabel().SetCaption(showInSource_ ? GetInSource() + (showValue_ ? "=" : "") : "");
  outLabel_.SetCaption(showOutSource_ ? ">> " + GetSource() : "");
  ShowValueText();
  PanelResize();
}

void TKMClock::ShowValueText() {
  const std::string number = FloatToStrSettings(input_.GetValueLocked());
  valueLabel_.SetCaption(showValue_ ? FormatDecimals(number, decimal_, fixedDecimal_) : "");
}

void TKMClock::PanelResize() {
  const auto place = [this](TLabel& label, int left, int line) {
    label.setGeometry(left, line * kLineHeight, std::max(width() - left - kMargin, 0), kLineHeight);
  };
  const int formulaWidth = GetTextWidth(DetailLabel().text(), DetailLabel().GetFont());
  place(NameLabel(), kBesideIcon, 0);
  DetailLabel().setGeometry(kMargin, kLineHeight, formulaWidth, kLineHeight);
  place(valueLabel_, kMargin + formulaWidth + kValueGap, 1);
  place(outLabel_, kMargin, OutputLine());
}
