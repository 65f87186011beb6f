/*
 * Compiles a source into a program and channel subscriptions, and stores what the channels then
 * deliver. Numbers go through Calculate and the program to SetValue, texts through DeliverString
 * to SetString. Compile only adds channels and sets flags, so Unsubscribe must come before it to
 * clear the last result.
 */
#include "formula/uBinding.h"

#include "channels/uTerminal.h"
#include "common/uStringScan.h"
#include "formula/uParser.h"

TBinding::~TBinding() { Unsubscribe(); }

void TBinding::SetSource(const std::string& source) {
  source_ = CutToCharacters(source, kMaxSourceLength);
}

void TBinding::SetValue(double value) {
  SetValueLocked(value);
  isNumeric_.store(true, std::memory_order_release);
  // Stored last with release order, so a thread that sees the flag set also sees the value written
  // before it.
  dirty_.store(true, std::memory_order_release);
}

void TBinding::SetString(const std::string& text) {
  SetStringLocked(text);
  isNumeric_ = false;
  dirty_ = true;
}

std::string TBinding::GetStringLocked() const {
  const std::scoped_lock lock(textMutex_);
  return text_;
}

void TBinding::SetStringLocked(const std::string& text) {
  const std::scoped_lock lock(textMutex_);
  text_ = text;
}

void TBinding::Calculate() {
  // The old value goes in as `ans`: a formula that adds 1 to it turns a stored 4 into 5.
  if (takesNumbers_) SetValue(program_.Interprete(GetValueLocked()));
}

void TBinding::DeliverString() {
  // takesTexts_ is set only for a source of exactly one channel, so there is a front element.
  if (takesTexts_) SetString(Terminal().Channel(inputChannels_.front()).text);
}

void TBinding::Unsubscribe() {
  for (const int channel : inputChannels_) Terminal().RemoveSubscriber(channel, *this);
  if (compiledOk_) Terminal().RemoveSubscriber(outputChannel_, *this);
  compiledOk_ = takesNumbers_ = takesTexts_ = false;
  inputChannels_.clear();
  outputChannel_ = 0;
  program_ = {};
}

void TBinding::Compile(std::span<const TFunctionDefins> dynamicFunctions) {
  // Leaves compiledOk_ as it is, so a binding without a source keeps the flag that publishing its
  // function set.
  if (mode_ == TBindingMode::None || GetDisabled()) return;

  const std::optional<TTokenList> tokens = TLexer::Tokenize(source_, dynamicFunctions);
  // A source that cannot be split into tokens is not empty, and so counts as failed instead of
  // idle.
  sourceEmpty_ = tokens && tokens->empty();
  if (!tokens) return;

  const bool isOneChannel = tokens->size() == 1 && tokens->front().kind == TToken::Kind::Channel;
  if (mode_ == TBindingMode::Number || mode_ == TBindingMode::NumberOrText) {
    std::optional<TProgram> program = TParser::Parse(*tokens);
    if (!program) return;
    program_ = std::move(*program);
    takesNumbers_ = true;
  } else if (!isOneChannel) {
    // Text and Output need a single channel and take no formula.
    return;
  }
  compiledOk_ = true;

  if (mode_ == TBindingMode::Output) {
    outputChannel_ = tokens->front().channel;
    Terminal().AddOutputSubscriber(outputChannel_, *this);
    return;
  }
  takesTexts_ = isOneChannel && mode_ != TBindingMode::Number;
  for (const TToken& token : *tokens) {
    if (token.kind != TToken::Kind::Channel) continue;
    inputChannels_.push_back(token.channel);
    if (subscribeChannels_) Terminal().AddInputSubscriber(token.channel, *this);
  }
}
