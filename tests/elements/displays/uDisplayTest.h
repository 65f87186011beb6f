// The fixture of tests that look at the pixels of a display, or drag on it.
#pragma once

#include <map>

#include "gui_support/uAppTest.h"
#include "platform/uCanvas.h"

class TDisplayTest : public TAppTest {
 protected:
  using TLegend = std::map<TColor, char>;

  // An element that reads channel 1, and shows this value.
  template <class Kind>
  Kind& Showing(const std::string& value, const std::string& keys) {
    auto& element = Add<Kind>("source \"#1\"\ninSource \"#1\"\n" + keys);
    AllElements().CompileAndInit();
    Receive("#1F" + value + ';');
    return element;
  }

  // A character for each pixel of the area, a line for each row; '?' for a colour not in the
  // legend.
  static std::string Sketch(QWidget& widget, const QRect& area, const TLegend& legend,
                            bool transposed = false) {
    const QImage image = widget.grab(transposed ? Transposed(area) : area).toImage();
    std::string sketch;
    for (int y = 0; y < area.height(); ++y) {
      if (area.height() > 1) sketch += '\n';
      for (int x = 0; x < area.width(); ++x) {
        const auto entry =
            legend.find(FromQColor(image.pixelColor(transposed ? QPoint(y, x) : QPoint(x, y))));
        sketch += entry == legend.end() ? '?' : entry->second;
      }
    }
    return sketch;
  }

  static void Drag(QWidget& widget, QPoint from, QPoint to) {
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(&widget, to);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
  }

 private:
  static QRect Transposed(const QRect& area) {
    return {area.topLeft().transposed(), area.size().transposed()};
  }
};
