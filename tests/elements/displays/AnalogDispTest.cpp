/*
 * Tests the analog display, which shows an input value with a needle on a scale and, depending on
 * its mode, sends an output value with a slider. Painting is checked by turning pixels into
 * characters, one for each colour of the legend, and the captions and scale labels by their texts.
 * Showing supplies a display with a value already received, while the slider tests connect by
 * themselves and drag. Many of the expected positions follow from the frame of 6 and a scale 141
 * pixels long.
 */
#include "common/uGraphics.h"
#include "elements/displays/uDisplayTest.h"
#include "elements/displays/uKMAnalogDisp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalogDisp : public TDisplayTest {
 protected:
  // The digits stand for the greys of the slider, from light to dark, and the small letters for
  // the lighter and darker red in the needle's middle.
  const TLegend kLegend = {{kWhite, '.'},   {kBlack, '#'},   {kRed, 'N'},     {0x9999FF, 'n'},
                           {0x000066, 'm'}, {0xC3C3C3, '1'}, {0xB4B4B4, '2'}, {0xA4A4A4, '3'},
                           {0x8C8C8C, '4'}, {0x818181, '5'}, {0x606060, '6'}};

  // Just the labels that found room, in the order of the scale.
  static std::string ScaleTexts(const TKMAnalogDisp& display) {
    QStringList texts;
    for (const auto& label : display.ScaleLabels()) texts << label.text;
    return texts.join(' ').toStdString();
  }
};

// Compares the whole section, so a changed default shows up here as well as a changed order.
TEST_F(AnalogDisp, WritesItsKeysInOrder) {
  EXPECT_EQ(Saved(Add<TKMAnalogDisp>()), R"(KMANALOGDISP
disabled false
denom ""
outDenom ""
source ""
outSource ""
unit ""
showName false
showOutName false
showSource false
showOutSource false
showUnit false
mode in
orientation horz
showNumeric false
scaleLabeling false
position x=0 y=0
size x=200 y=40
decimal 2
fixedDecimal false
minScale 0
maxScale 100
spacing 4
subspacing 5
thickness 3
subThickness 2
slideSpacing 20
font name="default" size=10 color=$00000000
bckGndColor $00F0F0F0
scaleBckGndColor $00FFFFFF
needleColor $000000FF
scaleColor $00000000
frameColor $00C0C0C0
framewidth 6
showAnim true
)");
}

TEST_F(AnalogDisp, PaintsDivisionsNeedleAndSlider) {
  const std::string keys = "mode inOut\nframewidth 0\nspacing 2\nsubspacing 3\nsize x=48 y=14\n";
  // The value 0 lies at column 6 and 100 at column 42, so 75 puts the needle's centre at 6 + 27 =
  // 33. The slider stands at 0 and hides the first division.
  EXPECT_EQ(Sketch(Showing<TKMAnalogDisp>("75", keys), {0, 0, 48, 14}, kLegend), R"(
...............................NNNNN............
..123333345....................NNNNN............
..123333345....................NNNNN............
..123343345....................NNNNN............
..123363345............###.....NNnNN.....###....
..123363345............###.....NNnNN.....###....
..123363345##....##....###...##NNnNN#....###....
..123363345##....##....###...##NNnNN#....###....
..123363345............###.....NNnNN.....###....
..123363345............###.....NNnNN.....###....
..123343345....................NNnNN............
..123333345....................NNNNN............
..123333345....................NNNNN............
...............................NNNNN............)");

  // Upright, the values run the other way, while the shading and the lines stay as they are.
  auto& upright = Showing<TKMAnalogDisp>("50", keys + "orientation vert");
  // Read along the height: 100 is now at 6 and 0 at 42, where the slider is. The needle for 50 has
  // its centre at 24.
  EXPECT_EQ(Sketch(upright, {0, 7, 48, 1}, kLegend, true),
            ".....###...##....##...NNmNN..##....##.123363345.");
}

// Within the frame the scale runs from 23 to 164, and values outside it stop at its ends. A range
// without width and a division by zero leave the needle at the start. Absurd spacings must not
// overflow or disturb the needle.
TEST_F(AnalogDisp, KeepsTheNeedleOnTheScale) {
  const struct {
    const char* value;
    const char* keys;
    int centre;
  } kCases[] = {
      {"50", "", 93},
      {"-5", "", 23},
      {"120", "", 164},
      {"100", "minScale 100\nmaxScale 0", 23},
      {"7", "minScale 5\nmaxScale 5", 23},
      {"7", "source \"#1/0\"", 23},
      {"50", "spacing 0\nsubspacing -1", 93},
      {"50", "spacing 2147483647\nsubspacing 2147483647", 93},
  };
  for (const auto& c : kCases) {
    auto& display = Showing<TKMAnalogDisp>(c.value, c.keys);
    // The needle is five pixels wide, so its centre is two after the match. If it is missing, npos
    // + 2 wraps round to 1, which is none of the expected centres.
    EXPECT_EQ(Sketch(display, {6, 6, 188, 1}, kLegend).find("NNNNN") + 2, c.centre) << c.keys;
  }
}

// The captions are the input's name and number, then the output's name and number. With a number
// shown, the unit moves from the name to the number. 12.349 is cut to 12.34, not rounded up.
TEST_F(AnalogDisp, BuildsItsCaptions) {
  const struct {
    const char* keys;
    std::vector<std::string> captions;
  } kCases[] = {
      {"showName true\nshowSource true", {"Tank in l=#1", "", "", ""}},
      {"showName true\nshowSource true\nshowNumeric true", {"Tank=#1=", "12.34l", "", ""}},
      {"mode out\nshowOutName true\nshowOutSource true", {"", "", "Set in l>>#2", ""}},
      {"mode inOut", {" in l", "", "", ""}},
      {"mode inOut\nshowNumeric true\nfixedDecimal true", {"", "12.34l", "", "0.00l"}},
  };
  const std::string common =
      "denom \"Tank\"\noutDenom \"Set\"\noutSource \"#2\"\nunit \"l\"\nshowUnit true\n";
  for (const auto& c : kCases) {
    EXPECT_EQ(Captions(Showing<TKMAnalogDisp>("12.349", common + c.keys)), c.captions) << c.keys;
  }
}

// If the labels are too close, some are left out, but the end keeps its own: with steps of 10 up
// to 90, every second one is shown and 80 gives way to 90. Zero is kept too, though from -1 in
// steps of 0.4 it would be skipped.
TEST_F(AnalogDisp, LabelsTheDivisionsThatHaveRoom) {
  const struct {
    const char* keys;
    const char* texts;
  } kCases[] = {
      {"", "0 25 50 75 100"},
      {"spacing 9\nmaxScale 90", "0 20 40 60 90"},
      {"size x=30 y=40", "0"},
      {"spacing 10\nminScale -1\nmaxScale 1\nsize x=300 y=40", "-1 -0.6 -0.2 0 0.2 0.6 1"},
      {"orientation vert\nsize x=80 y=70", "0 50 100"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ScaleTexts(Add<TKMAnalogDisp>(std::string("scaleLabeling true\n") + c.keys)),
              c.texts);
  }
}

TEST_F(AnalogDisp, KeepsTheSizeOfItsScale) {
  auto& display = Add<TKMAnalogDisp>("orientation vert");
  EXPECT_EQ(display.size(), QSize(40, 200));
  display.SetScaleLabeling(true);
  display.SetShowNumeric(true);
  // Still 28 x 188, the inside of 40 x 200: the element grows around the scale instead of
  // squeezing it. The number above only moves it down.
  EXPECT_EQ(display.GaugeBounds(), QRect(6, 11 + GetTextHeight({}), 28, 188));
  EXPECT_EQ(display.width(), 45 + GetTextWidth("100", {}));
  display.SetOrientation(TGaugeOrientation::Horz);
  EXPECT_EQ(display.size(), QSize(200, 45 + 2 * GetTextHeight({})));

  ASSERT_TRUE(FileHandling().OpenFile(
      WriteFile("p.mora", "KMANALOGDISP\nsize x=90 y=70\norientation vert\nshowName true\n")));
  // A size read from a file is final, so the keys after it must neither turn nor enlarge it.
  EXPECT_EQ(Sheets().Elements().back()->size(), QSize(90, 70)) << "but not while loading";
}

// The scale starts at x = 29, so x = 81 is 52 / 141 or 36.9 percent, and 20 slide steps cut that
// to 35. With slideSpacing 0 each pixel counts, which gives 52. A release beyond the end of the
// scale is clamped, but y = 20 and y = 12 lie above the gauge: letting go there cancels the drag,
// and a press there starts none.
TEST_F(AnalogDisp, SendsWhereTheSliderIsReleased) {
  const struct {
    const char* keys;
    QPoint from, to;
    std::vector<std::string> frames;
    const char* number;
  } kCases[] = {
      {"", {150, 40}, {81, 40}, {"#2F35;"}, "35"},
      {"minScale -10\nmaxScale 10", {81, 40}, {999, 40}, {"#2F10;"}, "10"},
      {"orientation vert", {20, 100}, {20, 139}, {"#2F35;"}, "35"},
      {"slideSpacing 0\nmaxScale 141", {150, 40}, {81, 40}, {"#2F52;"}, "52"},
      {"", {150, 40}, {81, 20}, {}, "0"},
      {"", {150, 12}, {81, 40}, {}, "0"},
      {"mode in", {150, 40}, {81, 40}, {}, ""},
  };
  for (const auto& c : kCases) {
    auto& display =
        Add<TKMAnalogDisp>(std::string("mode out\nshowNumeric true\noutSource \"#2\"\n") + c.keys);
    TProbePort& port = Connect();
    Drag(display, c.from, c.to);
    EXPECT_EQ(port.TakeSent(), c.frames) << c.keys;
    EXPECT_EQ(Captions(display).back(), c.number) << c.keys;
    Terminal().Disconnect();
  }
}

// Without a connection the value 35 is kept although the send fails. The second drag ends below
// the gauge, so it tries no send and the number returns to 35.
TEST_F(AnalogDisp, RemembersAValueThatItCouldNotSend) {
  auto& display = Add<TKMAnalogDisp>("mode out\nshowNumeric true");
  Drag(display, {81, 40}, {81, 40});
  EXPECT_THAT(TakeAnimations(display), ElementsAre(TSendState::NotSent));
  Drag(display, {150, 40}, {150, 99});
  EXPECT_THAT(TakeAnimations(display), IsEmpty());
  EXPECT_EQ(Captions(display).back(), "35");
}

// A source that the mode does not use has no say, even if it is faulty, and with no source in use
// the state is Idle. As an output #2+1 fails, since it is not a single channel.
TEST_F(AnalogDisp, ShowsTheCompileStateOfWhatItsModeUses) {
  const std::pair<const char*, TCompileState> kCases[] = {
      {"mode inOut", TCompileState::Idle},
      {"mode inOut\noutSource \"#2\"", TCompileState::Compiled},
      {"mode inOut\nsource \"#1\"\noutSource \"#2+1\"", TCompileState::Failed},
      {"mode in\nsource \"#1\"\noutSource \"#2+1\"", TCompileState::Compiled},
      {"mode out\nsource \"(\"", TCompileState::Idle},
  };
  for (const auto& [keys, state] : kCases) {
    const auto& display = Add<TKMAnalogDisp>(keys);
    AllElements().CompileAndInit();
    EXPECT_EQ(display.CompileState(), state) << keys;
  }
}

}  // namespace
