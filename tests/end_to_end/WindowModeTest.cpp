/*
 * Checks window modes under a real window manager, by the states that it lists for the window.
 * Each step waits for the state that the previous one leads to, since the window manager acts in
 * its own time.
 */
#include <gtest/gtest.h>

#include "end_to_end/uDesktop.h"
#include "platform/uFiles.h"
#include "support/uWait.h"

namespace {

TEST(WindowOnADesktop, LeavesFullScreenMaximisedAsItWas) {
  TDesktop desktop;
  desktop.Start({"-windowmaximized", "-fullscreen"}, "^Kelmora$");
  ASSERT_TRUE(WaitUntil([&] { return desktop.HasState("FULLSCREEN"); }));
  // The click is repeated at each poll, so one that comes too early does no harm.
  EXPECT_TRUE(WaitUntil([&] {
    desktop.Click(1222, 12);
    return !desktop.HasState("FULLSCREEN");
  }));
  EXPECT_TRUE(WaitUntil([&] { return desktop.HasState("MAXIMIZED_VERT"); }));
}

TEST(WindowOnADesktop, GoesIntoTheTrayAndComesBack) {
  TDesktop desktop;
  desktop.StartTray();
  ASSERT_TRUE(TFileReplacer(desktop.Path("panel.mora")).Commit("KMTrayIcon\ntrayMode true\n"));
  desktop.Start({"panel.mora"}, "^panel - Kelmora$");

  // The window manager keeps no state for a window that is hidden rather than minimised.
  const auto isHidden = [&] { return !desktop.HasState(""); };
  // A hidden window lists no state, so the absence of HIDDEN proves nothing alone; SKIP_TASKBAR
  // shows that the window is back.
  const auto comesBack = [&] {
    desktop.ClickTray();
    return desktop.HasState("SKIP_TASKBAR") && !desktop.HasState("HIDDEN");
  };
  ASSERT_TRUE(WaitUntil([&] { return desktop.HasState("SKIP_TASKBAR"); }));
  desktop.Minimize();
  ASSERT_TRUE(WaitUntil(isHidden));
  ASSERT_TRUE(WaitUntil(comesBack));
  EXPECT_EQ(desktop.Terminate(), 0);
}

}  // namespace
