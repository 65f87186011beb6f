// The operators and punctuation of the formula language.
#pragma once

#include <limits>
#include <span>
#include <string_view>

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// From this value on a number counts as true, so negative numbers are false.
inline constexpr double kTruthThreshold = 1e-6;

struct TOperator {
  std::string_view text;
  int priority;
  double (*evaluate)(double left, double right);  // null for punctuation
};

// In the order in which the lexer tries them.
std::span<const TOperator> OperatorTable();
