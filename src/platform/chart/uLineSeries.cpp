#include "platform/chart/uLineSeries.h"

#include <algorithm>

void TListChartSource::Add(TChartPoint point) {
  // Written so that NaN counts as a step back.
  if (!points_.empty() && !(point.x >= points_.back().x)) ascendingFrom_ = points_.size();
  points_.push_back(point);
}

void TListChartSource::DeleteOldest(std::size_t count) {
  count = std::min(count, points_.size());
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(count));
  ascendingFrom_ -= std::min(count, ascendingFrom_);
  ++deletions_;
}

void TListChartSource::Clear() {
  DeleteOldest(points_.size());
  points_.shrink_to_fit();
}

std::span<const TChartPoint> TListChartSource::Covering(TChartRange x, std::size_t from) const {
  const std::span<const TChartPoint> points = All().subspan(from);
  if (ascendingFrom_ > from) return points;
  auto first = std::ranges::lower_bound(points, x.min, {}, &TChartPoint::x);
  auto last = std::ranges::upper_bound(first, points.end(), x.max, {}, &TChartPoint::x);
  if (first != points.begin()) --first;
  if (last != points.end()) ++last;
  return {first, last};
}
