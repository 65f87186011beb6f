/*
 * Parses by recursive descent and emits operands before their operator or function, which gives
 * the reverse Polish order. ParseOperand returns to ParseExpression for brackets and arguments,
 * while ParseOperator settles priorities. rest_ holds the tokens not yet taken; a false result
 * passes up to Parse, which then drops the unfinished program.
 */
#include "formula/uParser.h"

#include <algorithm>

using Kind = TToken::Kind;

std::optional<TProgram> TParser::Parse(std::span<const TToken> tokens) {
  TParser parser(tokens);
  if (!parser.ParseExpression()) return std::nullopt;
  return std::move(parser.program_);
}

bool TParser::ParseExpression() {
  // A sign is accepted at the start of an expression only: 2*(-3) parses, but 2*-3 fails in
  // ParseOperand.
  if (!(Accept("-") ? ParseUnaryMinus() : ParseOperand())) return false;
  while (!rest_.empty() && !NextIs(")") && !NextIs(";")) {
    if (!ParseOperator()) return false;
  }
  return true;
}

// The sign binds tighter than any operator, so -2^2 is 4. Stored formulas rely on it.
bool TParser::ParseUnaryMinus() {
  program_.Emit({.kind = Kind::Number, .number = -1});
  if (!ParseOperand()) return false;
  const auto times = std::ranges::find(OperatorTable(), "*", &TOperator::text);
  program_.Emit({.kind = Kind::Operator, .op = &*times});
  return true;
}

bool TParser::ParseOperator() {
  const TToken& token = Take();
  if (!token.op || !token.op->evaluate || !ParseOperand()) return false;
  // Operators that bind tighter are emitted first, so 2+3*4 becomes 2 3 4 * +. Equal priorities
  // end the loop, so 2^3^2 is (2^3)^2 = 64. Punctuation ranks below all operators that can be
  // evaluated and ends it too.
  while (NextOperator() && NextOperator()->priority > token.op->priority) {
    if (!ParseOperator()) return false;
  }
  program_.Emit(token);
  return true;
}

bool TParser::ParseOperand() {
  if (Accept("(")) return ParseExpression() && Accept(")");
  if (rest_.empty()) return false;
  const TToken& token = Take();
  if (token.kind == Kind::Function) return ParseFunction(token);
  if (token.kind != Kind::Number && token.kind != Kind::Channel) return false;
  program_.Emit(token);
  return true;
}

bool TParser::ParseFunction(const TToken& function) {
  if (!Accept("(")) return false;
  int count = 0;
  if (!Accept(")")) {
    do {
      // Stops in front of the ';' or ')' without taking it, which the checks below rely on.
      if (!ParseExpression()) return false;
      ++count;
    } while (Accept(";"));
    if (!Accept(")")) return false;
  }
  if (count < function.function->minArguments || count > function.function->maxArguments) {
    return false;
  }
  program_.Emit(function, count);
  return true;
}

bool TParser::NextIs(std::string_view symbol) const {
  return NextOperator() && NextOperator()->text == symbol;
}

bool TParser::Accept(std::string_view symbol) {
  if (!NextIs(symbol)) return false;
  Take();
  return true;
}

const TToken& TParser::Take() {
  const TToken& token = rest_.front();
  rest_ = rest_.subspan(1);
  return token;
}
