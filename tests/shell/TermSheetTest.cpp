/*
 * Checks how the terminal sheet shows traffic as commands and bytes. One test runs a real TCP
 * connection against a loopback peer and compares the lists, the byte cells and single pixels. The
 * other feeds the sheet directly, calling Update after each batch, to see how much it keeps.
 */
#include <QCheckBox>
#include <QComboBox>

#include "channels/ports/uTCPServerPort.h"
#include "gui_support/uAppTest.h"
#include "support/uLoopback.h"

namespace {

using testing::ElementsAre;

class TermSheet : public TAppTest {
 protected:
  static std::vector<std::string> Rows(const TCommandList& list) {
    std::vector<std::string> rows(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) {
      for (int column = 0; column < list.columnCount(); ++column) {
        // Columns are joined without a separator, so the bars and blanks in the expected texts
        // come from the cells.
        rows[row] += list.item(row, column)->text().toStdString();
      }
    }
    return rows;
  }

  TTerminalSheet& view = Term().View();
};

TEST_F(TermSheet, ShowsTheTrafficOfTheChosenInterface) {
  const TLoopbackPort address;
  auto& server = TKMPort::CreatePort<TTCPServer>();
  server.SetListenIp(kLoopback);
  server.SetListenPort(address.Number());
  MainForm().SelectTab(TMainTab::Terminal);
  auto& choice = Find<QComboBox>("ComboPortChoice");
  Find<QCheckBox>("CheckBox1").click();
  QTest::keyClick(&choice, Qt::Key_Down);
  EXPECT_EQ(choice.currentText().toStdString(), "2: " + server.GetDescription());
  Click("ButtonConnect3");
  EXPECT_EQ(Find<TShape>("StatusFrame").Outline(), kLime);

  TPeer peer = address.Connect();
  peer.Write("\xFF/#1F1;#x;");
  ASSERT_TRUE(WaitUntil([&] { return view.received.rowCount() == 2; }));
  Terminal().SendString(2, "a\nb");
  // The peer reads the frame before it hangs up, so the close cannot overtake it.
  peer.ReadUntil(";");
  peer.HangUp();
  // Ten bytes from the peer, then kPacketEnd and kStopMark, make 12 cells.
  ASSERT_TRUE(
      WaitUntil([&] { return view.sent.rowCount() == 1 && view.bytes.Cells().size() == 12; }));
  EXPECT_THAT(Rows(view.received), ElementsAre("1 | '#1F1;'x", "2 | '#x;'"));
  EXPECT_THAT(Rows(view.sent), ElementsAre("1 | '#2Sa b;'"));
  EXPECT_THAT(view.bytes.Cells(),
              ElementsAre(255, '/', '#', '1', 'F', '1', ';', '#', 'x', ';', kPacketEnd, kStopMark));
  QWidget& area = *view.bytes.viewport();
  // Cells are 14 pixels wide, so x = 10 * 14 + 7 = 147 is the middle of cell 10, kPacketEnd.
  EXPECT_EQ(Pixel(area, 10 * 14 + 7, 4), 0xE0E0E0u);
  EXPECT_EQ(Pixel(area, 10 * 14 + 7, 20), 0xF0F0F0u);
  EXPECT_EQ(Pixel(area, 11 * 14 + 7, 4), kSilver);

  QTest::keyClick(&choice, Qt::Key_Up);
  EXPECT_TRUE(view.bytes.Cells().empty());
  Terminal().Disconnect();
  EXPECT_TRUE(view.bytes.Cells().empty());
}

TEST_F(TermSheet, KeepsOnlyTheNewestOfAFlood) {
  MainForm().SelectTab(TMainTab::Terminal);
  // Made before the flood, because its constructor resets the loss flags.
  TProbeLosses losses;
  for (int tick = 0; tick < 60; ++tick) {
    Term().AddBytes(std::string(65536, 'x'));
    // 59 ticks of 70 commands and a last one of 2 give 4130 + 2 = 4132, the number in the last
    // row.
    for (int i = 0; i < (tick == 59 ? 2 : 70); ++i) Term().AddCommand("a", false);
    Term().Update();
  }
  EXPECT_TRUE(losses.IsLit(TLoss::Receive));
  const int columns = (view.bytes.viewport()->width() - 1) / 14;
  // Rounds up, so a partly filled last row counts among the 200.
  EXPECT_EQ((std::ssize(view.bytes.Cells()) + columns - 1) / columns, 200);
  const std::vector<std::string> rows = Rows(view.received);
  EXPECT_EQ(rows.front(), "4082 | a");
  EXPECT_EQ(rows.back(), "4132 | a");

  Click("ButtonClear");
  Term().AddCommand("b", false);
  Term().Update();
  EXPECT_THAT(Rows(view.received), ElementsAre("1 | b"));
}

}  // namespace
