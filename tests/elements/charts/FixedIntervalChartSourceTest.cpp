/*
 * Runs the chart source through a table of default extents and shown ranges. The marks come from
 * ValuesInRange, and the zoom factor is caught in the format callback that runs meanwhile. A new
 * source for each case keeps settings from carrying over.
 */
#include <gtest/gtest.h>

#include "elements/charts/uFixedIntervalChartSource.h"

namespace {

TEST(FixedIntervalChartSource, FollowsTheRangeInRoundSteps) {
  const struct {
    TChartRange extent;
    // Divides the extent, not the shown range: 10 / 5 gives steps of 2, and showing 0 to 1 zooms
    // by 10 to steps of 0.2.
    int intervals;
    TChartRange shown;
    std::vector<double> marks;
    double zoomFactor;
    TIntervalMode mode = TIntervalMode::imDecimal;
  } kCases[] = {
      {{0, 10}, 5, {0, 10}, {0, 2, 4, 6, 8, 10}, 1},
      {{0, 10}, 5, {0, 1}, {0, 0.2, 0.4, 0.6, 0.8, 1}, 10},
      {{0, 10}, 5, {0, 100}, {0, 20, 40, 60, 80, 100}, 0.1},
      {{0, 10}, 5, {3, 13}, {2, 4, 6, 8, 10, 12}, 1},
      {{0, 10}, 5, {-0.6, 0.4}, {-0.6, -0.4, -0.2, 0, 0.2, 0.4}, 10},
      {{0, 10}, 2, {0, 1}, {0, 0.625}, 8, TIntervalMode::imIntervalHalving},
      {{0, 20}, 3, {0, 20}, {0, 6.666666666667, 13.333333333333, 20}, 1},
      {{0, 2e-13}, 2, {0, 2e-13}, {0, 1e-13, 2e-13}, 1},
      {{0, 10}, 1000, {0, 10}, {0}, 1},
      {{10, 10}, 5, {0, 10}, {}, 0},
      {{0, 10}, 5, {4, 4}, {}, 0},
      {{0, 1e-300}, 5, {0, 1e300}, {}, 0},
  };
  for (const auto& c : kCases) {
    double zoomFactor = 0;
    TFixedIntervalChartSource source;
    source.DefaultExtent = c.extent;
    source.IntervalCount = c.intervals;
    source.IntervalMode = c.mode;
    source.CustomFormatMethod = [&](double, double factor) {
      zoomFactor = factor;
      return "";
    };
    std::vector<double> marks;
    for (const TChartMark& mark : source.ValuesInRange(c.shown)) marks.push_back(mark.value);
    // Compares the doubles exactly, so 20 / 3 has to come rounded to 6.666666666667, while 1e-13
    // must not be rounded away to 0.
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(zoomFactor, c.zoomFactor);
  }
}

}  // namespace
