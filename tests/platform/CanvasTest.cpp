/*
 * Draws a frame and three lines on a small image and compares every pixel with a picture in text.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/uCanvas.h"

namespace {

TEST(Canvas, StopsBeforeTheEndPointAndKeepsRedInTheLowByte) {
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TCanvas canvas(&image);
    canvas.FrameRect(0, 0, 3, 3, kRed);
    canvas.Line(4, 0, 7, 3, kRed);
    canvas.Line(3, 3, 0, 3, kRed);
    // The end point is left out, so this line inks the single pixel (7, 0).
    canvas.Line(7, 0, 7, 1, kRed);
  }
  std::string picture;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      picture += image.pixel(x, y) == qRgb(255, 0, 0) ? '#' : '.';
    picture += '\n';
  }
  EXPECT_EQ(picture, "###.#..#\n#.#..#..\n###...#.\n.###....\n");
}

}  // namespace
