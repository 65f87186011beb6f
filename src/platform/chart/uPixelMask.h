// A picture of one bit a pixel, stored column by column. However often a curve comes back to a
// pixel, it is widened and coloured only once. All coordinates given must lie inside the mask.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

class TPixelMask {
 public:
  explicit TPixelMask(QSize size);

  void Set(QPoint pixel) { Column(pixel.x())[pixel.y() / kBits] |= TWord{1} << pixel.y() % kBits; }
  // These include both ends.
  void FillColumn(int x, int top, int bottom);
  void Line(QPoint from, QPoint to);
  // Sets a disc around each pixel of `centres`, which is of the same size.
  void AddDiscs(const TPixelMask& centres, int diameter);

  // Colours the set pixels in a picture of 32 bits a pixel, which has the mask's corner at `at`.
  void Paint(QImage& picture, QPoint at, QRgb color) const;

 private:
  using TWord = std::uint64_t;
  static constexpr unsigned kBits = 64;
  static constexpr int kStripWidth = 16;

  TWord* Column(int x) { return &bits_[static_cast<std::size_t>(x) * wordsPerColumn_]; }
  // Calls `visit(index, bits)` for each word of a column that holds some of these rows.
  static void ForEachWord(int top, int bottom, auto visit);
  // Calls `visit(x, top, bottom)` for each unbroken run of set pixels in each column.
  void ForEachRun(auto visit) const;
  bool IsSolid(int strip, int top, int bottom) const;
  void FindSolidRows();

  QSize size_;
  std::size_t wordsPerColumn_;
  std::vector<TWord> bits_;

  // For each strip of columns, the rows that are known to be set all across it. Lines skip those,
  // so a scribble gets cheaper as it fills its area.
  std::vector<TWord> solidRows_;
  std::size_t columnsSinceSearch_ = 0;
};
