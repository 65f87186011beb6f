/*
 * Checks full window, full screen and tray mode. The tests switch modes by button, by command line
 * or through WindowMode(), then compare visibility and geometry with what was noted before the
 * switch. Leaving a mode has to bring back the earlier layout.
 */
#include "gui_support/uAppTest.h"

namespace {

using WindowModes = TAppTest;

TEST_F(WindowModes, FullWindowPutsAStripInPlaceOfTheMenu) {
  const QRect view = MainForm().ViewArea().geometry();
  const QRect heartbeat = Find("Alive").geometry();
  // With no interfaces left, connecting below does not depend on one that opens.
  TKMPort::FreeAll();
  Click("ButtonFullWindow");
  EXPECT_FALSE(Find("Menue").isVisible());
  EXPECT_EQ(MainForm().ViewArea().geometry(), MainForm().rect());

  Click("ButtonFWConnect");
  EXPECT_EQ(MainForm().ActiveTab(), TMainTab::Run);
  EXPECT_TRUE(Terminal().Connected());
  const QWidget& alive = Find("Alive", Find("FullWindowMenu"));
  // childAt gives the topmost child, so the strip has to lie above the view area, which fills the
  // whole form.
  EXPECT_EQ(MainForm().childAt(alive.mapTo(&MainForm(), QPoint())), &alive);

  WindowMode().FullScreenOn();
  EXPECT_FALSE(MainForm().isFullScreen()) << "only from the normal layout";

  Click("ButtonStopFullWindow");
  EXPECT_FALSE(Find("FullWindowMenu").isVisible());
  EXPECT_EQ(MainForm().ViewArea().geometry(), view);
  EXPECT_TRUE(Find("Alive", Find("Menue")).isVisible());
  EXPECT_EQ(alive.geometry(), heartbeat);
}

TEST_F(WindowModes, FullScreenReturnsToWhatWasBefore) {
  const QRect bounds = MainForm().geometry();
  Click("ButtonFullScreen");
  EXPECT_TRUE(MainForm().isFullScreen());
  Click("ButtonStopFullScreen");
  EXPECT_EQ(MainForm().geometry(), bounds);

  // Full screen wins over full window here, and leaving it gives the maximized window.
  Restart({"-fullwindow", "-FullScreen", "-windowmaximized"});
  EXPECT_TRUE(Find("FullScreenMenu").isVisible());
  EXPECT_FALSE(Find("FullWindowMenu").isVisible());
  Click("ButtonStopFullScreen");
  EXPECT_EQ(MainForm().windowState(), Qt::WindowMaximized);
}

TEST_F(WindowModes, TrayModeRefusesFullScreenAndNeedsANotificationAreaToHide) {
  WindowMode().TrayOn();
  WindowMode().FullScreenOn();
  EXPECT_FALSE(MainForm().isFullScreen());
  WindowMode().HideToTray();
  EXPECT_TRUE(MainForm().isVisible());
}

}  // namespace
