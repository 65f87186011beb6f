// The still pictures that stand for the elements in edit mode. A picture is taken when it is first
// painted, and only those used last are kept. GUI thread only.
#pragma once

#include <QCache>
#include <QPixmap>

class QPainter;
class TKMElement;

class TEditComps {
 public:
  // Paints at least what falls into `area` when the element's picture has these bounds.
  void Paint(QPainter& painter, TKMElement& element, const QRect& bounds, const QRect& area);

  void Forget(const TKMElement& element) { pictures_.remove(&element); }
  void Clear() { pictures_.clear(); }

 private:
  static constexpr int kMaxKeptPixels = 6'000'000;

  QCache<const TKMElement*, QPixmap> pictures_{kMaxKeptPixels};
};
