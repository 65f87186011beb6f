/*
 * Runs the real program on a small project whose serial device is a pseudo terminal held by the
 * test. A click must reach the device as a frame, frames from the device must reach the displays,
 * and a clean end must leave the project's name in the settings file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "end_to_end/uDesktop.h"
#include "platform/uFiles.h"
#include "support/uPseudoTerminal.h"
#include "support/uWait.h"

namespace {

// Position y=0 of the sheet is this far down the window, so the display at y=50 is looked at from
// 171.
constexpr int kSheetTop = 121;

// Channel 5 is doubled so that 12.5 there and 25 on channel 6 give the same picture.
const std::string kElements = R"(
KMSHEET
KMNUMERICDISP
source "#5*2"
position x=0 y=0
KMNUMERICDISP
source "#6"
position x=0 y=50
KMBUTTON
source "#9"
position x=300 y=0
)";

TEST(SerialPanel, ShowsWhatTheDeviceSendsAndSendsWhatIsClicked) {
  TPseudoTerminal device;
  TDesktop desktop;
  ASSERT_TRUE(TFileReplacer(desktop.Path("panel.mora"))
                  .Commit("KMCOMPORT\nport \"" + device.Path() + '"' + kElements));
  desktop.Start({"panel.mora", "-connect"}, "^panel - Kelmora$");

  // Clicks go nowhere until the program has connected.
  ASSERT_TRUE(WaitUntil([&] {
    desktop.Click(350, kSheetTop + 25);
    return device.HasInput();
  }));
  EXPECT_EQ(device.ReadUntil(";"), "#9F1;");

  // The displays differ while only one has a value, and look alike once both show 25.
  const auto displaysAreAlike = [&] {
    return desktop.Look(0, kSheetTop, 200, 40) == desktop.Look(0, kSheetTop + 50, 200, 40);
  };
  // One display must change first, because two empty displays would already look alike.
  device.Write("#6F25;");
  ASSERT_TRUE(WaitUntil([&] { return !displaysAreAlike(); }));
  device.Write("#5F12.5;");
  ASSERT_TRUE(WaitUntil(displaysAreAlike));

  EXPECT_EQ(desktop.Terminate(), 0);
  EXPECT_THAT(ReadWholeFile(desktop.Path("kelmora.settings")).value_or(""),
              testing::HasSubstr("lastProjectFile \"panel.mora\""));
}

}  // namespace
