/*
 * Links pass the value of an input formula on to an output channel, where further links may pick
 * it up. The tests connect a probe port, receive messages, and compare what was sent, in its
 * order, or the animations that report how a send went.
 */
#include "elements/utilities/uKMInOut.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InOut : public TAppTest {
 protected:
  TKMInOut& Link(const std::string& in, const std::string& out, const std::string& keys = "") {
    return Add<TKMInOut>("inSource \"" + in + "\"\noutSource \"" + out + "\"\n" + keys);
  }
};

// A link does not send to a channel whose value is still being passed on. In the ring, 7 goes from
// 1 to 2 and stops there, while 8, which arrives on 2, goes to 1. The block ends with the branch:
// channel 3 is sent twice, as 1 after the first link and as 2 for the sibling #2*2.
TEST_F(InOut, ForwardsEverythingButALoop) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;
    const char* received;
    std::vector<std::string> sent;
  } kCases[] = {
      {"a formula", {{"#1*2", "#2"}}, "#1F4;#1Stext;", {"#2F8;"}},
      {"a text", {{"#1", "#2"}}, "#1Stext;", {"#2Stext;"}},
      {"a chain", {{"#1", "#2"}, {"#2", "#3"}, {"#3", "#4"}}, "#1F7;", {"#2F7;", "#3F7;", "#4F7;"}},
      {"a ring", {{"#1", "#2"}, {"#2", "#1"}}, "#1F7;#2F8;", {"#2F7;", "#1F8;"}},
      {"a loop blocks no later value", {{"#1", "#1"}, {"#2", "#1"}}, "#1F7;#2F8;", {"#1F8;"}},
      {"a finished branch blocks no sibling",
       {{"#1", "#2"}, {"#2", "#3"}, {"#3", "#4"}, {"#2*2", "#3"}},
       "#1F1;",
       {"#2F1;", "#3F1;", "#4F1;", "#3F2;", "#4F2;"}},
      {"no valid output", {{"#1", ""}, {"#1", "#2+1"}}, "#1F7;", {}},
  };
  for (const auto& c : kCases) {
    // Links of the previous case would otherwise forward this case's values as well.
    Restart();
    for (const auto& [in, out] : c.links) Link(in, out);
    TProbePort& port = Connect();
    Receive(c.received);
    AllElements().ResetValues();  // sends nothing
    EXPECT_EQ(port.TakeSent(), c.sent) << c.name;
  }
}

TEST_F(InOut, ShowsHowTheSendWentWhileItIsOnTheScreen) {
  auto& hidden = Link("#1", "#2", "showAnim true\nhideInRun true");
  // An empty output is allowed and simply sends nothing, whereas "x" names no channel and makes
  // the compilation fail.
  auto& open = Link("#1", "", "showAnim true");
  auto& invalid = Link("#1", "x", "showAnim true");
  auto& good = Link("#1", "#2", "showAnim true");
  EXPECT_THAT(Captions(good), ElementsAre("E/A-Kanal", "#1", "#2"));
  Connect();
  EXPECT_EQ(open.CompileState(), TCompileState::Compiled);
  EXPECT_EQ(invalid.CompileState(), TCompileState::Failed);

  Receive("#1F1;");
  QCoreApplication::sendPostedEvents();
  EXPECT_THAT(TakeAnimations(good), ElementsAre(TSendState::Sent));
  EXPECT_THAT(TakeAnimations(invalid), ElementsAre(TSendState::Invalid));
  // Nothing was to be sent, so there is nothing to report, unlike the invalid output above.
  EXPECT_THAT(TakeAnimations(open), IsEmpty());
  EXPECT_THAT(TakeAnimations(hidden), IsEmpty());
}

}  // namespace
