// The pictures of resources/pictures, which are compiled into the program. GUI thread only.
#pragma once

#include <QImage>

#include <string_view>

// By its file name without ".svg"; drawn on first use, in its own size unless another is given.
QImage BuiltInPicture(std::string_view name, QSize size = {});
