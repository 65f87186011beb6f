/*
 * Pins down how texts become numbers and back, how values are rounded, and how text is searched
 * and cut. Reading returns nullopt for text that is not accepted instead of a partial result, and
 * writing must not depend on the process locale. The tests call free functions only, but the
 * decimal separator and the locale are global state, so the tests that depend on them set them
 * first.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "common/uConversions.h"
#include "common/uStringScan.h"

namespace {

TEST(Conversions, ReadsIntegers) {
  EXPECT_EQ(StrToIntCheck("-42"), -42);
  for (const char* bad : {"", "-", " 42", "42 ", "+4", "4x", "99999999999"}) {
    EXPECT_EQ(StrToIntCheck(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(TextToColor("$FF00c0C0"), 0xFF00C0C0);
  EXPECT_EQ(TextToColor("255"), 255u);
  EXPECT_EQ(TextToColor("$100000000"), std::nullopt);
  EXPECT_EQ(HexStrToInt("0XFF "), 255);
  // Digits beyond 32 bits are cut off here, leaving 0xFFFFFFFF, which is -1. TextToColor() refuses
  // such a number.
  EXPECT_EQ(HexStrToInt("0x1FFFFFFFF"), -1);
  EXPECT_EQ(HexStrToInt("0x"), std::nullopt);
  EXPECT_EQ(BinStrToInt("0b101"), 5);
  EXPECT_EQ(BinStrToInt("0b102"), std::nullopt);
}

TEST(Conversions, ReadsOnlyFiniteDecimalNumbers) {
  // Either a point or a comma is the decimal sign, but not both in one text, so there are no
  // thousands separators.
  const std::pair<const char*, double> kGood[] = {{"12.5", 12.5},    {"12,5", 12.5},
                                                  {" -1e3 ", -1000}, {"+.5", 0.5},
                                                  {"5.", 5},         {"1,5E-2", 0.015}};
  for (const auto& [text, value] : kGood) EXPECT_EQ(StrToFloatCheck(text), value) << text;
  for (const char* bad : {"", "-", ".", "nan", "inf", "-inf", "0x10", "1.234,5", "1,2,3", "1e",
                          "--1", "+-1", "1 2", "1e999"}) {
    EXPECT_EQ(StrToFloatCheck(bad), std::nullopt) << bad;
  }
}

TEST(Conversions, WritesNumbersAlikeUnderAnyLocale) {
  // 0.1 + 0.2 is 0.30000000000000004 as a double and has to come out as 0.3, while the 15 digits
  // of the last case must survive.
  const std::pair<double, const char*> kCases[] = {
      {12.5, "12.5"},      {0.1 + 0.2, "0.3"},
      {-0.0, "0"},         {1.5e20, "1.5E20"},
      {1e-7, "1E-7"},      {NAN, "NaN"},
      {-INFINITY, "-Inf"}, {123456789012345, "123456789012345"}};
  SetDecimalSeparator('.');
  // Rounded to 15 digits, the largest double would become 1.79769313486232E308, which lies above
  // it and could not be read back.
  EXPECT_TRUE(StrToFloatCheck(FloatToStrSettings(std::numeric_limits<double>::max())));
  // setlocale() changes nothing if the locale is not installed. "C" comes last and so restores the
  // default for later tests.
  for (const char* locale : {"de_DE.UTF-8", "", "C"}) {
    std::setlocale(LC_NUMERIC, locale);
    for (const auto& [value, text] : kCases) EXPECT_EQ(FloatToStrSettings(value), text);
    EXPECT_EQ(FloatToStrComma(12.5), "12,5");
  }
}

TEST(Conversions, CutsAndPadsDecimals) {
  // Decimals are cut, not rounded, and an exponent stays behind them. With no decimals, fixed
  // still keeps the separator: "12" becomes "12.".
  const struct {
    const char* number;
    int decimals;
    bool fixed;
    const char* result;
  } kCases[] = {{"3.149", 2, false, "3.14"},
                {"3.1", 3, true, "3.100"},
                {"3.1", 3, false, "3.1"},
                {"7", 2, true, "7.00"},
                {"12", 0, true, "12."},
                {"3,9", 0, false, "3"},
                {"1.23456E20", 2, true, "1.23E20"},
                {"NaN", 2, true, "NaN"},
                {"+Inf", 2, true, "+Inf"}};
  SetDecimalSeparator('.');
  for (const auto& c : kCases) EXPECT_EQ(FormatDecimals(c.number, c.decimals, c.fixed), c.result);
}

TEST(Conversions, RoundsWithoutUndefinedCasts) {
  EXPECT_EQ(RoundHalfUp(2.5), 3);
  EXPECT_EQ(RoundHalfUp(-2.5), -2);
  EXPECT_EQ(RoundHalfUp(-2.7), -3);
  // Adding 0.5 to this number gives exactly 1.0 in double arithmetic, so a plain floor(x + 0.5)
  // would return 1.
  EXPECT_EQ(RoundHalfUp(0.49999999999999994), 0);
  // Halves go to the even neighbour here, unlike in RoundHalfUp().
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(3e9), std::nullopt);
  // 2 to the power of 63 is one more than the largest 64-bit integer.
  EXPECT_EQ(Trunc(0x1p63), std::nullopt);
  EXPECT_EQ(RoundClamped(1e308, 0, 10), 10);
  EXPECT_EQ(RoundClamped(NAN, 0, 10), 0);
  EXPECT_EQ(DecimalMagnitude(50), 2);
  EXPECT_EQ(DecimalMagnitude(0.05), -2);
  // Zero has no logarithm, so it gets a fixed value.
  EXPECT_EQ(DecimalMagnitude(0), -100);
}

TEST(StringScan, StaysInsideTheText) {
  // Positions count from 1, and 0 means not found, also when the start lies behind the text.
  EXPECT_EQ(PosFrom("abcabc", "bc", 3), 5);
  EXPECT_EQ(PosFrom("abc", "c", 9), 0);
  EXPECT_EQ(PosOfNone("x=123", kDigits, 3), 0);
  EXPECT_EQ(CopyRange("abc", -5, 2), "ab");
  EXPECT_EQ(CopyRange("abc", 3, 2), "");
  EXPECT_TRUE(MatchAtCI("-LANG=ENx", "-lang=en"));
  EXPECT_FALSE(MatchAtCI("-lang", "-lang=en"));
}

TEST(StringScan, CutsBetweenCharacters) {
  EXPECT_EQ(CutToCharacters("ä中文x", 2), "ä中");
  // Lone continuation bytes form no characters, so the cut falls back on four bytes for each of
  // the two allowed.
  EXPECT_EQ(CutToCharacters(std::string(100, '\x80'), 2).size(), 8u) << "bounded even for garbage";
}

}  // namespace
