// The range of a scale, whose ends are set one at a time. An end that passes the other pushes it
// along, so that the span stays. A range that would not be usable is refused.
#pragma once

#include <optional>

#include "platform/chart/uChartRange.h"

class TScaleRange {
 public:
  explicit TScaleRange(TChartRange range) : range_(range) {}

  TChartRange Get() const { return range_; }
  // False if refused.
  bool SetMin(double min);
  bool SetMax(double max);

 private:
  bool Take(TChartRange range);

  TChartRange range_;
  // A file gives 1e19 to 2e19 minimum first, when the old span is too small to count beside it.
  std::optional<double> awaitingMax_;
};
