// Axis marks that divide a default range into a fixed number of intervals. They stay aligned to its
// start, and their step follows a zoom in round factors. GUI thread only.
#pragma once

#include <functional>

#include "platform/chart/uChartSource.h"

enum class TIntervalMode { imDecimal, imIntervalHalving };

class TFixedIntervalChartSource final : public TCustomChartSource {
 public:
  // The zoom factor tells how many times finer the step is than over the default range.
  using TCustomFormatMethod = std::function<std::string(double value, double zoomFactor)>;

  std::vector<TChartMark> ValuesInRange(TChartRange range) const override;

  TIntervalMode IntervalMode = TIntervalMode::imDecimal;
  TChartRange DefaultExtent{0, 5};
  TCustomFormatMethod CustomFormatMethod;
};
