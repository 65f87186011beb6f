// The LED, the blink LED and the multi LED.
#include "common/uGraphics.h"
#include "elements/displays/uDisplayTest.h"
#include "elements/displays/uKMBlinkLED.h"
#include "elements/displays/uKMLED.h"
#include "elements/displays/uKMMultiLED.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

using LED = TDisplayTest;
using MultiLED = TDisplayTest;

TEST_F(LED, WritesOnlyTheColoursInUse) {
  EXPECT_EQ(Saved(Add<TKMLED>("colorQty 3")), R"(KMLED
disabled false
denom ""
source ""
showDenom false
showSource false
position x=0 y=0
size x=50 y=50
colorQty 3
ledOff $00001122
ledColor1 $0007F113
ledColor2 $000000FF
ledColor3 $0000FFFF
font name="default" size=10 color=$00808080
frameColor $00C0C0C0
framewidth 6
)");
}

// A tiny excess over a whole number is ignored before rounding up: 4.0000001 selects colour 4, but
// 4.01 selects 5. The value 1e9 selects colour 10 although the keys ask for 15, negative values
// select the off colour, and a division by zero ends at the highest colour.
TEST_F(LED, ChoosesItsColourByTheValueRoundedUp) {
  const struct {
    const char* keys;
    const char* value;
    int color;
  } kCases[] = {
      {"colorQty 0", "0.0000001", 0},
      {"colorQty 0", "-3", 0},
      {"colorQty 0", "5", 1},
      {"colorQty 15", "4.0000001", 4},
      {"colorQty 15", "4.01", 5},
      {"colorQty 15", "1e9", 10},
      {"colorQty 3\nsource \"#1/0\"", "1", 3},
  };
  for (const auto& c : kCases) {
    auto& led = Showing<TKMLED>(c.value, c.keys);
    EXPECT_EQ(Pixel(led, 25, 25), led.GetColor(c.color)) << c.value;
  }
}

// Records the colours that the lamps take.
class BlinkLED : public TDisplayTest, private TValueObserver {
 protected:
  std::vector<TColor> shown_;

 private:
  // Takes the colour at the moment a value is shown, so the list holds the order of on and off and
  // not just the last state.
  void ValueShown(TKMElement& lamp) override { shown_.push_back(lamp.GetBckGndColor()); }

  // Declared after shown_, so it is destroyed before the list that ValueShown writes to.
  TPlug plug_ = ValueObserver.Plug(*this);
};

// The off colour is a tenth of the on colour, rounded down: 255 becomes 25, which is 0x19. An on
// time of 0,05 is raised to 0,1.
TEST_F(BlinkLED, DimsItsOffColourAndLimitsItsOnTime) {
  EXPECT_THAT(Saved(Add<TKMBlinkLED>("ledColor $00FFFFFF\nonTime 0,05")), EndsWith(R"(
size x=50 y=50
ledColor $00FFFFFF
ledOffColor $00191919
onTime 0,1
font name="default" size=10 color=$00808080
frameColor $00C0C0C0
framewidth 6
)"));
}

TEST_F(BlinkLED, OwesOneMoreFlashForAllValuesDuringAFlash) {
  Add<TKMBlinkLED>("source \"#1\"\nonTime 0,1");
  const QTimer& timer = *Find<TKMBlinkLED>().findChild<QTimer*>();
  Connect();
  Receive("#1F1;");
  // Delivers the first trigger, so that the next three values arrive while the lamp is already
  // lit.
  QCoreApplication::sendPostedEvents();
  Receive("#1F1;#1F2;#1F3;");
  // Four records alone would not show that the flashing has ended, so the timer must be idle as
  // well.
  EXPECT_TRUE(WaitUntil([&] { return shown_.size() >= 4 && !timer.isActive(); }));
  EXPECT_THAT(shown_, ElementsAre(kLime, 0x001900, kLime, 0x001900));
}

TEST_F(BlinkLED, FlashesOnlyAboveZeroAndWhileConnected) {
  // The long on time keeps a lamp from going out by itself during the test. The 1 sent here comes
  // before Connect and must not light it.
  auto& led = Showing<TKMBlinkLED>("1", "onTime 10000");
  auto& late = Add<TKMBlinkLED>("source \"#2\"\nonTime 10000");
  const auto isLit = [](TKMBlinkLED& lamp) { return Pixel(lamp, 25, 25) == kLime; };
  Connect();
  // 1e-7 is so close to zero that it counts as zero.
  Receive("#1F0;#1F-1;#1F1e-7;");
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(isLit(led));
  Receive("#1F0.5;");
  EXPECT_TRUE(WaitUntil([&] { return isLit(led); }));

  Receive("#2F1;");
  // The value for the second lamp has been received, but its posted trigger has not run yet. It is
  // delivered after the disconnect and must then light nothing.
  Terminal().Disconnect();
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(isLit(led));
  EXPECT_FALSE(isLit(late)) << "its trigger was still on its way";
}

TEST_F(MultiLED, WritesItsKeysInOrder) {
  // The 40 bits are cut to 32. Each part of the off colour is two fifths of the on colour, rounded
  // down: 0xEE is 238, and 95 is 0x5F.
  EXPECT_EQ(Saved(Add<TKMMultiLED>("bits 40\nledColor $0011BCEE")), R"(KMMultiLED
disabled false
denom ""
source ""
showDenom false
showSource false
showValue false
position x=0 y=0
size x=200 y=40
bits 32
ledColor $0011BCEE
ledOffColor $00064B5F
font name="default" size=10 color=$00000000
backGndColor $00C0C0C0
frameColor $00C0C0C0
framewidth 6
)");
}

TEST_F(MultiLED, PaintsBitZeroAtTheRight) {
  // 5 is 0101 in binary, read from the left. In the top row three gaps of 2 pixels leave 22 of the
  // 28 for the lamps, which are 5, 5, 6 and 6 wide.
  auto& leds =
      Showing<TKMMultiLED>("5", "bits 4\nframewidth 0\nsize x=28 y=5\nframeColor $00000000");
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Sketch(leds, leds.rect(), {{0x11BCEE, '1'}, {0x064B5F, '0'}, {kBlack, '.'}}), R"(
00000..11111..000000..111111
00000..11111..000000..11....
00000..11111..000000..11....
00000..11111..000000..11....
00000..11111..000000..11....)");
}

TEST_F(MultiLED, ShowsTheLatestValueAsAWholeNumber) {
  // Halves go to the even neighbour, so 5.5 and 6.5 both give 6. Only the low 32 bits remain of a
  // larger number: 4294967301 is 2^32 + 5 and gives 5. Negative values give 0.
  const std::pair<std::string, const char*> kCases[] = {
      {"5.5", "6"},   {"-3", "0"},         {"6.5", "6"},
      {"1e300", "0"}, {"4294967301", "5"}, {"4294967295", "4294967295"}};
  auto& leds = Showing<TKMMultiLED>("0", "denom \"In\"\nshowDenom true\nshowValue true");
  EXPECT_EQ(leds.height(), 40 + GetTextHeight({}));
  for (const auto& [value, text] : kCases) {
    // The 77 arrives just before the value under test, which has to replace it on the display.
    Receive("#1F77;#1F" + value + ';');
    const std::vector<std::string> expected = {"In=", text};
    EXPECT_TRUE(WaitUntil([&] { return Captions(leds) == expected; })) << value;
  }
}

}  // namespace
