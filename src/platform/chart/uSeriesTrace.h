// Turns a curve into pixels. A point costs a few instructions, and points that fall into one column
// become a single stroke from their minimum to their maximum. The trace is kept: as long as points
// are only added, only the new ones are looked at.
#pragma once

#include "platform/chart/uLineSeries.h"
#include "platform/chart/uPixelMask.h"

class TSeriesTrace {
 public:
  // A line that passes just outside the plot may be wide enough to reach into it.
  static constexpr int kMargin = TLineSeries::kMaxLineWidth / 2;

  // The pixels that the series covers, in the plot and a margin around it. Always give it the same
  // series. The ranges must be usable, and reach from the plot's first pixel to its last.
  TPixelMask Ink(const TLineSeries& series, QSize plot, TChartRange x, TChartRange y);

 private:
  // When one of these changes, the trace starts anew.
  struct TConditions {
    QSize size;
    TChartRange x;
    TChartRange y;
    bool lineVisible = false;
    unsigned deletions = 0;

    bool operator==(const TConditions&) const = default;
  };

  TConditions conditions_;
  std::size_t traced_ = 0;
  TPixelMask markers_{{0, 0}};
  TPixelMask line_{{0, 0}};
};
