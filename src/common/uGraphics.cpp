/*
 * Measures text through Qt's font metrics, mixes colours channel by channel and scales pictures by
 * area averaging. ResampleBitmap works in two passes over one shared routine: ResampleLine first
 * shrinks or stretches each row, then each column of the intermediate picture. TLine makes rows
 * and columns look alike to it.
 */
#include "common/uGraphics.h"

#include <QFontMetrics>

#include <array>

#include "common/uConversions.h"
#include "platform/uCanvas.h"

namespace {

constexpr int kChannelShifts[] = {0, 8, 16};
constexpr int kDarkBelow = 96;
// Colours are stored multiplied by alpha, so averaging weights them by opacity and transparent
// pixels do not tint their neighbours.
constexpr QImage::Format kPixelFormat = QImage::Format_ARGB32_Premultiplied;

// A row or a column of a picture.
template <class Pixel>
struct TLine {
  Pixel& operator[](qint64 i) const { return first[i * step]; }

  Pixel* first;
  // Distance between neighbours in pixels, not bytes: 1 along a row, the row stride down a column.
  qint64 step;
  qint64 length;
};

// Positions count in units of 1 / (n * m) of the line, so that all boundaries are whole numbers.
void ResampleLine(TLine<const QRgb> source, TLine<QRgb> target) {
  const qint64 n = source.length;
  const qint64 m = target.length;
  for (qint64 j = 0, at = 0; j < m; ++j) {
    std::array<qint64, 4> sums{};
    while (at < (j + 1) * n) {
      const qint64 k = at / m;
      // With n = 3 and m = 2, source pixels are 2 units long and target pixels 3. Target 0 takes 2
      // units of source 0 and 1 of source 1; the weights add up to n, the divisor below. `at`
      // carries on into target 1.
      const qint64 end = std::min((k + 1) * m, (j + 1) * n);
      for (int c = 0; c < 4; ++c) sums[c] += (source[k] >> 8 * c & 0xFF) * (end - at);
      at = end;
    }
    // The new image's memory is not initialised, and the channels are merged in with |=.
    target[j] = 0;
    for (int c = 0; c < 4; ++c) {
      const double average = static_cast<double>(sums[c]) / static_cast<double>(n);
      target[j] |= static_cast<QRgb>(RoundClamped(average, 0, 0xFF)) << 8 * c;
    }
  }
}

}  // namespace

int GetTextWidth(const QString& text, const TFont& font) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(text);
}

int GetTextHeight(const TFont& font) { return QFontMetrics(ToQFont(font)).height(); }

TColor BlendColor(TColor a, TColor b, double f) {
  f = Clamp(f, 0.0, 1.0);
  TColor blend = 0;
  for (const int shift : kChannelShifts) {
    const double channel = (a >> shift & 0xFF) * f + (b >> shift & 0xFF) * (1 - f);
    blend |= static_cast<TColor>(TruncToInt(channel).value_or(0)) << shift;
  }
  return blend;
}

TColor DimColor(TColor color, double f) {
  // Checks the range itself because BlendColor would clamp: an f of -0.5 would come out black
  // instead of unchanged.
  return f >= 0 && f < 1 ? BlendColor(color, kBlack, f) : color;
}

// qGray weights green most and blue least: full green gives 127 and is not dark, full red gives 87
// and is.
bool IsDark(TColor color) { return qGray(ToQColor(color).rgb()) < kDarkBelow; }

QImage ResampleBitmap(const QImage& source, QSize size) {
  const QImage original = source.convertToFormat(kPixelFormat);
  // New width, old height: scaling 400x300 to 100x50 passes through 100x300.
  QImage rows(size.width(), original.height(), kPixelFormat);
  QImage result(size, kPixelFormat);
  // Also catches an empty or negative target size, for which QImage is null.
  if (original.isNull() || rows.isNull() || result.isNull()) return {};

  const auto* const originalPixels = reinterpret_cast<const QRgb*>(original.constBits());
  auto* const rowPixels = reinterpret_cast<QRgb*>(rows.bits());
  auto* const resultPixels = reinterpret_cast<QRgb*>(result.bits());
  // A source already in this format keeps its own stride, which may exceed its width. The two
  // images made here have 4-byte pixels and thus no padding, so their width serves as the stride.
  const qint64 originalStep = original.bytesPerLine() / static_cast<int>(sizeof(QRgb));
  const qint64 width = size.width();
  for (int y = 0; y < original.height(); ++y) {
    ResampleLine({originalPixels + y * originalStep, 1, original.width()},
                 {rowPixels + y * width, 1, width});
  }
  for (int x = 0; x < width; ++x) {
    ResampleLine({rowPixels + x, width, rows.height()}, {resultPixels + x, width, size.height()});
  }
  return result;
}
