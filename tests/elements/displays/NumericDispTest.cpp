/*
 * Checks which keys a numeric display saves, how it turns the latest number into a caption and a
 * value text, and which bounds it accepts.
 */
#include "elements/displays/uKMNumericDisp.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::ElementsAre;

using NumericDisp = TAppTest;

TEST_F(NumericDisp, WritesItsKeysInOrder) {
  EXPECT_EQ(Saved(Add<TKMNumericDisp>()), R"(KMNUMERICDISP
disabled false
denom ""
source ""
unit ""
position x=0 y=0
size x=200 y=40
showName false
showSource false
showUnit false
decimal 2
fixedDecimal false
font name="default" size=12 color=$00000000
bckGndColor $00FFFFFF
frameColor $00C0C0C0
framewidth 6
)");
}

TEST_F(NumericDisp, ShowsTheLatestValue) {
  const struct {
    const char* keys;
    const char* caption;
    const char* value;
  } kCases[] = {
      {"", "", "2.99"},
      {"decimal 5\nfixedDecimal true", "", "2.99900"},
      {"decimal -3", "", "2"},
      {"unit \"°°°°°°°°°°C\"\nshowUnit true", "", "2.99°°°°°°°°°°"},
      {"denom \"<b>T\"\nshowName true\nshowSource true", "<b>T=#5=", "2.99"},
      {"source \"#5/0\"\nfixedDecimal true", "", "NaN"},
  };
  for (const auto& c : kCases) {
    // The second source line of the last case replaces the common one, and its division by zero is
    // shown as NaN.
    const auto& display = Add<TKMNumericDisp>(std::string("source \"#5\"\n") + c.keys);
    AllElements().CompileAndInit();
    // 2,999 is cut to two decimals and not rounded, hence 2.99, and the text behind it leaves the
    // number standing. The unit is cut to ten characters, which drops the C.
    Receive("#5F1;#5F2,999;#5Stext;");
    EXPECT_THAT(Captions(display), ElementsAre(c.caption, c.value)) << c.keys;
  }
}

TEST_F(NumericDisp, KeepsItsBoundsSane) {
  // The x of 9500 falls back to 0 and the height of 9001 to 40, a negative width becomes 0, but a
  // negative y is kept.
  const auto& display = Add<TKMNumericDisp>("position x=9500 y=-7\nsize x=-20 y=9001");
  EXPECT_EQ(display.geometry(), QRect(0, -7, 0, 40));
}

}  // namespace
