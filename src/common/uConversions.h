// Numbers, booleans and colours to and from text, for any thread and whatever the C locale.
// Reading takes ',' or '.' as the decimal mark, and gives nothing for a text that does not convert.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/uStyle.h"

// The decimal mark of the numbers that are shown and sent.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Decimal digits, with or without a '-' in front.
std::optional<int> StrToIntCheck(std::string_view s);
// Also takes a '+', blanks in front, and up to 8 hexadecimal digits behind a '$'.
std::optional<int> TryStrToIntCheck(std::string_view s);
// "0b101" and "0x1F". Only the low 32 bits of the number remain.
std::optional<int> BinStrToInt(std::string_view s);
std::optional<int> HexStrToInt(std::string_view s);
// A finite decimal number, with or without an exponent and blanks around it.
std::optional<double> StrToFloatCheck(std::string_view s);
// Looks only at how the text begins.
std::optional<bool> StrToBool(std::string_view s);
std::optional<TColor> TextToColor(std::string_view s);

// 15 significant digits, with the decimal separator in effect: the form for screens and frames.
std::string FloatToStrSettings(double x);
// The same with a comma: the form for project files.
std::string FloatToStrComma(double x);
std::string BoolToStr(bool b);
std::string ColorToText(TColor color);

// Cuts a number text to `decimals`, never rounding. With `fixed`, missing decimals become zeros.
std::string FormatDecimals(std::string_view number, int decimals, bool fixed);

// The number of tenfold steps that bring |x| to 1: 50 gives 2, 0.05 gives -2.
int DecimalMagnitude(double x);

// The checked ways from a double to an integer. They give nothing for NaN and for what does not
// fit.
std::optional<std::int64_t> Trunc(double x);
std::optional<std::int64_t> RoundHalfUp(double x);
std::optional<int> TruncToInt(double x);
std::optional<int> RoundToInt(double x);  // a half goes to the even neighbour

// For pixel arithmetic: rounds like RoundToInt and holds the result in lo..hi. NaN gives lo.
int RoundClamped(double x, int lo, int hi);

// Unlike std::clamp it allows lo > hi; then the upper bound wins.
template <class T>
constexpr T Clamp(T v, T lo, T hi) {
  if (v < lo) v = lo;
  return v > hi ? hi : v;
}
