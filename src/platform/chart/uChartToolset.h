// Zooming and panning a chart with the mouse. The left button drags a rectangle to zoom into, and a
// click with it shows everything again; the wheel zooms while Ctrl is held; the right button pans,
// with Ctrl only sideways. GUI thread only.
#pragma once

#include <QRect>

#include <optional>

#include "platform/chart/uChartRange.h"

// The part of a chart that is shown, in fractions of its axes' ranges.
struct TChartView {
  TChartRange x;
  TChartRange y;

  bool operator==(const TChartView&) const = default;
};

class TChartToolset {
 public:
  const TChartView& View() const { return view_; }
  void ZoomFull() { view_ = {}; }
  // The rectangle that is being dragged.
  std::optional<QRect> ZoomFrame() const;

  void Press(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint at, const QRect& plot);
  void Move(QPoint to);
  void Release(Qt::MouseButton button, QPoint at);
  // Steps away from the user zoom in. What lies under the pointer stays there.
  void Wheel(double steps, QPoint at, const QRect& plot);

 private:
  struct TDrag {
    Qt::MouseButton button;
    bool sidewaysOnly;
    QRect plot;
    QPoint from;
    QPoint to;
  };

  // Shows this part of what is shown now.
  void Narrow(const TChartView& part);

  TChartView view_;
  std::optional<TDrag> drag_;
};
