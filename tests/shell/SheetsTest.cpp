/*
 * Works the tabs of the sheets, and the background and scrolling of a single sheet. The tab tests
 * load sheets with names of one letter, act by mouse or menu and compare one string that holds
 * both the order and the sheet on show. Page turns from another thread and new scroll ranges may
 * take effect later, so the tests wait for them.
 */
#include <QApplication>
#include <QScrollBar>

#include <thread>

#include "common/uProjectPaths.h"
#include "elements/displays/uKMNumericDisp.h"
#include "gui_support/uAppTest.h"

namespace {

class SheetTabs : public TAppTest {
 protected:
  // The captions in the order of the sheets, with the one on the screen in brackets.
  static std::string Order() {
    std::string order;
    for (const auto& sheet : Sheets().List()) {
      const std::string caption = Tabs().GetCaption(Sheets().IndexOf(*sheet));
      order += sheet->isVisible() ? '[' + caption + ']' : caption;
    }
    return order;
  }

  static void LoadSheets(std::string_view names) {
    for (const char name : names) {
      LoadSections(std::string("KMSHEET\nname \"") + name + '"', {&TSheet::Kind()});
    }
  }

  static void ClickTab(int index, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&Tabs(), button, {}, Tabs().TabRect(index).center());
  }

  static void Command(int index, const QString& item) {
    ClickTab(index, Qt::RightButton);
    Choose(item);
  }

  static TSheetTabs& Tabs() { return Sheets().Tabs(); }
};

TEST_F(SheetTabs, TheMenuAddsMovesRenamesAndDeletes) {
  LoadSheets("ABC");
  const TKMElement& onC = Add<TKMNumericDisp>();
  EXPECT_EQ(Order(), "AB[C]");
  // This gives ACB. A cannot go further left, so the second command changes nothing, and the third
  // gives CAB. C stays on show, since a right click does not select.
  Command(2, "Nach Links");
  Command(0, "Nach Links");
  Command(0, "Nach Rechts");
  EXPECT_EQ(Order(), "[C]AB");
  EXPECT_TRUE(onC.isVisible());

  Command(0, "Neues Blatt");
  EXPECT_EQ(Order(), "[C]ABBlatt 4");
  Command(3, "Umbenennen");
  // The typed name replaces the old one, and the carriage return enters it.
  QTest::keyClicks(&Find<QLineEdit>({}, Tabs()), "D\r");
  Command(0, "Blatt Löschen");
  EXPECT_EQ(Order(), "[A]BD");
  EXPECT_TRUE(Sheets().Elements().empty());

  ClickTab(2);
  // A and B go, but the third command meets the last sheet, which stays.
  for (int i = 0; i < 3; ++i) Command(0, "Blatt Löschen");
  EXPECT_EQ(Order(), "[D]");
}

TEST_F(SheetTabs, ANameThatIsBeingTypedIsSaved) {
  SetProjectFileName(Path("panel.mora"));
  Command(0, "Umbenennen");
  // Without a Return, saving has to take the name from the open field.
  QTest::keyClicks(&Find<QLineEdit>({}, Tabs()), "Boiler");
  Click("IconButtonSave");
  EXPECT_THAT(ReadFile("panel.mora"), testing::HasSubstr("name \"Boiler\""));
}

TEST_F(SheetTabs, NeitherADragNorARightClickInTheRunTabDoesAnything) {
  LoadSheets("AB");
  MainForm().SelectTab(TMainTab::Run);
  ClickTab(0, Qt::RightButton);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  const QPoint centre = Tabs().TabRect(0).center();
  QTest::mousePress(&Tabs(), Qt::LeftButton, {}, centre);
  // Releasing 11 pixels away makes this a drag instead of a click.
  QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, centre + QPoint(11, 0));
  EXPECT_EQ(Order(), "A[B]");
}

TEST_F(SheetTabs, AFormulaInAnotherThreadTurnsThePageAndScrollsTheTabs) {
  LoadSheets("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  Tabs().SelectTab(0);
  const auto& display = Add<TKMNumericDisp>("source \"sheet(#1)\"");
  Connect();
  // join() blocks the main thread while the frames come in, so a formula that waited there for the
  // page to turn would hang.
  std::jthread([] {
    for (int i = 0; i < 10'000; ++i) Terminal().Receive("#1F2;", nullptr, true);
    // Pages count from 1, so 26 is the last sheet, and 27 leaves the value as it was.
    for (const char* frame : {"#1F26;", "#1F27;"}) Terminal().Receive(frame, nullptr, true);
  }).join();
  EXPECT_EQ(display.GetValueLocked(), 26);
  ASSERT_TRUE(WaitUntil([] { return Tabs().SelectedIndex() == 25; }));
  EXPECT_TRUE(Tabs().rect().contains(Tabs().TabRect(25)));
  // A tab that is scrolled out of view has an empty rectangle.
  EXPECT_TRUE(Tabs().TabRect(0).isEmpty());

  // Clicks at the left edge scroll back towards the first tab.
  for (int page = 0; page < 5; ++page) QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, {5, 5});
  EXPECT_FALSE(Tabs().TabRect(0).isEmpty());
}

using Sheet = TAppTest;

TEST_F(Sheet, ScalesItsPictureFromTheProjectsDirectory) {
  QImage picture(400, 200, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(Path("wall.png").c_str()));
  SetProjectDirectory(Path(""));

  TSheetBckgnd& background = Sheets().Current().Background();
  background.SetPicFile("wall.png");
  background.SetPicWidth(500);
  // Out of range and ignored: the stretched picture below is still 500 wide.
  background.SetPicWidth(9001);
  background.SetPicHeight(100);
  MainForm().SelectTab(TMainTab::Run);
  // A fixed side scales the other one: 200 * 500 / 400 = 250 high, or 400 * 100 / 200 = 200 wide.
  const std::pair<TPicMode, QSize> kCases[] = {{TPicMode::Stretch, {500, 100}},
                                               {TPicMode::FixWidth, {500, 250}},
                                               {TPicMode::FixHeight, {200, 100}},
                                               {TPicMode::Orig, {400, 200}}};
  for (const auto& [mode, size] : kCases) {
    background.SetPicMode(mode);
    QWidget& surface = Sheets().Current().Surface();
    // The last pixel inside has to be picture and the first one beyond it background.
    EXPECT_EQ(Pixel(surface, size.width() - 1, size.height() - 1), kRed);
    EXPECT_EQ(Pixel(surface, size.width(), 0), TSheetBckgnd::kDefaultColor);
    EXPECT_EQ(Pixel(surface, 0, size.height()), TSheetBckgnd::kDefaultColor);
  }
}

TEST_F(Sheet, ScrollsToElementsBeyondTheView) {
  auto& display = Add<TKMNumericDisp>("position x=3000 y=0");
  const QScrollBar& bar = *Sheets().Current().horizontalScrollBar();
  // The maximum plus one page is the width of the whole content, here 3000 plus 200 for the
  // display.
  EXPECT_TRUE(WaitUntil([&] { return bar.maximum() + bar.pageStep() == 3200; }));
  display.SetPosX(0);
  EXPECT_TRUE(WaitUntil([&] { return bar.maximum() == 0; }));
}

}  // namespace
