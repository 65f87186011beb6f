/*
 * Runs the real program on a copy of the example files and plays the peer that it connects to.
 * Pictures of the window taken before and after show that values are displayed, and the text that
 * the peer reads shows what a click sends. The free port must be in the project before the start,
 * since the program connects by itself.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "end_to_end/uDesktop.h"
#include "platform/uFiles.h"
#include "support/uLoopback.h"
#include "support/uWait.h"

namespace {

// Places in the window.
const QRect kTemperature(12, 133, 226, 44);
const QRect kChannelFive(714, 133, 228, 44);
const QPoint kControlsTab(165, 513);
const QPoint kPingButton(530, 420);

TEST(Demo, MovesByItselfAndTalksToAPeer) {
  const TLoopbackPort port;
  TDesktop desktop;
  for (const QFileInfo& file : QDir(KELMORA_EXAMPLES).entryInfoList(QDir::Files)) {
    ASSERT_TRUE(QFile::copy(file.filePath(), desktop.Path(file.fileName().toStdString()).c_str()));
  }
  QByteArray project = ReadWholeFile(desktop.Path("demo.mora")).value_or("").c_str();
  project.replace("port \"8008\"", ("port \"" + port.Number() + '"').c_str());
  ASSERT_TRUE(TFileReplacer(desktop.Path("demo.mora")).Commit(project.toStdString()));

  desktop.Start({"demo.mora", "-connect"}, "^demo - Kelmora$");
  TPeer peer = port.Connect();
  const auto look = [&](const QRect& r) {
    return desktop.Look(r.x(), r.y(), r.width(), r.height());
  };
  // Each pass takes a fresh picture, so the display has to change three times while the peer still
  // sends nothing.
  for (int change = 0; change < 3; ++change) {
    const QByteArray before = look(kTemperature);
    ASSERT_TRUE(WaitUntil([&] { return look(kTemperature) != before; }));
  }

  // Taken before the write: a later picture could already show 12.3, and the wait would see no
  // change.
  const QByteArray zero = look(kChannelFive);
  peer.Write("#5F12.3;\n");
  ASSERT_TRUE(WaitUntil([&] { return look(kChannelFive) != zero; }));

  desktop.Click(kControlsTab.x(), kControlsTab.y());
  desktop.Click(kPingButton.x(), kPingButton.y());
  EXPECT_EQ(peer.ReadUntil(";"), "#117SPing;");
  EXPECT_EQ(desktop.Terminate(), 0);
}

}  // namespace
