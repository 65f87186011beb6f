// A compiled formula: steps in reverse Polish order, run on a stack of numbers.
// Run and reset it under the channel lock only.
#pragma once

#include <vector>

#include "formula/uLexer.h"

class TProgram {
 public:
  // The steps must form one whole expression, as the parser's do.
  void Emit(const TToken& token, int argumentCount = 0);

  // Allocates nothing. `ans` is what the function of that name gives.
  double Interprete(double ans);

  // Makes the memory functions forget.
  void ResetMemory();

 private:
  struct TStep {
    TToken::Kind kind;
    int index;  // of the channel, or of the call
    double number;
    double (*evaluate)(double, double);
  };

  struct TCall {
    std::size_t argumentCount;
    TFunctionBody pristine;
    TFunctionBody body;
  };

  std::vector<TStep> steps_;
  std::vector<TCall> calls_;
  std::vector<double> stack_;  // a slot for each step, more than any run can fill
};
