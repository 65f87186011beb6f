#include "platform/uPictureScaler.h"

#include "platform/uCanvas.h"

namespace {

// A picture that would be larger than this is scaled anew for each paint, instead of being kept.
constexpr qint64 kMaxKeptPixels = 4096 * 2560;

}  // namespace

void TPictureScaler::Paint(TCanvas& canvas, const QImage& picture, const QRect& target) {
  if (picture.cacheKey() != pictureKey_ || target.size() != scaled_.size()) scaled_ = {};
  pictureKey_ = picture.cacheKey();
  if (picture.isNull() || target.isEmpty()) return;

  if (qint64{target.width()} * target.height() > kMaxKeptPixels) {
    return canvas.Painter().drawImage(target, picture);
  }
  if (scaled_.isNull()) {
    scaled_ = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  canvas.Painter().drawImage(target.topLeft(), scaled_);
}
