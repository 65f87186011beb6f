/*
 * Cuts a formula into tokens from left to right. Tokenize calls NextToken until nothing is left,
 * and the first piece that gives no token makes the whole source an error. The first character
 * tells numbers, channels and texts apart; anything else is tried as an operator, then as a
 * function. The methods share rest_, the text still to be read, which shrinks through Take.
 */
#include "formula/uLexer.h"

#include "channels/uFrame.h"
#include "common/uConversions.h"
#include "common/uStringScan.h"
#include "formula/uMemFunctions.h"

namespace {

using Kind = TToken::Kind;

bool IsNameCharacter(char c) {
  return IsDigit(c) || c == '_' || (LowerCase(c) >= 'a' && LowerCase(c) <= 'z');
}

std::optional<TToken> Number(std::optional<double> value) {
  if (!value) return std::nullopt;
  return TToken{.kind = Kind::Number, .number = *value};
}

}  // namespace

std::optional<TTokenList> TLexer::Tokenize(std::string_view source,
                                           std::span<const TFunctionDefins> dynamicFunctions) {
  // With the trailing blanks gone, a non-empty rest_ still holds a character after NextToken has
  // skipped the leading ones, so its calls of front() are valid.
  TLexer lexer(TrimRight(source), dynamicFunctions);
  TTokenList tokens;
  while (!lexer.rest_.empty()) {
    const std::optional<TToken> token = lexer.NextToken();
    if (!token) return std::nullopt;
    tokens.push_back(*token);
  }
  return tokens;
}

std::optional<TToken> TLexer::NextToken() {
  rest_ = SkipBlanks(rest_);
  if (IsDigit(rest_.front())) return NumberToken();
  if (rest_.front() == '#') return ChannelToken();
  if (rest_.front() == '\'') return StringToken();
  // OperatorToken leaves rest_ untouched when nothing matches, so FunctionToken tries the same
  // text.
  const std::optional<TToken> op = OperatorToken();
  return op ? op : FunctionToken();
}

std::optional<TToken> TLexer::NumberToken() {
  const auto digitsBehind = [this](std::string_view prefix, std::string_view digits) {
    return rest_.starts_with(prefix) ? RunOf(rest_, digits, 3).size() : 0;
  };
  // A prefix without digits behind it does not count: 0b2 gives the number 0 and leaves b2 for the
  // next token.
  if (const std::size_t count = digitsBehind("0b", "01")) {
    return Number(BinStrToInt(Take(2 + count)));
  }
  if (const std::size_t count = digitsBehind("0x", "0123456789abcdefABCDEF")) {
    return Number(HexStrToInt(Take(2 + count)));
  }
  const std::string_view run = Take(RunOf(rest_, "0123456789.,").size());
  return PosOfNone(run, kDigits) == 0 ? Number(StrToIntCheck(run)) : Number(StrToFloatCheck(run));
}

std::optional<TToken> TLexer::ChannelToken() {
  Take(1);
  const std::optional<int> channel = StrToIntCheck(Take(RunOf(rest_, kDigits).size()));
  if (!channel || *channel >= kChannelCount) return std::nullopt;
  return TToken{.kind = Kind::Channel, .channel = *channel};
}

// No formula can use a text, so only its extent matters. A '/' keeps a quote from closing it.
std::optional<TToken> TLexer::StringToken() {
  // The search starts behind the opening quote, so close - 1 is a valid index. In 'a/'b' it finds
  // the quote at 3, passes over it because of the '/', and stops at 5.
  std::size_t close = 0;
  do {
    close = rest_.find_first_of("'\"", close + 1);
    if (close == std::string_view::npos) return std::nullopt;
  } while (rest_[close - 1] == '/');
  Take(close + 1);
  return TToken{.kind = Kind::String};
}

std::optional<TToken> TLexer::OperatorToken() {
  for (const TOperator& op : OperatorTable()) {
    if (!rest_.starts_with(op.text)) continue;
    Take(op.text.size());
    return TToken{.kind = Kind::Operator, .op = &op};
  }
  return std::nullopt;
}

std::optional<TToken> TLexer::FunctionToken() {
  const auto take = [this](const TFunctionDefins& function) {
    Take(function.name.size());
    return TToken{.kind = Kind::Function, .function = &function};
  };
  for (const auto table : {StandardFunctionTable(), MemFunctionTable()}) {
    for (const TFunctionDefins& function : table) {
      if (MatchAtCI(rest_, function.name)) return take(function);
    }
  }
  for (const TFunctionDefins& function : dynamicFunctions_) {
    if (MatchDynamicFunction(function.name)) return take(function);
  }
  return std::nullopt;
}

// A longer name must not be cut short: a function named tab does not match tab1(2). An empty name
// is refused, as it would take nothing and Tokenize would not advance.
bool TLexer::MatchDynamicFunction(std::string_view name) const {
  return !name.empty() && MatchAtCI(rest_, name) &&
         (rest_.size() == name.size() || !IsNameCharacter(rest_[name.size()]));
}

std::string_view TLexer::Take(std::size_t length) {
  const std::string_view taken = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return taken;
}
