// Where an axis gets its marks from. GUI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/chart/uChartRange.h"

struct TChartMark {
  double value;
  std::string text;
};

class TCustomChartSource {
 public:
  static constexpr int kMaxMarks = 1000;

  virtual ~TCustomChartSource() = default;

  // In ascending order. The axis leaves out those that lie outside the range.
  virtual std::vector<TChartMark> ValuesInRange(TChartRange range) const = 0;

  int IntervalCount = 5;  // at least 1
};
