/*
 * Holds the table that gives the lexer its symbols, the parser their priorities and the program
 * the functions to run. Everything is computed on doubles; the templates adapt standard function
 * objects by turning both sides into truths or integers first.
 */
#include "formula/uOperators.h"

#include <cmath>
#include <functional>

#include "common/uConversions.h"

namespace {

template <class Operation>
double OnNumbers(double left, double right) {
  return Operation()(left, right);
}

// Both sides become bools before the operation, which is why not_equal_to can serve as xor.
template <class Operation>
double OnTruths(double left, double right) {
  return Operation()(left >= kTruthThreshold, right >= kTruthThreshold);
}

// A side without an integer value makes the result NaN. Fractions are cut off first, so 7.9 mod
// 4.2 is 7 % 4 = 3.
template <class Operation>
double OnIntegers(double left, double right) {
  const auto l = Trunc(left);
  const auto r = Trunc(right);
  return l && r ? static_cast<double>(Operation()(*l, *r)) : kNaN;
}

// Gives NaN where plain division would give an infinity for a non-zero left side.
double Divide(double left, double right) { return right == 0 ? kNaN : left / right; }

double Power(double left, double right) { return std::pow(left, right); }

struct TModulo {
  double operator()(std::int64_t left, std::int64_t right) const {
    if (right == 0) return kNaN;
    return right == -1 ? 0 : static_cast<double>(left % right);  // the lowest integer % -1 traps
  }
};

// The first match wins, so a longer symbol must stand before its own beginning, as "<=" does
// before "<".
constexpr TOperator kOperators[] = {
    {"==", 6, OnNumbers<std::equal_to<>>},
    {"=", 4, nullptr},
    {"(", 3, nullptr},
    {")", 3, nullptr},
    {",", 3, nullptr},
    {";", 3, nullptr},
    {"/=", 6, OnNumbers<std::not_equal_to<>>},
    {"<=", 6, OnNumbers<std::less_equal<>>},
    {"<", 6, OnNumbers<std::less<>>},
    {">=", 6, OnNumbers<std::greater_equal<>>},
    {">", 6, OnNumbers<std::greater<>>},
    {"+", 8, OnNumbers<std::plus<>>},
    {"-", 8, OnNumbers<std::minus<>>},
    {"*", 9, OnNumbers<std::multiplies<>>},
    {"/", 9, Divide},
    {"^", 10, Power},
    {"mod", 9, OnIntegers<TModulo>},
    {"and", 5, OnTruths<std::logical_and<>>},
    {"or", 5, OnTruths<std::logical_or<>>},
    {"xor", 5, OnTruths<std::not_equal_to<>>},
    {"bitand", 7, OnIntegers<std::bit_and<>>},
    {"bitor", 7, OnIntegers<std::bit_or<>>},
    {"bitxor", 7, OnIntegers<std::bit_xor<>>},
};

}  // namespace

std::span<const TOperator> OperatorTable() { return kOperators; }
