// A stretch of one axis, in whatever unit.
#pragma once

#include <cmath>

struct TChartRange {
  double min = 0;
  double max = 1;

  double Span() const { return max - min; }
  // False for NaN.
  bool Contains(double value) const { return value >= min && value <= max; }
  // Whether it can be spread over pixels: it is finite, and has not collapsed.
  bool IsUsable() const { return std::isnormal(Span()) && Span() > 0; }

  // Fractions are 0 at `min` and 1 at `max`.
  double At(double fraction) const { return std::lerp(min, max, fraction); }
  double FractionOf(double value) const { return (value - min) / Span(); }
  TChartRange Part(TChartRange fractions) const { return {At(fractions.min), At(fractions.max)}; }

  bool operator==(const TChartRange&) const = default;
};
