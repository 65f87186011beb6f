/*
 * Drives the sheet of interfaces through its boxes, frames and buttons and checks the ports behind
 * them. A click on a box selects its port and shows a frame with that port's settings, where the
 * helpers then look for controls. Typed text is committed by Return, by leaving the field, by
 * saving, or by changing the box or the tab. Results are read from the saved text, the captions or
 * the port itself.
 */
#include <QListWidget>

#include "channels/ports/uComPort.h"
#include "channels/ports/uTCPConnectionPort.h"
#include "channels/ports/uTCPServerPort.h"
#include "common/uProjectPaths.h"
#include "gui_support/uAppTest.h"
#include "shell/interfaces/uSettingsFrame.h"
#include "support/uLoopback.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Interfaces : public TAppTest {
 protected:
  Interfaces() { MainForm().SelectTab(TMainTab::Interfaces); }

  // Index 0 is the interface that exists from the start; added ones follow it.
  static QList<QWidget*> Boxes() { return MainForm().findChildren<QWidget*>("PortBox"); }
  static TKMPort& Select(QWidget* box) {
    QTest::mouseClick(box, Qt::LeftButton);
    return static_cast<TPortBox*>(box)->Port();
  }
  static TKMPort& AddAndSelect(const char* button) {
    Click(button);
    return Select(Boxes().back());
  }

  // In the frame on show.
  template <class Widget = QWidget>
  static Widget& Control(const char* name) {
    // Frames of different kinds share control names, so the search is confined to the current one.
    return Find<Widget>(name, *Find<QStackedWidget>("NotebookPorts").currentWidget());
  }
  static QLineEdit& Edit(const char* name) {
    // A combo box has to be editable here, since lineEdit() is null otherwise.
    auto* const combo = dynamic_cast<QComboBox*>(&Control(name));
    return combo ? *combo->lineEdit() : Control<QLineEdit>(name);
  }
  // Leaves the text uncommitted, which several tests depend on; Enter adds the Return.
  static void Type(const char* name, const char* text) {
    Control(name).setFocus();
    Edit(name).selectAll();
    QTest::keyClicks(&Control(name), text);
  }
  static std::string Enter(const char* name, const char* text) {
    Type(name, text);
    QTest::keyClick(&Control(name), Qt::Key_Return);
    return Edit(name).text().toStdString();
  }

  static std::optional<TColor> Light(const QWidget* box) {
    const auto& led = Find<TShape>("LED", *box);
    return led.isVisible() ? led.Fill() : std::nullopt;
  }
};

TEST_F(Interfaces, BoxesStackAndCloseRanks) {
  Click("BitBtnUDP");
  Click("BitBtnTCPServ");
  EXPECT_EQ(Boxes()[1]->y(), 57);
  EXPECT_EQ(Boxes()[2]->y(), 113);
  // Nothing is selected yet, so nothing is deleted.
  Click("BitBtnEntf");
  ASSERT_EQ(Boxes().size(), 3);

  Select(Boxes()[1]);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  // The port may go only after the key press has returned, hence the wait. The server's box then
  // moves up from 113 to 57.
  ASSERT_TRUE(WaitUntil([] { return TKMPort::PortList().size() == 2; }));
  EXPECT_FALSE(Find("NotebookPorts").isVisible());
  EXPECT_EQ(Boxes()[1]->y(), 57);
  EXPECT_THAT(Captions(*Boxes()[1]), ElementsAre("IP/TCP Server", "0.0.0.0 /8008 | ", ""));

  Select(Boxes()[1]);
  Type("EditLocalPort", "1");
  // New comes while a port number is typed but not yet entered.
  FileHandling().New();
  EXPECT_EQ(Find("Frame", InterfaceSheet()).height(), 1);
}

TEST_F(Interfaces, EveryFieldReachesItsSetting) {
  using TEntries = std::vector<std::pair<const char*, const char*>>;
  const TEntries own = {{"ComboBoxLocalIP", "a"}, {"EditLocalPort", "1"}};
  const TEntries both = {own[0], own[1], {"ComboBoxClientIP", "b"}, {"EditClientPort", "2"}};
  const char* const bothKeys = "ip \"a\"\nport \"1\"\nclientIp \"b\"\nclientPort \"2\"\n";
  // The minus of the timeout is dropped, so -30 is saved as 30, and <b> has to appear as typed
  // instead of acting as markup.
  const struct {
    const char* button;
    TEntries entries;
    const char* keys;
    const char* summary;
  } kCases[] = {
      {"BitBtnCom",
       {{"ComboBoxPort", "/dev/ttyS"}, {"ComboBoxBaudrate", "96"}},
       "port \"/dev/ttyS\"\nbaudrate 96\ndatabit 8\nparity \"N\"\nstopbit 0\n",
       "/dev/ttyS | 96 |"},
      {"BitBtnUDP", both, bothKeys, "a /1 | b /2 |"},
      {"BitBtnTCPConn", both, bothKeys, "a /1 | b /2 |"},
      {"BitBtnTCPServ", own, "ip \"a\"\nport \"1\"\n", "a /1 | "},
      {"BitBtnURL",
       {{"EditBoxURL", "<b>"},
        {"ComboBoxTimeout", "-30"},
        {"EditBoxUser", "u"},
        {"EditBoxPasswort", "p"}},
       "url \"<b>\"\ntimeout 30\nusername \"u\"\npasswort \"p\"\n",
       "<b>"},
  };
  for (const auto& [button, entries, keys, summary] : kCases) {
    const TKMPort& port = AddAndSelect(button);
    for (const auto& [name, text] : entries) Enter(name, text);
    EXPECT_THAT(Saved(port), HasSubstr(keys));
    EXPECT_EQ(Captions(*Boxes().back())[1], summary);
  }
}

TEST_F(Interfaces, WhatWasTypedGoesToTheInterfaceThatWasShown) {
  auto& first = static_cast<TTCPConnection&>(AddAndSelect("BitBtnTCPConn"));
  Control<QCheckBox>("CheckBoxAutoReconnect").click();
  auto& second = static_cast<TTCPConnection&>(AddAndSelect("BitBtnTCPConn"));
  Type("EditClientPort", "2");
  SetProjectFileName(Path("panel.mora"));
  // Saving commits the 2 without a Return.
  Click("IconButtonSave");
  EXPECT_THAT(ReadFile("panel.mora"), HasSubstr("clientPort \"2\""));
  Type("ComboBoxClientIP", "second");
  // "second" is still uncommitted when the box changes. It belongs to the port shown until now,
  // not to the one being selected.
  Select(Boxes()[1]);
  Type("EditClientPort", "1");
  MainForm().SelectTab(TMainTab::Terminal);
  EXPECT_EQ(Find<QComboBox>("ComboPortChoice").itemText(1), "2: TCP 127.0.0.1 /1");
  EXPECT_EQ(second.GetDescription(), "TCP second /2");
  EXPECT_TRUE(first.GetAutoReconnect());
  EXPECT_FALSE(second.GetAutoReconnect());
}

TEST_F(Interfaces, TheSerialFrameMapsItsChoices) {
  auto& port = static_cast<TComPort&>(Select(Boxes()[0]));
  EXPECT_EQ(Enter("ComboBoxBaudrate", "-9600"), "9600");
  // The word stays in the field, but the port keeps 9600, as the saved text below shows.
  EXPECT_EQ(Enter("ComboBoxBaudrate", "fast"), "fast");
  for (const char* choice : {"ComboBoxParity", "ComboBoxParity", "ComboBoxStoppbit"}) {
    QTest::keyClick(&Control(choice), Qt::Key_Down);
  }
  QTest::keyClick(&Control("ComboBoxDatenbit"), Qt::Key_Up);
  // Starting from 8, N and 0, one step up gives 7 data bits, two steps down give parity O and one
  // step down saves 2 for the stop bits, so that number is not the index of the choice.
  EXPECT_THAT(Saved(port), HasSubstr("baudrate 9600\ndatabit 7\nparity \"O\"\nstopbit 2\n"));

  auto& table = Control<QListWidget>("StringGridPorts");
  table.clear();
  table.addItems({"/dev/ttyUSB0", "-"});
  for (const int row : {0, 1}) {
    // The rectangles of the items are in viewport coordinates, so the viewport gets the click.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualItemRect(table.item(row)).center());
    // The "-" in the second row is no port and leaves the name as it was.
    EXPECT_EQ(port.GetPortName(), "/dev/ttyUSB0");
  }
}

TEST_F(Interfaces, TheFilterUncoversItsRangeAndKeepsItAmongTheChannels) {
  const TKMPort& port = Select(Boxes()[0]);
  EXPECT_EQ(Control("PortPanel").height(), 270);
  Control<QCheckBox>("CheckBoxFilter").click();
  EXPECT_EQ(Control("PortPanel").height(), 344);
  EXPECT_EQ(Captions(*Boxes()[0])[2], "50 - 999");

  // Characters other than digits are dropped, then the number is limited to 1..999, even when it
  // is too large for 32 bits.
  for (const auto& [typed, channel] :
       {std::pair{"0", 1}, {"1500", 999}, {"-6x0", 60}, {"99999999999", 999}}) {
    Type("EditFilterA", typed);
    Edit("EditFilterB").setFocus();
    EXPECT_EQ(Edit("EditFilterA").text(), '#' + QString::number(channel));
    EXPECT_EQ(Edit("EditFilterB").text(), "999");
    EXPECT_EQ(port.GetFilterMin(), channel);
  }

  Control<QCheckBox>("CheckBoxEnabled").click();
  EXPECT_TRUE(port.GetDisabled());
  EXPECT_FALSE(Control("ComboBoxPort").isEnabled());
  // The checkbox itself stays usable, or the port could not be enabled again.
  EXPECT_TRUE(Control("CheckBoxEnabled").isEnabled());
}

TEST_F(Interfaces, TheTestLightsEachBoxAndNothingChangesWhileConnected) {
  const TLoopbackPort address;
  Click("BitBtnURL");
  const auto& server = static_cast<TTCPServer&>(AddAndSelect("BitBtnTCPServ"));
  Enter("ComboBoxLocalIP", kLoopback.c_str());
  Enter("EditLocalPort", address.Number().c_str());
  Click("ButtonTest");
  // Red marks the port that does not open and green the server, which is closed again afterwards.
  // The URL gets no light.
  EXPECT_EQ(Light(Boxes()[0]), kRed);
  EXPECT_EQ(Light(Boxes()[1]), std::nullopt);
  EXPECT_EQ(Light(Boxes()[2]), kGreen);
  EXPECT_FALSE(server.Connected());
  // Entering a setting clears the light, even with the same number.
  Enter("EditLocalPort", address.Number().c_str());
  EXPECT_EQ(Light(Boxes()[2]), std::nullopt);

  Terminal().Connect();
  // Enter returns what the field shows afterwards, here the old number, because the edit is
  // refused.
  EXPECT_EQ(Enter("EditLocalPort", "1"), address.Number());
  Select(Boxes()[2]);
  EXPECT_FALSE(Find("NotebookPorts").isVisible());
  Click("BitBtnEntf");
  Click("BitBtnUDP");
  EXPECT_EQ(Boxes().size(), 3);
}

}  // namespace
