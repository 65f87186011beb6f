/*
 * Checks colour mixing and bitmap scaling against results worked out by hand.
 */
#include <gtest/gtest.h>

#include "common/uGraphics.h"

namespace {

TEST(Graphics, MixesColoursByCutting) {
  // Half of 255 is 127.5 and is cut to 127, or 0x7F. Shares outside 0 to 1 act like the nearer
  // limit.
  EXPECT_EQ(BlendColor(kWhite, kBlack, 0.5), 0x7F7F7Fu);
  EXPECT_EQ(BlendColor(0x123456, kWhite, 1.7), 0x123456u);
  EXPECT_EQ(DimColor(0x0000FF, 0.5), 0x00007Fu);
  EXPECT_EQ(DimColor(0x123456, -0.1), 0x123456u);
}

TEST(Graphics, ResamplesByArea) {
  QImage source(3, 1, QImage::Format_RGB32);
  for (int x = 0; x < 3; ++x) source.setPixel(x, 0, qRgb(90 * x, 0, 255));
  // Each new pixel covers 1.5 old ones: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) / 1.5 = 150.
  const QImage result = ResampleBitmap(source, {2, 3});
  EXPECT_EQ(result.pixel(0, 0), qRgb(30, 0, 255));
  EXPECT_EQ(result.pixel(1, 2), qRgb(150, 0, 255));
  EXPECT_TRUE(ResampleBitmap(source, {0, 3}).isNull());
}

}  // namespace
