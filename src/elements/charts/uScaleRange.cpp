/*
 * Builds a candidate range from each new end and keeps it only if Take finds it usable.
 */
#include "elements/charts/uScaleRange.h"

#include <utility>

bool TScaleRange::SetMin(double min) {
  awaitingMax_.reset();
  if (min < range_.max) return Take({min, range_.max});
  // From 0 to 10, a minimum of 25 gives 25 to 35.
  if (Take({min, min + range_.Span()})) return true;
  awaitingMax_ = min;
  return false;
}

bool TScaleRange::SetMax(double max) {
  const std::optional<double> min = std::exchange(awaitingMax_, std::nullopt);
  if (min && Take({*min, max})) return true;
  return Take({max > range_.min ? range_.min : max - range_.Span(), max});
}

bool TScaleRange::Take(TChartRange range) {
  if (range.IsUsable()) range_ = range;
  return range.IsUsable();
}
