/*
 * Clock elements evaluate a formula at an interval and send the result to a channel. The tests
 * follow the results through the terminal's channels, the probe port and the send animations, and
 * check how the height depends on the visible lines.
 */
#include "elements/utilities/uKMClock.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Clock = TAppTest;

TEST_F(Clock, SendsAtOnceAndThenAtItsInterval) {
  auto& fast =
      Add<TKMClock>("inSource \"ans()+1\"\noutSource \"#5\"\ninterval 0,05\nhideInRun true");
  auto& slow = Add<TKMClock>(
      "inSource \"#5*0+7\"\noutSource \"#6\"\ninterval 3000000\n"
      "showValue true\ndecimal 2\nfixedDecimal true");
  auto& broken = Add<TKMClock>("inSource \"1+\"\noutSource \"#7\"");
  // Intervals outside the range are moved to its ends: 0,05 up to 0.1 and 3000000 down to 2592000.
  EXPECT_EQ(fast.GetInterval(), 0.1);
  EXPECT_EQ(slow.GetInterval(), 2592000);

  TProbePort& port = Connect();
  // The interval is far longer than the test, so this value can only come from the sending at the
  // start.
  ASSERT_TRUE(WaitUntil([] { return Terminal().Channel(6).value == 7; }));
  EXPECT_THAT(TakeAnimations(slow), ElementsAre(TSendState::Sent));
  EXPECT_THAT(Captions(slow), ElementsAre("Taktausgabe", "#5*0+7=", "7.00", ">> #6"));
  ASSERT_TRUE(WaitUntil([] { return Terminal().Channel(5).value >= 3; }));
  // This clock does send, but it is hidden during a run and so has no animation.
  EXPECT_THAT(TakeAnimations(fast), IsEmpty());
  EXPECT_THAT(TakeAnimations(broken), IsEmpty());

  const std::vector<std::string> sent = port.TakeSent();
  // ans() is the clock's own last result, so the values count up and 2 must come before the
  // awaited 3.
  EXPECT_THAT(sent, Contains("#5F2;"));
  EXPECT_THAT(sent, Contains("#6F7;").Times(1));
  EXPECT_THAT(sent, Contains(HasSubstr("#7")).Times(0));
}

TEST_F(Clock, ItsHeightFollowsItsLinesButAStoredSizeHolds) {
  auto& clock = Add<TKMClock>("showInSource false");
  EXPECT_EQ(clock.height(), 40);
  clock.SetShowValue(true);
  // One more visible line adds 20 to the height.
  EXPECT_EQ(clock.height(), 60);
  clock.SetSizeY(75);
  // The size is saved behind the switches for the lines, so on loading the 75 is not overwritten
  // by the height they would give.
  EXPECT_THAT(Saved(*clock.Clone()),
              HasSubstr("showOutSource true\nshowValue true\ndecimal 20\nfixedDecimal false\n"
                        "position x=0 y=0\nsize x=160 y=75\n"));
}

}  // namespace
