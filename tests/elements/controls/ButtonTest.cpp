/*
 * Tests the standard button by clicking the push button inside it and looking at the frames that
 * reach the probe port, the animation and the saved section. A button is added first and then
 * connected, and the port that Connect returns collects what is sent. Where there is no
 * connection, the animation alone tells how the click went.
 */
#include "elements/controls/uKMButton.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Button : public TAppTest {
 protected:
  static void Press(TKMButton& button, Qt::MouseButton mouseButton = Qt::LeftButton) {
    QTest::mouseClick(&Find<QPushButton>({}, button), mouseButton);
  }
};

// The right button sends in doubleNotify mode just as the left one does, but does nothing in
// standard mode. A decimal comma in the key is sent as a point.
TEST_F(Button, SendsWhatItsModeSays) {
  const struct {
    const char* keys;
    Qt::MouseButton mouseButton;
    std::vector<std::string> frames;
  } kCases[] = {
      {"", Qt::LeftButton, {"#5F1;"}},
      {"", Qt::RightButton, {}},
      {"mode doubleNotify", Qt::LeftButton, {"#5F1;", "#5F0;"}},
      {"mode doubleNotify", Qt::RightButton, {"#5F1;", "#5F0;"}},
      {"mode freeText\nfreeText \"Test\"", Qt::LeftButton, {"#5STest;"}},
      {"mode freeNumber\nfreeNumber -2,5", Qt::LeftButton, {"#5F-2.5;"}},
  };
  for (const auto& c : kCases) {
    auto& button = Add<TKMButton>(std::string("source \"#5\"\n") + c.keys);
    TProbePort& port = Connect();
    Press(button, c.mouseButton);
    EXPECT_EQ(port.TakeSent(), c.frames) << c.keys;
    // The next case adds its button before it connects again.
    Terminal().Disconnect();
  }
}

TEST_F(Button, NoDialogComesBetweenPressAndRelease) {
  auto& button = Add<TKMButton>("source \"#5\"\nmode doubleNotify");
  TProbePort& port = Connect();
  // The events go to the window rather than to the button, so that Qt delivers them and looks for
  // shortcuts as it does for a user's input.
  QWindow* const window = MainForm().windowHandle();
  const QPoint point = button.mapTo(&MainForm(), button.rect().center());
  QTest::mousePress(window, Qt::LeftButton, {}, point);
  // Ctrl+O while the mouse button is down must open no dialog. Otherwise the release could miss
  // the button, and the closing 0 would not be sent.
  EXPECT_EQ(WithDialogs([&] { QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier); },
                        [](QWidget& dialog) { dialog.close(); }),
            0);
  QTest::mouseRelease(window, Qt::LeftButton, {}, point);
  EXPECT_THAT(port.TakeSent(), ElementsAre("#5F1;", "#5F0;"));
}

TEST_F(Button, ShowsHowTheSendWent) {
  auto& good = Add<TKMButton>("source \"#60\"");
  auto& filtered = Add<TKMButton>("source \"#70\"");
  auto& invalid = Add<TKMButton>("source \"#5+1\"");
  auto& silent = Add<TKMButton>("source \"#5\"\nshowAnim false");
  Press(good);
  EXPECT_THAT(TakeAnimations(good), ElementsAre(TSendState::NotSent));

  TProbePort& port = Connect();
  port.SetFilterActive(true);
  // Lets channel 60 pass and stops 70. The source #5+1 is invalid in any case, as it names no
  // single channel to send on.
  port.SetFilterMax(65);
  for (TKMButton* button : {&good, &filtered, &invalid, &silent}) Press(*button);
  EXPECT_THAT(TakeAnimations(filtered), ElementsAre(TSendState::NotSent));
  EXPECT_THAT(TakeAnimations(invalid), ElementsAre(TSendState::Invalid));
  EXPECT_THAT(TakeAnimations(silent), IsEmpty());
  // Read while the bar of the successful send is still on show. When it has gone, the push button
  // is the one child widget left.
  EXPECT_EQ(Pixel(good, good.width() - 60, 2), kGreen);
  EXPECT_TRUE(WaitUntil([&] { return good.findChildren<QWidget*>().size() == 1; }))
      << "the bar goes";
}

// Both values are set from the start, but the section holds just the one that the current mode
// sends, and neither in standard mode.
TEST_F(Button, WritesOnlyTheValueThatItsModeUses) {
  auto& button = Add<TKMButton>("freeText \"a\"\nfreeNumber 2");
  EXPECT_THAT(Saved(button), HasSubstr("size x=100 y=50\nmode standard\nfont "));
  button.SetMode(TButtonMode::FreeText);
  EXPECT_THAT(Saved(button), HasSubstr("mode freeText\nfreeText \"a\"\nfont "));
  button.SetMode(TButtonMode::FreeNumber);
  EXPECT_THAT(Saved(button), HasSubstr("mode freeNumber\nfreeNumber 2\nfont "));
}

}  // namespace
