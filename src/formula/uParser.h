// Turns the tokens of a formula into its program, by precedence climbing.
#pragma once

#include <optional>
#include <span>

#include "formula/uInterpreter.h"
#include "formula/uLexer.h"

class TParser {
 public:
  // Gives nothing on an error. What follows a ')' or ';' that ends the expression is ignored.
  static std::optional<TProgram> Parse(std::span<const TToken> tokens);

 private:
  explicit TParser(std::span<const TToken> tokens) : rest_(tokens) {}

  // Each gives false on an error.
  bool ParseExpression();
  bool ParseUnaryMinus();
  bool ParseOperator();
  bool ParseOperand();
  bool ParseFunction(const TToken& function);

  const TOperator* NextOperator() const { return rest_.empty() ? nullptr : rest_.front().op; }
  bool NextIs(std::string_view symbol) const;
  bool Accept(std::string_view symbol);
  const TToken& Take();

  std::span<const TToken> rest_;
  TProgram program_;
};
