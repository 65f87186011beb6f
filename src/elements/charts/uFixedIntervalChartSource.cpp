#include "elements/charts/uFixedIntervalChartSource.h"

#include "common/uConversions.h"

namespace {

// The step stays as it is while the shown range is between these multiples of the default range.
constexpr double kNarrowest = 0.7;
constexpr double kWidest = 1.3;

// The round factor by which the step becomes finer (ratio < 1) or coarser.
double StepFactor(double ratio, TIntervalMode mode) {
  const bool finer = ratio < 1;
  const auto isOutside = [&](double factor) {
    return finer ? ratio * factor <= kNarrowest : ratio / factor >= kWidest;
  };
  double factor = 1;
  while (isOutside(factor)) {
    const bool decimal = mode == TIntervalMode::imDecimal;
    factor *= decimal && isOutside(factor * 10) ? 10 : decimal && isOutside(factor * 5) ? 5 : 2;
  }
  return factor;
}

// Without the noise of binary arithmetic, which the labels would show.
double Tidied(double value, double step) {
  constexpr double kTwelveDecimals = 1e12;
  if (std::abs(value) < step * 1e-9) return 0;
  const bool hasNoise = step >= 1e-9 && std::abs(value) < 1e3;
  return hasNoise ? std::round(value * kTwelveDecimals) / kTwelveDecimals : value;
}

}  // namespace

std::vector<TChartMark> TFixedIntervalChartSource::ValuesInRange(TChartRange range) const {
  const double ratio = range.Span() / DefaultExtent.Span();
  if (!range.IsUsable() || !DefaultExtent.IsUsable() || !std::isfinite(ratio) || ratio == 0) {
    return {};
  }
  const double factor = StepFactor(ratio, IntervalMode);
  const double baseStep = DefaultExtent.Span() / IntervalCount;
  const double step = ratio < 1 ? baseStep / factor : baseStep * factor;
  const double zoomFactor = ratio < 1 ? factor : 1 / factor;

  // Counted in steps from the start of the default range. The slack keeps rounding from costing a
  // mark at either end.
  constexpr double kSlack = 1e-9;
  const double start = (range.min - DefaultExtent.min) / step;
  const double first = std::trunc(start + std::copysign(kSlack, start));
  const double last = std::floor((range.max - DefaultExtent.min) / step + kSlack);
  const int wanted = RoundClamped(last - first + 1, 0, kMaxMarks + 1);

  std::vector<TChartMark> marks;
  for (int i = 0; i < (wanted > kMaxMarks ? 1 : wanted); ++i) {
    const double value = Tidied(DefaultExtent.min + (first + i) * step, step);
    marks.push_back({value, CustomFormatMethod ? CustomFormatMethod(value, zoomFactor)
                                               : FloatToStrSettings(value)});
  }
  return marks;
}
