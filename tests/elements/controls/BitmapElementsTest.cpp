/*
 * Tests the button, switch and slider that are drawn from pictures, by sending mouse events to
 * their inner skin widget and then reading pixels, sizes and sent frames. The fixture first writes
 * plainly coloured pictures, so that the colour of one pixel tells which picture is shown. Tests
 * of sending create their element with Running, which also connects, and fetch the frames with
 * Sent. Add alone leaves the system disconnected, which the tests of looks and of a failed send
 * use.
 */
#include "common/uProjectPaths.h"
#include "elements/controls/uControlTest.h"
#include "elements/controls/uKMBMPButton.h"
#include "elements/controls/uKMBMPSlider.h"
#include "elements/controls/uKMBMPSwitch.h"
#include "platform/uCanvas.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BitmapElements : public TControlTest {
 protected:
  // The project directory is set to where Path puts the test's files, so that the keys can name a
  // picture by its bare file name.
  BitmapElements() {
    SetProjectDirectory(Path(""));
    WritePicture("red.png", {200, 50}, kRed);
    WritePicture("green.png", {20, 10}, kGreen);
    WritePicture("yellow.png", {20, 10}, kYellow);
  }

  // ASSERT_TRUE needs a function that returns void, so it could not stand in the constructor. A
  // failed save ends this function and marks the test as failed.
  void WritePicture(const std::string& name, QSize size, TColor color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(ToQColor(color));
    ASSERT_TRUE(picture.save(Path(name).c_str()));
  }

  static TSkin& Skin(TKMElement& element) { return Find<TSkin>({}, element); }
  // Sends the enter event straight to the skin, so the result does not depend on where the real
  // pointer is.
  static void Hover(TKMElement& element) {
    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(&Skin(element), &enter);
  }
  // Presses in the middle, and lets go at this point of the element.
  static void Drag(TKMElement& element, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(&Skin(element), button);
    // The release point is given in the element's coordinates and has to be mapped, since QTest
    // takes it relative to the skin. The press gets no point and so lands in the skin's centre.
    QTest::mouseRelease(&Skin(element), button, {}, Skin(element).mapFromParent(to));
  }
};

TEST_F(BitmapElements, WriteTheirKeysInOrder) {
  const std::string head = " disabled denom source showDenom showSource position ";
  const std::string tail = " font frameColor framewidth showAnim";
  const std::string pictures = " fileImage1 fileImage2 fileImage3 fileImage4";
  EXPECT_EQ(Keys(Add<TKMBmpButton>("mode freeText")),
            "KMBMPBUTTON" + head + "mode freeText fileImageUp fileImageDown fileImageOver" + tail);
  EXPECT_EQ(Keys(Add<TKMBmpSwitch>("mode freeNumber")),
            "KMBmpSwitch" + head + "mode freeNumber" + pictures + tail);
  EXPECT_EQ(Keys(Add<TKMBmpSlider>()),
            "KMBmpSlider" + head + "orientation" + pictures +
                " endOffset1 endOffset2 axialOffset slideSteps minScale maxScale decimal "
                "fixedDecimal" +
                tail);
}

// The size is that of the picture plus a margin of 6 on each side: red.png with 200 x 50 gives 212
// x 62. Neither a width set by hand nor a file that does not exist changes this, while an empty
// name brings back the built-in picture.
TEST_F(BitmapElements, TakeTheSizeOfTheirMainPicture) {
  EXPECT_EQ(Add<TKMBmpSwitch>().size(), QSize(55, 88));
  EXPECT_EQ(Add<TKMBmpSlider>().size(), QSize(72, 231));
  auto& button = Add<TKMBmpButton>("fileImageUp \"red.png\"");
  button.SetSizeX(30);
  button.SetFileImageUp("missing.png");
  EXPECT_EQ(button.size(), QSize(212, 62));
  button.SetFileImageUp("");
  EXPECT_EQ(button.size(), QSize(98, 40));
}

TEST_F(BitmapElements, ButtonSendsOnEachClickOfADoubleClick) {
  const std::pair<const char*, TFrames> kCases[] = {
      {"", {"#5F1;", "#5F1;"}},
      {"mode doubleNotify", {"#5F1;", "#5F0;", "#5F1;", "#5F0;"}},
      {"mode freeText\nfreeText \"go\"", {"#5Sgo;", "#5Sgo;"}},
      {"mode freeNumber\nfreeNumber 7", {"#5F7;", "#5F7;"}},
  };
  for (const auto& [keys, frames] : kCases) {
    DoubleClick(Running<TKMBmpButton>(keys));
    EXPECT_EQ(Sent(), frames) << keys;
  }

  auto& button = Running<TKMBmpButton>();
  // The button is 98 wide, so x = 200 lies outside it. The second drag ends inside, but with the
  // right button.
  Drag(button, {200, 20});
  Drag(button, {20, 20}, Qt::RightButton);
  EXPECT_THAT(Sent(), IsEmpty()) << "neither is a click";
}

// Once the user has set one picture, a state without its own falls back to another of the user's:
// pressed shows the down picture, else the over picture, else the up picture. The pointer stays
// over the button, so after the release the over picture is back.
TEST_F(BitmapElements, ButtonNeverMixesTheUsersPicturesWithItsOwn) {
  auto& button = Add<TKMBmpButton>("fileImageUp \"red.png\"");
  Hover(button);
  QTest::mousePress(&Skin(button), Qt::LeftButton);
  EXPECT_EQ(Pixel(button, 10, 10), kRed);
  button.SetFileImageOver("yellow.png");
  EXPECT_EQ(Pixel(button, 10, 10), kYellow);
  button.SetFileImageDown("green.png");
  EXPECT_EQ(Pixel(button, 10, 10), kGreen);
  QTest::mouseRelease(&Skin(button), Qt::LeftButton);
  EXPECT_EQ(Pixel(button, 10, 10), kYellow);
}

// The position, 1 or 0, is appended to the text. With a number it becomes the last digit: 2,5 is
// read as 2.5, and 2.5 * 10 + 1 gives 26.
TEST_F(BitmapElements, SwitchSendsItsPosition) {
  const std::pair<const char*, TFrames> kCases[] = {
      {"", {"#5F1;", "#5F0;"}},
      {"mode freeText\nfreeText \"Pump\"", {"#5SPump1;", "#5SPump0;"}},
      {"mode freeNumber\nfreeNumber 2,5", {"#5F26;", "#5F25;"}},
  };
  for (const auto& [keys, frames] : kCases) {
    DoubleClick(Running<TKMBmpSwitch>(keys));
    EXPECT_EQ(Sent(), frames) << keys;
  }
}

TEST_F(BitmapElements, SwitchFlipsEvenIfItCannotSend) {
  // Added without a connection, so the click below cannot send.
  auto& toggle = Add<TKMBmpSwitch>("fileImage1 \"red.png\"\nfileImage2 \"green.png\"");
  toggle.SetFileImage(TKMBmpSwitch::kOffMarked, "yellow.png");
  EXPECT_EQ(Pixel(toggle, 10, 10), kRed);
  Hover(toggle);
  EXPECT_EQ(Pixel(toggle, 10, 10), kYellow);
  QTest::mouseClick(&Skin(toggle), Qt::LeftButton);
  EXPECT_THAT(TakeAnimations(toggle), ElementsAre(TSendState::NotSent));
  // The pointer is still over the switch, but no marked picture is set for the on position, so the
  // plain one is shown.
  EXPECT_EQ(Pixel(toggle, 10, 10), kGreen);
}

TEST_F(BitmapElements, SliderSendsWhereItIsLetGo) {
  // With the built-in pictures the travel runs from y = 189 up to y = 41.
  const QPoint beside(-5, 100);
  // A position counts as a share of the travel of 148 and is rounded down to a whole step: y = 115
  // gives 74 / 148, so 50, while y = 116 gives 49.3 and drops to 45. Past the ends it is clamped.
  // A release beside the slider sends the value it had before the drag. The end offsets shift the
  // ends: 10 and -38 leave a travel from 179 to 79, with 50 at y = 129. The limits of 1e308 check
  // that their difference, too large for a double, does no harm.
  const struct {
    const char* keys;
    std::vector<QPoint> releases;
    TFrames frames;
  } kCases[] = {
      {"", {{30, 41}, {30, 115}, {30, 116}, {30, 900}}, {"#5F100;", "#5F50;", "#5F45;", "#5F0;"}},
      {"", {{30, 115}, beside}, {"#5F50;", "#5F50;"}},
      {"minScale 10\nmaxScale 20", {beside}, {"#5F10;"}},
      {"minScale 20\nmaxScale 10", {{30, 152}, beside}, {"#5F17.5;", "#5F17.5;"}},
      {"slideSteps 3\ndecimal 0", {{30, 80}}, {"#5F66;"}},
      {"decimal 2\nfixedDecimal true", {{30, 115}}, {"#5F50.00;"}},
      {"minScale -10\nmaxScale 10\nslideSteps 200\ndecimal 1", {{30, 114}}, {"#5F0.1;"}},
      {"endOffset1 10\nendOffset2 -38", {{30, 179}, {30, 129}}, {"#5F0;", "#5F50;"}},
      {"endOffset1 148", {{30, 41}}, {"#5F100;"}},
      {"slideSteps 0", {{30, 115}, {30, 41}}, {"#5F0;", "#5F100;"}},
      {"minScale 7\nmaxScale 7", {{30, 115}, beside}, {"#5F7;", "#5F7;"}},
      {"minScale -1e308\nmaxScale 1e308", {{30, 41}, beside}, {"#5F1E308;", "#5F1E308;"}},
      {"orientation horz\nfileImage1 \"red.png\"\nfileImage2 \"green.png\"",
       {{61, 30}, {150, 63}},
       {"#5F25;", "#5F25;"}},
  };
  for (const auto& c : kCases) {
    auto& slider = Running<TKMBmpSlider>(c.keys);
    for (const QPoint release : c.releases) Drag(slider, release);
    // Must add no frame to those of the drags before it.
    Drag(slider, {30, 60}, Qt::RightButton);
    EXPECT_EQ(Sent(), c.frames) << c.keys;
  }
}

TEST_F(BitmapElements, SliderHandleFollowsThePointerBeforeAnythingIsSent) {
  // The handle is 20 x 10, and its centre travels from y = 220 up to y = 11.
  auto& slider = Running<TKMBmpSlider>("fileImage2 \"green.png\"\naxialOffset 4\nslideSteps 2");
  // The slider is 72 wide, so the handle's left edge is at 36 + 4 - 10 = 30. Its top is at 220 - 5
  // = 215.
  EXPECT_EQ(Pixel(slider, 30, 215), kGreen);
  EXPECT_NE(Pixel(slider, 29, 215), kGreen);
  QTest::mousePress(&Skin(slider), Qt::LeftButton, {}, {30, 200});
  QTest::mouseMove(&Skin(slider), {30, 80});
  // With two steps y = 80 falls to the middle one. The centre is then at 115.5, and the top is
  // painted from y = 111 on.
  EXPECT_EQ(Pixel(slider, 30, 111), kGreen);
  EXPECT_NE(Pixel(slider, 30, 110), kGreen);
  EXPECT_THAT(Sent(), IsEmpty());
  QTest::mouseRelease(&Skin(slider), Qt::LeftButton, {}, {30, 80});
  EXPECT_THAT(Sent(), ElementsAre("#5F50;"));
}

}  // namespace
