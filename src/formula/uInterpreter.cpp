/*
 * A small stack machine: Emit appends steps with operands ahead of their operator or function, and
 * Interprete runs them in that order.
 */
#include "formula/uInterpreter.h"

#include "channels/uTerminal.h"

using Kind = TToken::Kind;

void TProgram::Emit(const TToken& token, int argumentCount) {
  TStep step{token.kind, token.channel, token.number, token.op ? token.op->evaluate : nullptr};
  if (token.kind == Kind::Function) {
    step.index = static_cast<int>(calls_.size());
    const TFunctionBody& body = token.function->body;
    // The first copy runs and may gather state, the second stays untouched for ResetMemory.
    calls_.push_back({static_cast<std::size_t>(argumentCount), body, body});
  }
  steps_.push_back(step);
  // A step adds at most one value, so one slot for each step is enough, and Interprete needs no
  // bounds check or allocation.
  stack_.push_back(0);
}

double TProgram::Interprete(double ans) {
  double* top = stack_.data();  // the first free slot
  for (const TStep& step : steps_) {
    switch (step.kind) {
      case Kind::Number: *top++ = step.number; break;
      case Kind::Channel: *top++ = Terminal().Channel(step.index).value; break;
      case Kind::Operator:
        --top;
        top[-1] = step.evaluate(top[-1], top[0]);
        break;
      case Kind::Function: {
        TCall& call = calls_[step.index];
        // The arguments already lie side by side in written order, so the body reads them in place
        // and the result then takes the first one's slot.
        top -= call.argumentCount;
        *top = call.body({{top, call.argumentCount}, ans});
        ++top;
        break;
      }
      case Kind::String: break;
    }
  }
  // Without steps there is no slot below `top` to read.
  return steps_.empty() ? 0 : top[-1];
}

void TProgram::ResetMemory() {
  for (TCall& call : calls_) call.body = call.pristine;
}
