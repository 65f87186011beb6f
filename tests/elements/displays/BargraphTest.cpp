/*
 * Tests the bar graph, which shows a value as a number of lit steps and lets the user set one with
 * the mouse. Painting is read from pixels turned into characters, once in full and then along the
 * middle for the variants. Elsewhere LitSteps reduces the picture to a count, which serves for
 * received and for dragged values alike. The layout test compares with measured text sizes, so it
 * does not depend on the font.
 */
#include "common/uGraphics.h"
#include "elements/displays/uDisplayTest.h"
#include "elements/displays/uKMBargraph.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bargraph : public TDisplayTest {
 protected:
  // Red steps on black, so that the glow is a plain share of 200.
  const std::string kPlain =
      "framewidth 0\nscaleBckGndColor $00000000\nlightColor $000000C8\ndarkColor $00C80000\n";
  // A lit step has 200, and the glow around it 20, 36, 50 or 75 percent of that: 40, 72, 100 and
  // 150.
  const TLegend kLegend = {{0, '.'},  {200, 'L'}, {0xC80000, 'D'}, {40, '2'},
                           {72, '3'}, {100, '5'}, {150, '7'}};

  // Needs the default colours and size, as it reads the column at x = 25. The one colour in the
  // legend is that of lit steps, so "?L" matches once at the start of each.
  static int LitSteps(TKMBargraph& bar) {
    const std::string column = Sketch(bar, {0, 25, 100, 1}, {{0x0080FF, 'L'}}, true);
    return static_cast<int>(QString::fromStdString(column).count("?L"));
  }
};

TEST_F(Bargraph, WritesItsKeysInOrder) {
  EXPECT_EQ(Saved(Add<TKMBargraph>()), R"(KMBarGraph
disabled false
denom ""
inSource ""
outSource ""
unit ""
showName false
showSource false
showUnit false
mode inOut
orientation vert
showMarks false
position x=0 y=0
size x=50 y=100
minScale 0
maxScale 100
stepQty 10
stepClearance 2
clearance x=5 y=5
effectA true
effectB false
bckGndColor $00A6A6A6
scaleBckGndColor $00707070
lightColor $000080FF
darkColor $00E9E9E9
frameColor $00C0C0C0
framewidth 6
showAnim true
)");
}

TEST_F(Bargraph, PaintsStepsAndGlow) {
  // Inside the clearance 20 pixels remain, and two gaps of 5 leave 10 for three steps, which
  // become 4, 3 and 3 long. The value 67 lights two of them.
  const std::string keys =
      kPlain + "stepQty 3\nstepClearance 5\nclearance x=3 y=3\nsize x=8 y=26\n";
  EXPECT_EQ(Sketch(Showing<TKMBargraph>("67", keys + "orientation horz"), {0, 0, 26, 8}, kLegend),
            R"(
..........................
...2222.....222...........
..355552...25552..........
.37LLLL52.25LLL52...DDD...
.37LLLL52.25LLL52...DDD...
..355552...25552..........
...2222.....222...........
..........................)");

  // The top comes first, so the dark step leads. effectA switches the glow of the lit steps,
  // effectB that of the dark ones. With smaller gaps the glows run into the neighbouring steps,
  // and stepQty 0 is drawn as a single step.
  const struct {
    const char* keys;
    const char* middle;
  } kUpright[] = {
      {"", "...DDDD...37LLL52.25LLL52."},
      {"effectA false", "...DDDD.....LLL.....LLL..."},
      {"stepClearance 1", "...DDDDD?7LLLLLL7LLLLLL52."},
      {"stepClearance 0", "...DDDDD??LLLLLLLLLLLLL52."},
      {"effectB true", ".??DDDD??.37LLL52.25LLL52."},
      {"stepQty 0", ".37LLLLLLLLLLLLLLLLLLLL52."},
  };
  for (const auto& c : kUpright) {
    auto& bar = Showing<TKMBargraph>("67", keys + c.keys);
    EXPECT_EQ(Sketch(bar, {0, 4, 26, 1}, kLegend, true), c.middle) << c.keys;
  }
}

TEST_F(Bargraph, LightsTheNearestNumberOfSteps) {
  // 25 lies halfway between 2 and 3 steps and 35 between 3 and 4. Both go to the even number, so
  // they light 2 and 4.
  const std::pair<const char*, int> kCases[] = {{"-1", 0}, {"25", 2}, {"35", 4}, {"1e9", 10}};
  for (const auto& [value, lit] : kCases) {
    EXPECT_EQ(LitSteps(Showing<TKMBargraph>(value, "")), lit) << value;
  }
  EXPECT_EQ(LitSteps(Showing<TKMBargraph>("7", "minScale 5\nmaxScale 5")), 0);
}

TEST_F(Bargraph, SendsWholeStepsAndIgnoresItsInputInOutputMode) {
  auto& bar = Add<TKMBargraph>("inSource \"#1\"\noutSource \"#2\"\nmode out\nshowAnim false");
  TProbePort& port = Connect();
  // The steps run from y = 89 up to y = 11, so y = 55 is 34 / 78 or 4.4 steps, which gives 4 steps
  // and the value 40.
  Drag(bar, {25, 20}, {25, 55});
  EXPECT_THAT(port.TakeSent(), ElementsAre("#2F40;"));
  Receive("#1F90;");
  EXPECT_EQ(LitSteps(bar), 4);

  // x = 60 is outside the bar, which is 50 wide, so the drag is dropped and the old value stays.
  Drag(bar, {25, 20}, {60, 20});
  QTest::mouseClick(&bar, Qt::RightButton, {}, {25, 20});
  EXPECT_THAT(port.TakeSent(), IsEmpty());
  EXPECT_EQ(LitSteps(bar), 4);
}

TEST_F(Bargraph, GrowsByItsCaptionsAndTurns) {
  const int line = GetTextHeight({});
  auto& bar = Add<TKMBargraph>("denom \"Level\"\ninSource \"#5\"\nunit \"%\"\nshowUnit true");
  bar.SetShowMarks(true);
  EXPECT_EQ(bar.size(), QSize(56 + GetTextWidth("100%", {}), 100));
  bar.SetOrientation(TGaugeOrientation::Horz);
  EXPECT_EQ(bar.size(), QSize(100, 50 + line));
  bar.SetShowSource(true);
  bar.SetShowName(true);
  // One line holds the marks, and the name and source share the other.
  EXPECT_EQ(bar.size(), QSize(100, 50 + 2 * line));
  EXPECT_THAT(Captions(bar), ElementsAre("Level =#5", "0%", "100%"));

  const QLabel& maximum = *bar.findChildren<QLabel*>().back();
  // The label ends where the last step does, at 100 - 6 - 5 = 89, so its last pixel is 88. Below
  // it the frame of 6 remains.
  EXPECT_EQ(maximum.geometry().bottomRight(), QPoint(88, bar.height() - 7));
  EXPECT_FALSE(maximum.isHidden());
  bar.SetSizeX(60);
  EXPECT_TRUE(maximum.isHidden()) << "it has no room";
}

}  // namespace
