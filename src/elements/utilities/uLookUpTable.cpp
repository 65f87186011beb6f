/*
 * Reads pairs of numbers into the parallel lists x and y and looks values up in them, in steps or
 * along straight lines. Evaluate tests neither the order nor the size of the table, so its caller
 * must have done that.
 */
#include "elements/utilities/uLookUpTable.h"

#include <cmath>
#include <functional>

#include "common/uConversions.h"
#include "common/uStringScan.h"

namespace {

// So that the result of a calculation hits the point that it means.
constexpr double kTolerance = 1e-8;

}  // namespace

std::optional<TLookUpTable> TLookUpTable::Parse(std::string_view text) {
  TLookUpTable table;
  for (std::string_view line = TakeLine(text); !line.empty(); line = TakeLine(text)) {
    const std::size_t gap = line.find_first_of(kBlanks);
    if (gap == std::string_view::npos) return std::nullopt;
    const std::optional<double> first = StrToFloatCheck(line.substr(0, gap));
    const std::optional<double> second = StrToFloatCheck(line.substr(gap + 1));
    if (!first || !second) return std::nullopt;
    table.x.push_back(*first);
    table.y.push_back(*second);
  }
  return table;
}

bool TLookUpTable::IsAscending() const {
  // Equal neighbours count as a failure, since interpolation between them would divide by zero.
  return std::ranges::adjacent_find(x, std::greater_equal()) == x.end();
}

double TLookUpTable::Evaluate(double at, bool interpolate) const {
  // Every comparison with NaN is false, so the search would end behind the last point and give its
  // y.
  if (std::isnan(at)) return at;
  const auto above = std::ranges::upper_bound(x, at + kTolerance);
  if (above == x.end()) return y.back();
  if (above == x.begin()) return y.front();

  const auto k = static_cast<std::size_t>(above - x.begin());
  const std::size_t i = k - 1;
  if (!interpolate || at <= x[i] + kTolerance) return y[i];
  // With the points (0, 0) and (10, 100), 2.5 gives 0 + 100 * 2.5 / 10 = 25.
  return y[i] + (y[k] - y[i]) * (at - x[i]) / (x[k] - x[i]);
}
