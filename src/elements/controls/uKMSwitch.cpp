#include "elements/controls/uKMSwitch.h"

#include <bit>

#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "common/uText.h"
#include "platform/uCanvas.h"

namespace {

const TText kOffCaption("ukmswitch.sswioff", "Aus");
const TText kOnCaption("ukmswitch.sswion", "Ein");

constexpr TColor kFill = 0xEEEEEE;
constexpr int kCaptionMargin = 2;

// Nothing for a value that cannot stand for switches. A formula's 2.9999999 counts as 3.
std::optional<int> SwitchNumber(double value) {
  return value > -1 ? TruncToInt(value + 0.000001) : std::nullopt;
}

}  // namespace

const TElementKind& TKMSwitch::Kind() {
  using T = TKMSwitch;
  static const TElementKind kind{
      .typeName = "KMSwitch",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {120, 50},
      .fileSet =
          ElementSection<T>("KMSWITCH")
              .With(kOutputKeys)
              .Choice("orientation", {"horz", "vert"}, &T::GetIsVert, &T::SetIsVert)
              .Choice("mode", {"xor", "switchbar", "dipSwitch"}, &T::GetMode, &T::SetMode)
              .With(kBoundsKeys)
              .Integer("switchQty", &T::GetSwitchQty, &T::SetSwitchQty)
              .Family({0, kMaxSwitches - 1}, &T::GetSwitchQty,
                      [](auto& each) { each.Text("caption{}", &T::GetCaption, &T::SetCaption); })
              .Font("font", &T::GetFont, &T::SetFont)
              .With(kBackgroundAndFrameKeys)
              .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim)
              .Text("controlSource", &T::GetControlSource, &T::SetControlSource)
              .Integer("initVal", &T::GetInitVal, &T::SetInitVal)};
  return kind;
}

TKMSwitch::TKMSwitch() : TKMControl(Kind()) {
  for (int index = 0; index < kMaxSwitches; ++index) {
    switches_[index].setParent(this);
    connect(&switches_[index], &TSwitch::clicked, this, [this, index] { SwitchClick(index); });
  }
  SetBckGndColor(kFill);
  SetCaption(0, Tr(kOffCaption).toStdString());
  SetCaption(1, Tr(kOnCaption).toStdString());
  SetInitVal(1);
  ShowState();
  control_.OnValue = [this](double value) { ControlValue(value); };
  control_.OnInit = [this] { ControlInit(); };
}

void TKMSwitch::SetIsVert(int isVert) {
  if (isVert != 1 - GetIsVert()) return;
  isVert_ = !isVert_;
  const QSize one = switches_.front().size();
  const int frames = 2 * GetFrameWidth();
  Resize(one.width() * (isVert_ ? 1 : switchQty_) + frames,
         one.height() * (isVert_ ? switchQty_ : 1) + frames + captionHeight_);
  PanelResize();
}

void TKMSwitch::SetSwitchQty(int quantity) {
  switchQty_ = Clamp(quantity, 1, kMaxSwitches);
  PanelResize();
  NotifyElementChanged();
}

void TKMSwitch::SetCaption(int index, const std::string& caption) {
  if (index < 0 || index >= switchQty_) return;
  switches_[index].SetCaption(caption);
  NotifyElementChanged();
}

void TKMSwitch::UpdateCaption() {
  captionLabel_.SetCaption((GetShowDenom() ? GetDenom() : "") +
                           (GetShowSource() ? '=' + GetSource() : ""));
  PanelResize();
}

void TKMSwitch::FontChanged() {
  for (TSwitch& each : switches_) SetTextFont(each, GetFont());
}

void TKMSwitch::PanelResize() {
  // The caption's line is added to the element, not taken from the switches.
  const int textHeight = GetTextHeight(captionLabel_.GetFont());
  const int wanted = GetShowDenom() || GetShowSource() ? textHeight + 2 * kCaptionMargin : 0;
  const int growth = wanted - std::exchange(captionHeight_, wanted);
  SetSizeY(height() + growth);

  const int frame = GetFrameWidth();
  QRect area = Inside();
  area.adjust(0, std::min(captionHeight_, area.height()), 0, 0);
  captionLabel_.setGeometry(frame + 2 * kCaptionMargin, frame + kCaptionMargin,
                            area.width() - 2 * kCaptionMargin, textHeight);

  const int length = isVert_ ? area.height() : area.width();
  for (int index = 0, at = 0; index < kMaxSwitches; ++index) {
    const int share = length / switchQty_ + (index < length % switchQty_ ? 1 : 0);
    switches_[index].setGeometry(isVert_ ? QRect(area.x(), area.y() + at, area.width(), share)
                                         : QRect(area.x() + at, area.y(), share, area.height()));
    switches_[index].setVisible(index < switchQty_);
    at += share;
  }
}

void TKMSwitch::TState::Select(int index) {
  if (index == selected) return;
  on[selected] = false;
  on[index] = true;
  selected = index;
}

void TKMSwitch::SwitchClick(int index) {
  const std::optional<int> number = Operate(index);
  ShowState();
  if (number) SendFloat(*number);
}

std::optional<int> TKMSwitch::Operate(int index) {
  const std::scoped_lock lock(stateMutex_);
  if (mode_ == TSwitchMode::Xor) {
    if (index == state_.selected) return std::nullopt;
    state_.Select(index);
    return index;
  }
  state_.on.flip(index);
  if (mode_ == TSwitchMode::SwitchBar) return index * 10 + (state_.on[index] ? 1 : 0);
  return static_cast<int>(state_.on.to_ulong()) % (1 << switchQty_);
}

void TKMSwitch::ControlValue(double value) {
  const std::optional<int> number = SwitchNumber(value);
  if (!number) return;
  const std::scoped_lock lock(stateMutex_);
  switch (mode_) {
    case TSwitchMode::Xor:
      if (*number < switchQty_) state_.Select(*number);
      break;
    case TSwitchMode::SwitchBar:
      if (*number / 10 < switchQty_) state_.on[*number / 10] = *number % 10 != 0;
      break;
    case TSwitchMode::DipSwitch:
      for (int index = 0; index < switchQty_; ++index) state_.on[index] = *number >> index & 1;
      break;
  }
  PostTrigger();
}

// In every mode the initial value has one bit for each switch. In XOR mode the highest one wins.
void TKMSwitch::ControlInit() {
  const unsigned bits = SwitchNumber(GetInitialValue()).value_or(1) % (1 << switchQty_);
  const int highest = std::max<int>(std::bit_width(bits), 1) - 1;
  {
    const std::scoped_lock lock(stateMutex_);
    state_ = {.on = mode_ == TSwitchMode::Xor ? 1u << highest : bits, .selected = highest};
  }
  ShowState();
}

void TKMSwitch::ShowState() {
  std::unique_lock lock(stateMutex_);
  const auto on = state_.on;
  lock.unlock();
  for (int index = 0; index < kMaxSwitches; ++index) switches_[index].SetState(on[index]);
  NotifyValueHook();
}
