// One curve of a chart: its points and its looks. GUI thread only.
#pragma once

#include <span>
#include <vector>

#include "platform/chart/uChartRange.h"
#include "platform/uStyle.h"

// A point that is not finite leaves a gap in its curve.
struct TChartPoint {
  double x;
  double y;

  bool operator==(const TChartPoint&) const = default;
};

class TListChartSource {
 public:
  void Add(TChartPoint point);
  void DeleteOldest(std::size_t count);
  void Clear();

  std::span<const TChartPoint> All() const { return points_; }
  // Of the points from index `from` on, all that it takes to draw this stretch of x. Where x
  // ascends, those are the points inside it and one neighbour on each side.
  std::span<const TChartPoint> Covering(TChartRange x, std::size_t from = 0) const;
  // Counts up whenever points go.
  unsigned Deletions() const { return deletions_; }

 private:
  std::vector<TChartPoint> points_;
  std::size_t ascendingFrom_ = 0;
  unsigned deletions_ = 0;
};

struct TLineSeries {
  static constexpr int kMaxLineWidth = 50;

  TListChartSource points;
  bool active = false;
  int axis = 1;
  TColor color = kBlack;
  bool lineVisible = true;
  int lineWidth = 1;
};
