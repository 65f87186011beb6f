// Splits the source of an element into tokens.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formula/uFunctions.h"
#include "formula/uOperators.h"

struct TToken {
  enum class Kind { Number, String, Operator, Function, Channel };

  Kind kind;
  double number = 0;
  int channel = 0;
  const TOperator* op = nullptr;
  const TFunctionDefins* function = nullptr;
};

using TTokenList = std::vector<TToken>;

class TLexer {
 public:
  // `dynamicFunctions` are those of the look-up tables; the tokens point into that list.
  // Gives nothing for a source with an error, and no tokens for a blank one.
  static std::optional<TTokenList> Tokenize(std::string_view source,
                                            std::span<const TFunctionDefins> dynamicFunctions);

 private:
  TLexer(std::string_view source, std::span<const TFunctionDefins> dynamicFunctions)
      : rest_(source), dynamicFunctions_(dynamicFunctions) {}

  std::optional<TToken> NextToken();
  std::optional<TToken> NumberToken();
  std::optional<TToken> ChannelToken();
  std::optional<TToken> StringToken();
  std::optional<TToken> OperatorToken();
  std::optional<TToken> FunctionToken();
  bool MatchDynamicFunction(std::string_view name) const;
  std::string_view Take(std::size_t length);

  std::string_view rest_;
  std::span<const TFunctionDefins> dynamicFunctions_;
};
