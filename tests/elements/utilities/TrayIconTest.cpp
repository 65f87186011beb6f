/*
 * A tray icon shows a picture chosen by its value, and a click on it either sends 1 to a channel
 * or, in tray mode, brings back the main window. The tests reach the QSystemTrayIcon inside the
 * element, raise its signal and read its picture. They also check the rule that one element at a
 * time holds the tray mode, and the rows of the element's page.
 */
#include "elements/utilities/uKMTrayIcon.h"
#include "gui_support/uPageTest.h"
#include "platform/uBuiltInPictures.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

class TrayIcon : public TPageTest {
 protected:
  static QSystemTrayIcon& InTray(const TKMTrayIcon& element) {
    return *element.findChild<QSystemTrayIcon*>();
  }
  static void ClickIcon(const TKMTrayIcon& element) {
    // Raises the signal of a simple click directly, so no real tray has to be there.
    InTray(element).activated(QSystemTrayIcon::Trigger);
  }
  static QImage Shown(const TKMTrayIcon& element) {
    // QIcon does not enlarge a pixmap, so pictures narrower than 64 keep the width by which they
    // are recognised.
    return InTray(element).icon().pixmap(64).toImage();
  }

  // The pictures of these tests are told apart by their width.
  std::string PictureFile(int width) const {
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string path = Path(std::to_string(width) + ".png");
    EXPECT_TRUE(image.save(path.c_str()));
    return path;
  }
};

TEST_F(TrayIcon, ShowsThePictureThatItsValueSelects) {
  auto& element = Add<TKMTrayIcon>("source \"#1\"\niconQty 3");
  EXPECT_EQ(Shown(element), BuiltInPicture("kelmora_schwarz"));
  element.SetOfflineIconFile(PictureFile(9));
  // Slot 3 gets a file too, but with a quantity of 3 the last slot in use is 2.
  for (int slot : {0, 1, 2, 3}) element.SetIconFile(slot, PictureFile(10 + slot));
  EXPECT_EQ(Shown(element).width(), 9);

  Connect();
  const std::pair<std::string, int> kCases[] = {
      {"0", 0}, {"0.4", 1}, {"1", 1}, {"1.0000001", 1}, {"1.1", 2}, {"-3", 0}, {"1e308", 2}};
  // Values are rounded up after a tiny excess is ignored: 0.4 gives slot 1, 1.0000001 also 1, and
  // 1.1 gives 2. Results outside the slots end at 0 or 2.
  for (const auto& [value, slot] : kCases) {
    Receive("#1F" + value + ';');
    EXPECT_EQ(Shown(element).width(), 10 + slot) << value;
  }
  // The last value still selects slot 2, so the change shows at once, with a built-in picture in
  // place of the missing file.
  element.SetIconFile(2, "missing.png");
  EXPECT_EQ(Shown(element), BuiltInPicture("kelmora_gruen"));
  Terminal().Disconnect();
  EXPECT_EQ(Shown(element).width(), 9);

  // A quantity of 0 is raised to 1, so the file of slot 0 is still saved.
  element.SetIconQty(0);
  EXPECT_THAT(Saved(element), EndsWith("iconQty 1\niconFile0 \"" + Path("10.png") + "\"\n"));
}

TEST_F(TrayIcon, AClickSendsOnAValidOutputWhateverTheInput) {
  auto& noInput = Add<TKMTrayIcon>("outSource \"#7\"");
  auto& badOutput = Add<TKMTrayIcon>("source \"#1\"\noutSource \"#7+\"");
  // Without a connection the click is reported as not sent; the same click sends after Connect.
  ClickIcon(noInput);
  EXPECT_THAT(TakeAnimations(noInput), ElementsAre(TSendState::NotSent));

  TProbePort& port = Connect();
  ClickIcon(noInput);
  ClickIcon(badOutput);
  EXPECT_THAT(port.TakeSent(), ElementsAre("#7F1;"));
  EXPECT_THAT(TakeAnimations(badOutput), ElementsAre(TSendState::Invalid));
}

TEST_F(TrayIcon, OneAtATimeHoldsTheTrayModeAndRestoresTheWindow) {
  auto& first = Add<TKMTrayIcon>("outSource \"#7\"\ntrayMode true");
  // The first element already holds the tray mode, so the key is refused here.
  auto& second = Add<TKMTrayIcon>("trayMode true");
  EXPECT_FALSE(second.GetTrayMode());

  TProbePort& port = Connect();
  EXPECT_EQ(first.CompileState(), TCompileState::Compiled) << "it needs no input";
  MainForm().hide();
  ClickIcon(first);
  EXPECT_TRUE(MainForm().isVisible());
  // In tray mode the click restored the window and sent nothing, although the output is valid.
  EXPECT_THAT(port.TakeSent(), IsEmpty());

  Terminal().Disconnect();
  // Deleting the holder frees the tray mode for the second element.
  Sheets().Current().Delete(first);
  second.SetTrayMode(true);
  EXPECT_TRUE(second.GetTrayMode());
}

TEST_F(TrayIcon, ItsPageShowsTheRowsInUse) {
  auto& first = Edit<TKMTrayIcon>();
  EXPECT_THAT(Rows(), Not(Contains("Symboldatei (=1)")));
  Enter("Anzahl Symbole", "11");
  EXPECT_THAT(Rows(), Contains("Symboldatei (=9)"));
  Enter("Symboldatei (=4)", "four.png");
  EXPECT_EQ(first.GetIconFile(4), "four.png");

  Toggle("Tray-Modus");
  EXPECT_THAT(Rows(), Not(Contains("Ausgang (Klick)")));
  // The first element still holds the tray mode, so this one keeps the row for its click output.
  Edit<TKMTrayIcon>();
  Toggle("Tray-Modus");
  EXPECT_THAT(Rows(), Contains("Ausgang (Klick)")) << "it was refused";
}

}  // namespace
