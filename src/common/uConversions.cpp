#include "common/uConversions.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <utility>

#include "common/uStringScan.h"

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kColorDigits = 8;
constexpr std::string_view kDecimalMarks = ",.";
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::atomic<char> decimalSeparator = '.';

template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view s, Format... format) {
  Number number{};
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), number, format...);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return number;
}

std::optional<int> PrefixedStrToInt(std::string_view s, std::string_view prefix, unsigned base) {
  if (s.size() <= prefix.size() || !s.starts_with(prefix)) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : s.substr(prefix.size())) {
    const std::size_t digit = kHexDigits.find(c);
    if (digit >= base) return std::nullopt;
    value = value * base + static_cast<std::uint32_t>(digit);
  }
  return static_cast<int>(value);
}

std::optional<double> ParseUnsignedFloat(std::string_view s) {
  if (s.empty() || !(IsDigit(s[0]) || s[0] == '.' || s[0] == ',')) return std::nullopt;
  const auto comma = std::ranges::find(s, ',');
  if (comma == s.end()) return ParseWhole<double>(s);

  // The copy with a point stays on the stack: every received number may come this way.
  std::array<char, 512> copy;
  if (s.size() > copy.size()) return std::nullopt;
  std::ranges::copy(s, copy.begin());
  copy[static_cast<std::size_t>(comma - s.begin())] = '.';
  return ParseWhole<double>({copy.data(), s.size()});
}

std::string FloatToStr(double x, char mark) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "+Inf" : "-Inf";
  if (x == 0) return "0";
  // The largest doubles would round up to a text that is no double any more.
  constexpr double kLargest = 1.79769313486231e308;
  x = std::clamp(x, -kLargest, kLargest);

  char digits[32];
  char* const end =
      std::to_chars(digits, std::end(digits), x, std::chars_format::general, kSignificantDigits)
          .ptr;
  std::replace(digits, end, '.', mark);
  char* const e = std::find(digits, end, 'e');
  std::string text(digits, e);
  if (e != end) {
    text += e[1] == '-' ? "E-" : "E";
    text.append(e[2] == '0' ? e + 3 : e + 2, end);
  }
  return text;
}

}  // namespace

char DecimalSeparator() { return decimalSeparator; }

void SetDecimalSeparator(char separator) { decimalSeparator = separator; }

std::optional<int> StrToIntCheck(std::string_view s) { return ParseWhole<int>(s); }

std::optional<int> TryStrToIntCheck(std::string_view s) {
  s = SkipBlanks(s);
  if (s.starts_with('$')) {
    return s.size() > kColorDigits + 1 ? std::nullopt : PrefixedStrToInt(LowerCase(s), "$", 16);
  }
  if (s.starts_with('+') && !s.starts_with("+-")) s.remove_prefix(1);
  return StrToIntCheck(s);
}

std::optional<int> BinStrToInt(std::string_view s) {
  return PrefixedStrToInt(TrimRight(s), "0b", 2);
}

std::optional<int> HexStrToInt(std::string_view s) {
  return PrefixedStrToInt(LowerCase(TrimRight(s)), "0x", 16);
}

std::optional<double> StrToFloatCheck(std::string_view s) {
  while (s.starts_with(' ')) s.remove_prefix(1);
  while (s.ends_with(' ')) s.remove_suffix(1);
  const bool negative = s.starts_with('-');
  if (negative || s.starts_with('+')) s.remove_prefix(1);
  const std::optional<double> magnitude = ParseUnsignedFloat(s);
  return magnitude && negative ? -*magnitude : magnitude;
}

std::optional<bool> StrToBool(std::string_view s) {
  if (s.starts_with("false")) return false;
  if (s.starts_with("true")) return true;
  return std::nullopt;
}

std::optional<TColor> TextToColor(std::string_view s) {
  const std::optional<int> value = TryStrToIntCheck(s);
  return value ? std::optional(static_cast<TColor>(*value)) : std::nullopt;
}

std::string FloatToStrSettings(double x) { return FloatToStr(x, DecimalSeparator()); }

std::string FloatToStrComma(double x) { return FloatToStr(x, ','); }

std::string BoolToStr(bool b) { return b ? "true" : "false"; }

std::string ColorToText(TColor color) {
  std::string text = "$";
  for (int digit = kColorDigits - 1; digit >= 0; --digit) {
    text += "0123456789ABCDEF"[(color >> (4 * digit)) & 0xF];
  }
  return text;
}

std::string FormatDecimals(std::string_view number, int decimals, bool fixed) {
  if (PosOfAny(number, kDigits) == 0) return std::string(number);  // NaN and infinity

  const std::size_t wanted = static_cast<std::size_t>(std::max(decimals, 0));
  const std::size_t exponent = std::min(number.find_first_of("Ee"), number.size());
  std::string text(number.substr(0, exponent));
  const std::size_t mark = text.find_first_of(kDecimalMarks);
  if (mark == std::string::npos) {
    if (fixed) text += DecimalSeparator() + std::string(wanted, '0');
  } else if (text.size() - mark - 1 > wanted) {
    text.resize(wanted == 0 ? mark : mark + 1 + wanted);
  } else if (fixed) {
    text.resize(mark + 1 + wanted, '0');
  }
  return text.append(number.substr(exponent));
}

int DecimalMagnitude(double x) {
  constexpr int kMaxSteps = 100;
  x = std::abs(x);
  int steps = 0;
  if (x > 1) {
    for (; x > 1 && steps < kMaxSteps; ++steps) x *= 0.1;
    return steps;
  }
  for (; x < 1 && steps < kMaxSteps; ++steps) x *= 10;
  return -steps;
}

std::optional<std::int64_t> Trunc(double x) {
  if (!(x >= -0x1p63 && x < 0x1p63)) return std::nullopt;
  return static_cast<std::int64_t>(x);
}

std::optional<std::int64_t> RoundHalfUp(double x) {
  const double below = std::floor(x);
  return Trunc(x - below >= 0.5 ? below + 1 : below);
}

std::optional<int> TruncToInt(double x) {
  const std::optional<std::int64_t> whole = Trunc(x);
  if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
  return static_cast<int>(*whole);
}

std::optional<int> RoundToInt(double x) { return TruncToInt(std::nearbyint(x)); }

int RoundClamped(double x, int lo, int hi) {
  return RoundToInt(Clamp<double>(x, lo, hi)).value_or(lo);
}
