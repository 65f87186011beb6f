/*
 * Operates the main window through its ribbon, tabs, simulation fields and dialogs. The connection
 * is the dividing line in several tests: before it the run tab shows the compile state, and while
 * it lasts the edit tab and the settings dialog are shut off. WithDialogs takes one action that
 * opens a dialog and one that ends it, and returns how many came up.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "common/uConversions.h"
#include "elements/displays/uKMNumericDisp.h"
#include "elements/uElementRegistry.h"
#include "gui_support/uAppTest.h"
#include "shell/controls/uRibbonButton.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MainWindow = TAppTest;

TEST_F(MainWindow, TheRibbonsMenusAddEveryKind) {
  for (const char* menu : {"AD", "Chart", "Text", "Switches", "Opt", "Ext", "Bmp"}) {
    Click(QString("ButtonInst") + menu);
    QWidget& popup = *QApplication::activePopupWidget();
    for (QAction* item : popup.actions()) item->trigger();
    // trigger() does not close the menu, which would otherwise still be the active popup.
    popup.close();
  }
  std::vector<const TFLSet*> added;
  for (const TKMElement* element : Sheets().Elements()) added.push_back(&element->FileSet());
  // The order is free but the number counts, so each registered kind has to be added exactly once.
  EXPECT_THAT(added, testing::UnorderedElementsAreArray(RegisterAllElementFileSets()));
}

TEST_F(MainWindow, HelpAndAboutOpenAndClose) {
  // Escape goes to the main window's handle rather than to the dialog.
  const auto dismiss = [](QWidget&) { QTest::keyClick(MainForm().windowHandle(), Qt::Key_Escape); };
  for (const char* button : {"ButtonHelpCons", "ButtonHelpTerm", "ButtonHelpInterf"}) {
    EXPECT_EQ(WithDialogs([&] { Click(button); }, dismiss), 1) << button;
  }
  Click("IconButtonExtras");
  EXPECT_EQ(WithDialogs([] { Choose("Über Kelmora"); }, dismiss), 1);
}

TEST(RibbonButton, ShadesItsFaceFromTheBaseColour) {
  TRibbonButton button("help", nullptr);
  button.resize(200, 30);
  button.SetBaseColor(kBlack);
  const QImage face = button.grab().toImage();
  // With a black base the grey at the top can only come from the shading, which is almost gone at
  // the bottom.
  EXPECT_EQ(face.pixelColor(190, 1), QColor(102, 102, 102));
  EXPECT_LT(face.pixelColor(190, 28).lightness(), 20);
}

TEST_F(MainWindow, FollowsTheConnection) {
  MainForm().SelectTab(TMainTab::Run);
  Click("ButtonConnect");  // the default interface does not open
  EXPECT_EQ(MainForm().ActiveTab(), TMainTab::Interfaces);
  EXPECT_TRUE(Find("LabelNotifyConnLost").isEnabled());

  Connect();
  EXPECT_EQ(Find<QLabel>("StatusLabel").text(), "Verbunden");
  EXPECT_FALSE(Find("LabelNotifyConnLost").isEnabled());
  auto& tabs = Find<TTabBar>();
  const auto clickEditTab = [&] {
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(1).center());
  };
  clickEditTab();
  EXPECT_EQ(MainForm().ActiveTab(), TMainTab::Run);

  Click("ButtonDisconnect");
  clickEditTab();
  EXPECT_EQ(MainForm().ActiveTab(), TMainTab::Edit);
}

TEST_F(MainWindow, ShowsTheCompileStateUntilItConnects) {
  // All three ask for frame colour 1, so another colour in the corner pixel shows the compile
  // state. The formula of the second is incomplete.
  auto& good = Add<TKMNumericDisp>("source \"#1\"\nframeColor 1");
  auto& bad = Add<TKMNumericDisp>("source \"#1+\"\nframeColor 1");
  auto& disabled = Add<TKMNumericDisp>("disabled true\nsource \"#1\"\nframeColor 1");
  const auto frames = [&] {
    return std::array{Pixel(good, 0, 0), Pixel(bad, 0, 0), Pixel(disabled, 0, 0)};
  };
  MainForm().SelectTab(TMainTab::Run);
  // With red in the low byte these are a green, a red and silver.
  EXPECT_THAT(frames(), ElementsAre(0x85C47D, 0x2222BD, kSilver));
  EXPECT_TRUE(disabled.isVisible());

  Find<QCheckBox>("CheckBoxCompileState").click();
  EXPECT_FALSE(disabled.isVisible());
  Find<QCheckBox>("CheckBoxCompileState").click();
  Connect();
  EXPECT_THAT(frames(), ElementsAre(1, 1, 1));
  EXPECT_FALSE(disabled.isVisible());
}

TEST_F(MainWindow, SimulatesFramesAndResetsValues) {
  const auto& display = Add<TKMNumericDisp>("source \"#1+#2+count()\"");
  MainForm().SelectTab(TMainTab::Run);
  auto& input = Find<QLineEdit>("EditSimulateRecv");
  for (const char* typed : {"/#2F100;", "x#1F10;", "#1F;"}) {
    input.setText(typed);
    QTest::keyClick(&input, Qt::Key_Return);
  }
  using enum TSendState;
  EXPECT_THAT(TakeAnimations(Find("PanelRecvSimu")), ElementsAre(Sent, Sent, Invalid));
  // 100 + 10 + a count of 1; the invalid third frame added nothing.
  EXPECT_EQ(Captions(display).back(), "111");

  Click("ButtonValReset");
  EXPECT_EQ(Captions(display).back(), "0");
  Receive("#1F10;");
  // 10 + 0 + 1, so the reset cleared channel 2 and the count alike.
  EXPECT_EQ(Captions(display).back(), "11");

  Click("ButtonValReset2");
  // This button sends a frame, which fails without a connection.
  EXPECT_THAT(TakeAnimations(Find("PanelSendSimu")), ElementsAre(NotSent));
  TProbePort& port = Connect();
  Click("ButtonValReset2");
  EXPECT_THAT(port.TakeSent(), ElementsAre("#25STest;"));
}

TEST_F(MainWindow, TheSettingsDialogAppliesOnlyOnOK) {
  // Changes the decimal separator, then leaves the dialog in the way that end provides. Returns
  // the number of dialogs that opened.
  const auto editSettings = [](const std::function<void(QWidget&)>& end) {
    Click("IconButtonExtras");
    return WithDialogs([] { Choose("Einstellungen"); },
                       [&](QWidget& dialog) {
                         Find<QComboBox>("ComboBoxDecSep").setCurrentIndex(2);
                         end(dialog);
                       });
  };
  // Four ways out that must not apply the choice: the close button, Escape, a click near the
  // dialog's corner and a resize of the window.
  editSettings([](QWidget&) { Click("ButtonClose"); });
  editSettings([](QWidget&) { QTest::keyClick(MainForm().windowHandle(), Qt::Key_Escape); });
  editSettings([](QWidget& dialog) { QTest::mouseClick(&dialog, Qt::LeftButton, {}, {2, 2}); });
  editSettings([](QWidget&) { MainForm().resize(MainForm().size() + QSize(1, 1)); });
  EXPECT_EQ(DecimalSeparator(), '.');

  editSettings([](QWidget&) { Click("ButtonOK"); });
  EXPECT_EQ(DecimalSeparator(), ',');
  Connect();
  EXPECT_EQ(editSettings([](QWidget&) { Click("ButtonOK"); }), 0) << "not while connected";

  MainForm().close();
  EXPECT_FALSE(Terminal().Connected());
  EXPECT_THAT(ReadFile("kelmora.settings"), HasSubstr("decimalSeparator komma\n"));
}

}  // namespace
