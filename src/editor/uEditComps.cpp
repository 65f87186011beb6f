/*
 * Paints elements from pictures, kept in a cache or, for large ones, taken anew at each painting.
 */
#include "editor/uEditComps.h"

#include <QPainter>

#include "elements/uKMElementBasis.h"

namespace {

// What the element leaves unpainted stays transparent.
QPixmap TakePicture(TKMElement& element, const QRect& part) {
  const qreal scale = element.devicePixelRatio();
  QPixmap picture(part.size() * scale);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  element.render(&picture, {}, part, QWidget::DrawChildren | QWidget::IgnoreMask);
  return picture;
}

}  // namespace

void TEditComps::Paint(QPainter& painter, TKMElement& element, const QRect& bounds,
                       const QRect& area) {
  const int pixels = bounds.width() * bounds.height();
  // Beyond 3,000,000 pixels a picture would crowd out the others. One of 2000 by 1600 is not kept,
  // and only its visible part is rendered.
  if (pixels > kMaxKeptPixels / 2) {
    const QRect shown = bounds & area;
    const QRect part = shown.translated(-bounds.topLeft());
    return painter.drawPixmap(shown.topLeft(), TakePicture(element, part));
  }
  if (!pictures_.contains(&element)) {
    // The cache owns the picture and counts its pixels as cost.
    pictures_.insert(&element, new QPixmap(TakePicture(element, element.rect())), pixels);
  }
  painter.drawPixmap(bounds.topLeft(), *pictures_[&element]);
}
