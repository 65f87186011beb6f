#include "platform/uBuiltInPictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <tuple>

QImage BuiltInPicture(std::string_view name, QSize size) {
  static std::map<std::tuple<std::string, int, int>, QImage> drawn;
  QImage& image = drawn[{std::string(name), size.width(), size.height()}];
  if (image.isNull()) {
    QSvgRenderer renderer(":/pictures/" + QString::fromUtf8(name) + ".svg");
    if (!renderer.isValid()) return {};
    image =
        QImage(size.isValid() ? size : renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
  }
  return image;
}
