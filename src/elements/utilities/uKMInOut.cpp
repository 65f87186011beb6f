/*
 * Passes a value that arrives at the element's own binding on to the channel that output_ names.
 * SetValue and SetString differ only in the store and send steps that they hand to Forward, which
 * does the loop check, the storing, the sending and the animation. The list `chain` is shared by
 * all elements of this kind, so that a send that leads to another delivery inside the first can be
 * recognised as a loop.
 */
#include "elements/utilities/uKMInOut.h"

#include <QScopeGuard>

#include "channels/uTerminal.h"

namespace {

const TText kDefaultName("ukminout.siodenom", "E/A-Kanal");

constexpr QPoint kIconOffset(6, 7);  // from the start of the input's line

// The channels that the value under way has come through. Under the channel lock.
TIntList chain;

}  // namespace

const TElementKind& TKMInOut::Kind() {
  using T = TKMInOut;
  static const TElementKind kind{
      .typeName = "KMInOut",
      .bindingMode = TBindingMode::NumberOrText,
      .defaultSize = {160, 60},
      .fileSet = ElementSection<T>("KMINOUT")
                     .Text("inSource", &T::GetSource, &T::SetSource)
                     .Text("outSource", &T::GetOutSource, &T::SetOutSource)
                     .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
                     .With(kBoundsKeys)
                     .Flag("hideInRun", &T::GetHideInRun, &T::SetHideInRun)
                     .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim)};
  return kind;
}

TKMInOut::TKMInOut() : TKMIconElement(Kind(), kDefaultName, "forward") { SetShowAnim(false); }

void TKMInOut::Forward(auto store, auto send) {
  chain.push_back(Terminal().CurrentChannel());
  // Pops on the early return as well, so the chain stays balanced.
  const QScopeGuard leave([] { chain.pop_back(); });
  // With one element from channel 1 to 2 and another from 2 to 1, a value on 1 passes the first
  // with chain {1}. The second sees {1, 2}, finds its output 1 in it and stops before storing. An
  // output that did not compile names no channel, hence the first test.
  if (output_.CompiledOk() && Contains(chain, output_.OutputChannel())) return;  // a loop

  // The value is kept even if there is no connection or no usable output.
  store();
  TSendState state = TSendState::NotSent;
  if (Terminal().Connected()) {
    const bool valid = CompiledOk() && output_.CompiledOk();
    state = valid ? SendResult(send(output_.OutputChannel())) : TSendState::Invalid;
  }
  if (GetShowAnim() && !GetOutSource().empty()) PostSendAnim(state);
}

void TKMInOut::SetValue(double value) {
  Forward([&] { TKMElement::SetValue(value); },
          [&](int channel) { return Terminal().SendFloat(channel, value); });
}

void TKMInOut::SetString(const std::string& text) {
  Forward([&] { TKMElement::SetString(text); },
          [&](int channel) { return Terminal().SendString(channel, text); });
}

TCompileState TKMInOut::CompileState() const {
  if (SourceEmpty() && output_.SourceEmpty()) return TCompileState::Idle;
  // An input without an output counts as compiled, but an output without an input as failed.
  return CompiledOk() && output_.OkOrEmpty() ? TCompileState::Compiled : TCompileState::Failed;
}

void TKMInOut::UpdateCaption() {
  TKMIconElement::UpdateCaption();
  DetailLabel().SetCaption(GetSource());
  outLabel_.SetCaption(GetOutSource());
}

void TKMInOut::PanelResize() {
  // The lines move up by one when the name is hidden, which is why ShowDenomChanged lays out again
  // before it sets the height to two or three lines.
  const int inLine = GetShowDenom() ? 1 : 0;
  PlaceLabel(NameLabel(), kMargin, 0);
  PlaceLabel(DetailLabel(), kBesideIcon, inLine);
  PlaceLabel(outLabel_, kBesideIcon, inLine + 1);
  PlaceIcon(kIconOffset.x(), kIconOffset.y() + inLine * kLineHeight);
}

void TKMInOut::ShowDenomChanged() {
  PanelResize();
  Resize(width(), (GetShowDenom() ? 3 : 2) * kLineHeight);
}
