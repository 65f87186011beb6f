#include "platform/chart/uPixelMask.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

TPixelMask::TPixelMask(QSize size)
    : size_(size),
      wordsPerColumn_(size.height() / kBits + 1),  // with a spare bit, which ends the lowest run
      bits_(size.width() * wordsPerColumn_) {}

inline void TPixelMask::ForEachWord(int top, int bottom, auto visit) {
  constexpr TWord kAll = ~TWord{0};
  TWord bits = kAll << top % kBits;
  const unsigned last = bottom / kBits;
  for (unsigned index = top / kBits; index < last; ++index, bits = kAll) visit(index, bits);
  visit(last, bits & kAll >> (kBits - 1 - bottom % kBits));
}

void TPixelMask::ForEachRun(auto visit) const {
  auto word = bits_.begin();
  for (int x = 0; x < size_.width(); ++x) {
    bool inRun = false;
    int top = 0;
    for (std::size_t index = 0; index < wordsPerColumn_; ++index, ++word) {
      // The pixels that differ from the one above them.
      for (TWord edges = *word ^ (*word << 1 | inRun); edges != 0; edges &= edges - 1) {
        const int y = static_cast<int>(index * kBits) + std::countr_zero(edges);
        if (inRun) visit(x, top, y - 1);
        top = y;
        inRun = !inRun;
      }
    }
  }
}

void TPixelMask::FillColumn(int x, int top, int bottom) {
  ForEachWord(top, bottom, [column = Column(x)](unsigned i, TWord bits) { column[i] |= bits; });
}

void TPixelMask::Line(QPoint from, QPoint to) {
  if (from.x() > to.x()) std::swap(from, to);
  const int top = std::min(from.y(), to.y());
  const int bottom = std::max(from.y(), to.y());
  if (from.x() == to.x()) return FillColumn(from.x(), top, bottom);

  // In fixed point. A steep line reaches up and down in each column, to meet the next one.
  constexpr int kShift = 16;
  constexpr std::int64_t kOne = 1 << kShift;
  const std::int64_t slope = (to.y() - from.y()) * kOne / (to.x() - from.x());
  const std::int64_t reach = std::max<std::int64_t>(std::abs(slope) - kOne + 1, 0) / 2;
  const auto middle = [&](int x) { return from.y() * kOne + kOne / 2 + slope * (x - from.x()); };
  const auto upper = [&](std::int64_t y) { return std::max<int>((y - reach) >> kShift, top); };
  const auto lower = [&](std::int64_t y) { return std::min<int>((y + reach) >> kShift, bottom); };

  for (int strip = from.x() / kStripWidth; strip <= to.x() / kStripWidth; ++strip) {
    const int left = std::max(strip * kStripWidth, from.x());
    const int right = std::min((strip + 1) * kStripWidth - 1, to.x());
    const auto [high, low] = std::minmax({middle(left), middle(right)});
    if (IsSolid(strip, upper(high), lower(low))) continue;

    std::int64_t y = middle(left);
    for (int x = left; x <= right; ++x, y += slope) {
      if (reach == 0) {
        Set({x, static_cast<int>(y >> kShift)});
      } else {
        FillColumn(x, upper(y), lower(y));
      }
    }
    columnsSinceSearch_ += right - left + 1;
  }
  // Seldom enough for the search to cost little beside the drawing.
  if (columnsSinceSearch_ > 4 * bits_.size()) FindSolidRows();
}

inline bool TPixelMask::IsSolid(int strip, int top, int bottom) const {
  if (solidRows_.empty()) return false;
  const TWord* const rows = &solidRows_[strip * wordsPerColumn_];
  TWord missing = 0;
  ForEachWord(top, bottom, [&](unsigned i, TWord bits) { missing |= bits & ~rows[i]; });
  return missing == 0;
}

void TPixelMask::FindSolidRows() {
  columnsSinceSearch_ = 0;
  solidRows_.assign((size_.width() / kStripWidth + 1) * wordsPerColumn_, ~TWord{0});
  for (int x = 0; x < size_.width(); ++x) {
    TWord* const rows = &solidRows_[x / kStripWidth * wordsPerColumn_];
    std::transform(rows, rows + wordsPerColumn_, Column(x), rows, std::bit_and());
  }
}

void TPixelMask::AddDiscs(const TPixelMask& centres, int diameter) {
  struct TSlice {
    int dx;
    int up;
    int down;
  };
  std::vector<TSlice> disc;
  const double radius = diameter / 2.0;
  for (int i = 0; i < diameter; ++i) {
    const double offset = i + 0.5 - radius;
    const int inset = static_cast<int>(radius - std::sqrt(radius * radius - offset * offset) + 0.5);
    disc.push_back({i - diameter / 2, diameter / 2 - inset, (diameter - 1) / 2 - inset});
  }
  centres.ForEachRun([&](int x, int top, int bottom) {
    for (const auto [dx, up, down] : disc) {
      const int first = std::max(top - up, 0);
      const int last = std::min(bottom + down, size_.height() - 1);
      if (x + dx >= 0 && x + dx < size_.width() && first <= last) FillColumn(x + dx, first, last);
    }
  });
}

void TPixelMask::Paint(QImage& picture, QPoint at, QRgb color) const {
  auto* const pixels = reinterpret_cast<QRgb*>(picture.bits());
  const int width = picture.width();
  const int height = picture.height();
  ForEachRun([=](int x, int top, int bottom) {
    const int column = at.x() + x;
    if (column < 0 || column >= width) return;
    const int end = std::min(at.y() + bottom + 1, height);
    for (int row = std::max(at.y() + top, 0); row < end; ++row)
      pixels[row * width + column] = color;
  });
}
