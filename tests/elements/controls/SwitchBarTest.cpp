/*
 * Tests the bar of switches in its three modes: xor, where one switch is on, switchbar, where each
 * is on its own, and dipSwitch, where they form the bits of a number. Clicks go in through the
 * switches and come out as frames on channel 5, while values received on channel 6 set the
 * switches without a frame. The received values take effect in the event loop, so those tests wait
 * for the states. The digits from States make both ways comparable.
 */
#include <thread>

#include "elements/controls/uControlTest.h"
#include "elements/controls/uKMSwitch.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SwitchBar : public TControlTest {
 protected:
  // Counts the switches not in use as well, as they stay children of the bar and are just hidden.
  // A button of another kind would throw here.
  static TSwitch& At(TKMSwitch& bar, int index) {
    return dynamic_cast<TSwitch&>(*bar.findChildren<QAbstractButton*>().at(index));
  }
  // A digit for each switch, from the first on.
  static std::string States(TKMSwitch& bar) {
    std::string states;
    for (int i = 0; i < bar.GetSwitchQty(); ++i) states += At(bar, i).IsOn() ? '1' : '0';
    return states;
  }
  // The case's own lines come last, so they can replace either source.
  TKMSwitch& BarOfThree(const std::string& lines) {
    return Running<TKMSwitch>("switchQty 3\ncontrolSource \"#6\"\n" + lines);
  }
};

// A caption beyond the number of switches is dropped on loading.
TEST_F(SwitchBar, WritesTheCaptionsOfTheSwitchesInUse) {
  auto& bar = Add<TKMSwitch>("switchQty 3\ncaption3 \"beyond\"");
  EXPECT_EQ(Keys(bar),
            "KMSWITCH disabled denom source showDenom showSource orientation mode position size "
            "switchQty caption0 caption1 caption2 font bckGndColor frameColor framewidth showAnim "
            "controlSource initVal");
  EXPECT_EQ(bar.GetCaption(3), "");
}

// Switch 0 is on at the start. In xor mode a click on the switch that is already on sends nothing,
// so four clicks give two frames. In switchbar mode the frame is ten times the index plus the new
// state: 21 turns switch 2 on. In dipSwitch mode it is the whole number: 1 + 4 = 5, then 4.
// Without a source the switch still flips.
TEST_F(SwitchBar, SendsWhatItsModeSays) {
  const struct {
    const char* keys;
    TIntList clicks;
    TFrames frames;
    const char* states;
  } kCases[] = {
      {"mode xor", {0, 2, 2, 1}, {"#5F2;", "#5F1;"}, "010"},
      {"mode switchbar", {2, 2, 1}, {"#5F21;", "#5F20;", "#5F11;"}, "110"},
      {"mode dipSwitch", {2, 0}, {"#5F5;", "#5F4;"}, "001"},
      {"mode dipSwitch\ncontrolSource \"#5\"", {1, 2}, {"#5F3;", "#5F7;"}, "111"},
      {"source \"\"", {1}, {}, "010"},
  };
  for (const auto& c : kCases) {
    TKMSwitch& bar = BarOfThree(c.keys);
    for (const int index : c.clicks) QTest::mouseClick(&At(bar, index), Qt::LeftButton);
    EXPECT_EQ(Sent(), c.frames) << c.keys;
    EXPECT_EQ(States(bar), c.states) << c.keys;
  }
}

TEST_F(SwitchBar, TakesADoubleClickForTwo) {
  DoubleClick(At(BarOfThree("mode switchbar"), 1));
  EXPECT_THAT(Sent(), ElementsAre("#5F11;", "#5F10;"));
}

// 1.9999999 counts as 2, and an index without a switch is ignored. 4294967297 is 2^32 + 1 and must
// not wrap round to switch 1. For 14, bits 1 and 2 are shown, as bit 3 has no switch. In the last
// case 1e308 turns the expression into infinity minus infinity, and the states stay as they were.
TEST_F(SwitchBar, FollowsItsControlChannelWithoutAnswering) {
  const struct {
    const char* keys;
    const char* frames;
    const char* states;
  } kCases[] = {
      {"mode xor", "#6F1.9999999;#6F3;#6F-1;#6F4294967297;#6F1e308;", "001"},
      {"mode switchbar", "#6F25;#6F11;#6F0;#6F35;", "011"},
      {"mode dipSwitch", "#6F14;#6F-2;", "011"},
      {"mode dipSwitch", "#6F6;#6F-0.5;", "000"},
      {"mode dipSwitch\ncontrolSource \"#6*#6-#6*#6+2\"", "#6F1;#6F1e308;", "010"},
  };
  for (const auto& c : kCases) {
    TKMSwitch& bar = BarOfThree(c.keys);
    Receive(c.frames);
    EXPECT_TRUE(WaitUntil([&] { return States(bar) == c.states; })) << c.frames;
    EXPECT_THAT(Sent(), IsEmpty());
  }
}

TEST_F(SwitchBar, LosesNothingOfAFloodAndShowsItInTheGuiThread) {
  TKMSwitch& bar = BarOfThree("mode switchbar");
  std::thread([] {
    // Turns on switch 2, which no later value touches. It would stay off if the flood pushed this
    // value out.
    Terminal().Receive("#6F21;", nullptr, true);
    for (int i = 0; i < 20000; ++i) Terminal().Receive(i % 2 ? "#6F11;" : "#6F10;", nullptr, true);
  }).join();
  // The thread has ended, but the event loop has not run since, so nothing may have changed yet.
  EXPECT_EQ(States(bar), "100");
  EXPECT_TRUE(WaitUntil([&] { return States(bar) == "111"; }));
}

// In xor mode the highest set bit that has a switch wins: 6 gives switch 2, while 18 gives switch
// 1, since bit 4 lies beyond the four switches. Without a set bit it is switch 0. A negative value
// is not read as bits.
TEST_F(SwitchBar, ReadsItsInitialValueAsBits) {
  const std::pair<std::string, const char*> kCases[] = {
      {"initVal 0", "1000"},
      {"initVal 6", "0010"},
      {"initVal 18", "0100"},
      {"initVal 6\nmode switchbar", "0110"},
      {"initVal 0\nmode dipSwitch", "0000"},
      {"initVal -6\nmode dipSwitch", "1000"},
  };
  for (const auto& [keys, states] : kCases) {
    auto& bar = Add<TKMSwitch>("switchQty 4\n" + keys);
    AllElements().ResetValues();
    EXPECT_EQ(States(bar), states) << keys;
  }
}

TEST_F(SwitchBar, KeepsTheSizeOfItsSwitchesWhenTurnedOrCaptioned) {
  auto& bar = Add<TKMSwitch>("size x=122 y=50\nswitchQty 3");
  // The inner width of 110 is shared out as 37, 37 and 36, so that no gap is left.
  EXPECT_EQ(At(bar, 1).geometry(), QRect(43, 6, 37, 38));
  EXPECT_EQ(At(bar, 2).geometry(), QRect(80, 6, 36, 38));
  EXPECT_TRUE(At(bar, 3).isHidden());

  bar.SetIsVert(1);
  bar.SetShowDenom(true);
  EXPECT_EQ(At(bar, 2).size(), QSize(37, 38));
  // A clone has to take the size over as it is, without growing for the caption again.
  EXPECT_EQ(bar.Clone()->size(), bar.size());
  bar.SetShowDenom(false);
  // Three switches of 37 x 38 in a column, with 6 around them.
  EXPECT_EQ(bar.size(), QSize(49, 126));
}

TEST_F(SwitchBar, DrawsSwitchesPressedAndRaised) {
  auto& bar = Add<TKMSwitch>();
  // Switch 0 is on and drawn pressed, switch 1 is raised. The points lie on both sides of the edge
  // lines, and rows 14 and 15 catch a shift of the shading by one row.
  const struct {
    int index, x, y;
    TColor color;
  } kPixels[] = {
      {0, 0, 0, 0xB09C82},   {0, 1, 1, 0xB8A78F},   {0, 2, 2, 0xFAB387},  {0, 52, 36, 0xEBDBC7},
      {0, 53, 37, 0xF5EDE2}, {1, 0, 0, kWhite},     {1, 1, 1, 0xF5F5F5},  {1, 1, 14, 0xDDDDDD},
      {1, 1, 15, 0xDCDCDC},  {1, 52, 36, 0xCDCDCD}, {1, 53, 0, 0xA0A0A0},
  };
  for (const auto& p : kPixels) {
    EXPECT_EQ(Pixel(At(bar, p.index), p.x, p.y), p.color) << p.x << ',' << p.y;
  }
}

}  // namespace
