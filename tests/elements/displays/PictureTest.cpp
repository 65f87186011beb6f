/*
 * Pictures are written into the project's directory, loaded by picture elements through their
 * keys, and recognised by single pixels of the painted result. The tests cover which file keys are
 * saved, how picture and element sizes depend on the view mode, and how a channel value selects a
 * picture or hides the element.
 */
#include "common/uProjectPaths.h"
#include "elements/displays/uDisplayTest.h"
#include "elements/displays/uKMPicture.h"

namespace {

class Picture : public TDisplayTest {
 protected:
  // The keys name the files without a path, so the directory must be set before an element loads
  // them.
  Picture() { SetProjectDirectory(Path("")); }

  // Gives the key for a picture in the project's directory, whose right half is black.
  std::string File(int index, QSize size, TColor color = kRed) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The half is rounded up, so even a picture one pixel wide would have a coloured column.
    TCanvas(&image).FillRect(0, 0, (size.width() + 1) / 2, size.height(), color);
    const std::string name = std::to_string(index) + ".png";
    EXPECT_TRUE(image.save(Path(name).c_str()));
    return "picFile" + std::to_string(index) + " \"" + name + "\"\n";
  }
};

TEST_F(Picture, WritesOnlyTheFilesInUse) {
  EXPECT_EQ(Saved(Add<TKMPicture>("picQty 2\npicFile3 \"c.png\"")), R"(KMPICTURE
disabled false
denom ""
source ""
showDenom false
showSource false
viewMode fixWidth
position x=0 y=0
size x=200 y=200
picQty 2
picFile1 ""
picFile2 ""
init 1
font name="default" size=10 color=$0000FF00
frameColor $00C0C0C0
framewidth 6
)");
}

// The frame takes 6 pixels on each side. With fixWidth, a width of 200 leaves 188, so a 400 x 100
// picture becomes 47 high and the element 59. A 4 x 400 picture would need a height of 18800; the
// element then keeps its size and shows grey.
TEST_F(Picture, FitsAsItsViewModeSays) {
  const struct {
    const char* mode;
    QSize picture;
    QSize element;
    TColor bottomRight;
  } kCases[] = {
      {"fixWidth", {400, 100}, {200, 59}, kBlack}, {"fixHeight", {400, 100}, {764, 200}, kBlack},
      {"orig", {64, 48}, {76, 60}, kBlack},        {"stretch", {40, 10}, {200, 200}, kBlack},
      {"fit", {40, 10}, {200, 200}, kRed},         {"fit", {20000, 1}, {200, 200}, kRed},
      {"fixWidth", {4, 400}, {200, 200}, kGrey},   {"fixHeight", {400, 4}, {200, 200}, kGrey},
      {"orig", {20000, 1}, {9000, 13}, kRed},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode + QString(" %1").arg(c.picture.width()).toStdString());
    auto& picture = Add<TKMPicture>(std::string("viewMode ") + c.mode + '\n' + File(1, c.picture));
    EXPECT_EQ(picture.size(), c.element);
    EXPECT_EQ(Pixel(picture, 6, 6), kRed);
    // The last column inside the frame: for a width of 200 it is 193, and the frame begins at 194.
    EXPECT_EQ(Pixel(picture, picture.width() - 7, picture.height() - 7), c.bottomRight);
    EXPECT_EQ(Pixel(picture, picture.width() - 6, picture.height() - 7), kSilver);
  }
}

TEST_F(Picture, FollowsItsValueAndDisappearsAtZero) {
  auto& picture = Add<TKMPicture>("source \"#1\"\npicQty 3\ninit 0\npicFile3 \"missing.png\"\n" +
                                  File(1, {94, 47}) + File(2, {94, 10}, kLime));
  EXPECT_TRUE(picture.isVisible()) << "while it is edited";
  Connect();
  EXPECT_FALSE(picture.isVisible());

  const struct {
    std::string value;
    TColor color;
    int height;
  } kCases[] = {{"1.0000005", kRed, 106}, {"1.5", kLime, 32}, {"7", kGrey, 32}};
  // 1.0000005 still counts as 1, and 94 x 47 doubled plus the frame is 106 high. 1.5 selects the
  // second picture, 20 + 12 high. 7 is beyond the quantity and ends at the missing third file,
  // which is grey and leaves the height at 32.
  for (const auto& c : kCases) {
    Receive("#1F" + c.value + ';');
    EXPECT_TRUE(picture.isVisible());
    EXPECT_EQ(Pixel(picture, 10, 10), c.color) << c.value;
    EXPECT_EQ(picture.height(), c.height) << c.value;
  }
  Receive("#1F0;");
  EXPECT_FALSE(picture.isVisible());
  Terminal().Disconnect();
  // Back on the edit tab the element must reappear although its last value was 0, or it could not
  // be edited.
  MainForm().SelectTab(TMainTab::Edit);
  EXPECT_TRUE(picture.isVisible());
}

}  // namespace
