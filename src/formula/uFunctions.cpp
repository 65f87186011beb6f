/*
 * Holds the built-in functions as a table of names, argument limits and bodies. The bodies index
 * their arguments without a check, so the limits in the table must fit what each body reads. Where
 * an argument cannot be turned into a whole number, the result is NaN.
 */
#include "formula/uFunctions.h"

#include <cmath>
#include <ctime>
#include <numbers>

#include "common/uConversions.h"
#include "formula/uOperators.h"

namespace {

using Args = const TArguments&;

// Starting from the last argument passes over a NaN in any other place.
template <class Better>
double Extreme(Args a) {
  // For min, (NaN, 3) gives 3, but (3, NaN) gives NaN, as no comparison can replace it.
  double best = a.values.back();
  for (const double x : a.values) {
    if (Better()(x, best)) best = x;
  }
  return best;
}

double Sheet(Args a) {
  const auto number = Trunc(a[0]);
  if (!number) return kNaN;
  // Sheets count from 1 in formulas and from 0 in the selector: 2.7 asks for index 1. Zero and
  // negative numbers become -1, which has no sheet, so they just tell the current one. The clamp
  // keeps large numbers within an int.
  const int index = static_cast<int>(Clamp<std::int64_t>(*number, 0, INT_MAX)) - 1;
  return SheetSelector->RequestSheet(index) + 1;
}

double If(Args a) {
  // The arguments are values already, so functions in both branches have run by now. A NaN
  // condition selects the last branch, or 0 if there is none.
  if (a[0] > kTruthThreshold) return a[1];
  return a.values.size() > 2 ? a[2] : 0;
}

struct TClockDigits {
  double date;  // yyyymmdd
  double time;  // hhnnss
};

TClockDigits Now() {
  const std::time_t seconds = std::time(nullptr);
  // Called under the channel lock by whatever thread delivers, so the variant with a caller's
  // buffer is used. The digits form plain numbers: 09:05:07 becomes 90507.
  std::tm t{};
  ::localtime_r(&seconds, &t);
  return {(t.tm_year + 1900) * 1e4 + (t.tm_mon + 1) * 100 + t.tm_mday,
          t.tm_hour * 1e4 + t.tm_min * 100 + t.tm_sec};
}

double DateTime(Args) {
  // One reading serves both halves, so they cannot fall on different sides of midnight. The 14
  // digits fit a double exactly.
  const TClockDigits now = Now();
  return now.date * 1e6 + now.time;
}

double Round(Args a) {
  const double decimals = a.values.size() > 1 ? std::nearbyint(a[1]) : 0;
  // Powers of ten are exact, their reciprocals are not.
  const double scale = std::pow(10.0, std::abs(decimals));
  // 2.26 with one decimal gives 22.6, then 23, then 2.3. Negative decimals round in front of the
  // point: 1234 with -2 gives 12.34, then 12, then 1200.
  const auto whole = RoundHalfUp(decimals < 0 ? a[0] / scale : a[0] * scale);
  if (!whole) return kNaN;
  return decimals < 0 ? static_cast<double>(*whole) * scale : static_cast<double>(*whole) / scale;
}

double BitNot(Args a) {
  const auto x = Trunc(a[0]);
  const auto width = Trunc(a[1]);
  if (!x || !width) return kNaN;
  // The mask keeps the result from going negative: 5 with width 4 gives ~5 & 15 = 10. Bits of the
  // argument above the width are dropped.
  return static_cast<double>(~*x & ((std::int64_t{1} << Clamp<std::int64_t>(*width, 1, 32)) - 1));
}

template <class Integer>
double LowBits(Args a) {
  const auto x = Trunc(a[0]);
  // Values out of range wrap instead of being clamped: 200 gives -56 as int8, and -1 gives 255 as
  // uint8.
  return x ? static_cast<double>(static_cast<Integer>(*x)) : kNaN;
}

}  // namespace

std::span<const TFunctionDefins> StandardFunctionTable() {
  using namespace std::numbers;
  constexpr int kAny = TFunctionDefins::kUnlimited;
  // Static, so the returned span stays valid after the call. In nroot the degree comes first: 3
  // and 8 give pow(8, 1 / 3), about 2. The logarithms turn zero into NaN as well, not into minus
  // infinity.
  static const TFunctionDefins table[] = {
      {"min", 1, kAny, Extreme<std::less<>>},
      {"max", 1, kAny, Extreme<std::greater<>>},
      {"pi", 0, 0, [](Args) { return pi; }},
      {"sheet", 1, 1, Sheet},
      {"if", 2, 3, If},
      {"sin", 1, 1, [](Args a) { return std::sin(a[0]); }},
      {"cos", 1, 1, [](Args a) { return std::cos(a[0]); }},
      {"tan", 1, 1, [](Args a) { return std::tan(a[0]); }},
      {"arcsin", 1, 1, [](Args a) { return std::asin(a[0]); }},
      {"arccos", 1, 1, [](Args a) { return std::acos(a[0]); }},
      {"arctan", 1, 1, [](Args a) { return std::atan(a[0]); }},
      {"deg", 1, 1, [](Args a) { return a[0] * 180 * inv_pi; }},
      {"rad", 1, 1, [](Args a) { return a[0] * pi * (1.0 / 180); }},
      {"sqrt", 1, 1, [](Args a) { return std::sqrt(a[0]); }},
      {"nroot", 2, 2, [](Args a) { return a[1] >= 0 ? std::pow(a[1], 1 / a[0]) : kNaN; }},
      {"eule", 0, 0, [](Args) { return e; }},
      {"log", 1, 1, [](Args a) { return a[0] > 0 ? std::log10(a[0]) : kNaN; }},
      {"ln", 1, 1, [](Args a) { return a[0] > 0 ? std::log(a[0]) : kNaN; }},
      {"abs", 1, 1, [](Args a) { return std::abs(a[0]); }},
      {"datetime", 0, 0, DateTime},
      {"date", 0, 0, [](Args) { return Now().date; }},
      {"time", 0, 0, [](Args) { return Now().time; }},
      {"null", 1, kAny, [](Args) { return 0.0; }},
      {"ans", 0, 0, [](Args a) { return a.ans; }},
      {"round", 1, 2, Round},
      {"not", 1, 1, [](Args a) { return a[0] < kTruthThreshold ? 1.0 : 0.0; }},
      {"bitnot", 2, 2, BitNot},
      {"int8", 1, 1, LowBits<std::int8_t>},
      {"int16", 1, 1, LowBits<std::int16_t>},
      {"int32", 1, 1, LowBits<std::int32_t>},
      {"uint8", 1, 1, LowBits<std::uint8_t>},
      {"uint16", 1, 1, LowBits<std::uint16_t>},
      {"uint32", 1, 1, LowBits<std::uint32_t>},
  };
  return table;
}
