// Paints a picture in any size. It keeps the last one that it scaled, as long as that is not huge.
// GUI thread only.
#pragma once

#include <QImage>

class TCanvas;

inline double AspectRatio(const QImage& picture) {
  return static_cast<double>(picture.width()) / picture.height();
}

class TPictureScaler {
 public:
  static constexpr int kMaxExtent = 1'000'000;  // of a target, in pixels

  void Paint(TCanvas& canvas, const QImage& picture, const QRect& target);

 private:
  qint64 pictureKey_ = 0;
  QImage scaled_;
};
