// The points of a function, and the ways to read a value off them. Any thread.
#pragma once

#include <optional>
#include <string_view>

#include "common/uLists.h"

struct TLookUpTable {
  // A line holds x, a blank or a tab, and y; an empty line ends the table. Gives nothing if a line
  // does not convert.
  static std::optional<TLookUpTable> Parse(std::string_view text);

  bool IsAscending() const;

  // The y of the last point at or below `at`, or the one on the straight line to the next point.
  // Beyond its ends the table is level. It must be ascending and hold a point.
  double Evaluate(double at, bool interpolate) const;

  TRealList x;
  TRealList y;
};
