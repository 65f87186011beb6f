/*
 * Console elements are built from keys, fed with channel messages, and judged by the memo inside
 * them: its plain text, its text formats and its scroll bar. The usual path is Add, Connect,
 * Receive and then an expectation, with no wait in between, so a received value has to be in the
 * memo when Receive returns.
 */
#include <QScrollBar>
#include <QTextBlock>

#include "elements/displays/uKMConsole.h"
#include "gui_support/uAppTest.h"
#include "platform/uCanvas.h"

namespace {

using testing::MatchesRegex;

class ConsoleElement : public TAppTest {
 protected:
  static std::string Text(const TKMConsole& console) {
    return Find<TMemo>({}, console).toPlainText().toStdString();
  }
};

TEST_F(ConsoleElement, ListsEveryValueAsPlainText) {
  const struct {
    const char* keys;
    const char* pattern;
  } kCases[] = {
      {"", "\n2\\.5\n<b>x"},
      {"maxLineQty 0", "<b>x"},
      {"maxLineQty 2\nordinal true\nseparator \": \"", "2: 2\\.5\n3: <b>x"},
      {"maxLineQty 1\nordinal true\ntimestamp true", "3 [0-9]+\\.[0-9]{2} <b>x"},
      {"maxLineQty 1\ntimestamp true\ntimeMode time", "..:..\\... <b>x"},
      {"maxLineQty 1\ntimestamp true\ntimeMode dateTime", "..\\...\\...../..:..\\... <b>x"},
      {"source \"#1+\"", ""},
  };
  for (const auto& c : kCases) {
    // The case's keys follow the common source line and may replace it, as the broken formula of
    // the last case does.
    auto& console = Add<TKMConsole>(std::string("source \"#1\"\n") + c.keys);
    Connect();
    // The first text is empty and still makes a line. A limit of 0 keeps the newest line, and with
    // a limit of 2 the numbers are 2 and 3, as dropped lines count too.
    Receive("#1S;#1F2,5;#1S<b>x;");
    EXPECT_THAT(Text(console), MatchesRegex(std::string("^") + c.pattern + '$')) << c.keys;
    Terminal().Disconnect();
  }
}

TEST_F(ConsoleElement, CountsOnAcrossRunsUntilTheReset) {
  auto& console = Add<TKMConsole>("source \"#1\"\nordinal true\nfTagColor $000000FF");
  Connect();
  Receive("#1Sa;");
  Connect();
  Receive("#1Sb;");
  EXPECT_EQ(Text(console), "1 a\n2 b");
  const auto runs = Find<TMemo>({}, console).document()->lastBlock().textFormats();
  ASSERT_EQ(runs.size(), 2);
  // The coloured run is the prefix "2 ", a digit and a blank.
  EXPECT_EQ(runs[0].length, 2);
  EXPECT_EQ(FromQColor(runs[0].format.foreground().color()), kRed);
  EXPECT_FALSE(runs[1].format.hasProperty(QTextFormat::ForegroundBrush));

  AllElements().ResetValues();
  Receive("#1Sc;");
  EXPECT_EQ(Text(console), "1 c");
}

TEST_F(ConsoleElement, FollowsTheNewestLineUnlessTheUserScrollsAway) {
  auto& console = Add<TKMConsole>("source \"#1\"\nmaxLineQty 50");
  QScrollBar& bar = *Find<TMemo>({}, console).verticalScrollBar();
  Connect();
  // 80 lines exceed the limit of 50, so old lines are dropped while the bar has to stay at the
  // end.
  for (int i = 0; i < 80; ++i) Receive("#1F1;");
  EXPECT_GT(bar.value(), 0);
  EXPECT_EQ(bar.value(), bar.maximum());

  bar.triggerAction(QScrollBar::SliderToMinimum);
  Receive("#1F1;");
  EXPECT_EQ(bar.value(), 0);
}

}  // namespace
