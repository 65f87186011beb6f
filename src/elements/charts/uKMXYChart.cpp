/*
 * Queues a row with the curves' stored values for each x that SetValue receives, and appends the
 * waiting rows on the next refresh. The x formula is the element's own source, so it is not among
 * the curve inputs and CompileState has to weigh it separately.
 */
#include "elements/charts/uKMXYChart.h"

namespace {

constexpr std::size_t kRowCapacity = 1000;

}  // namespace

const TElementKind& TKMXYChart::Kind() {
  using T = TKMXYChart;
  static const TElementKind kind{
      .typeName = "KMXYChart",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {300, 200},
      .fileSet = ElementSection<T>("KMXYCHART")
                     .Text("sourceX", &T::GetSource, &T::SetSource)
                     .With(CurveKeys("sourceY{}"))
                     .With(kControlAndLooksKeys)
                     .With(XScaleKeys("scaleXMin", "scaleXMax"))
                     .Flag("lineVisible", &T::GetLineVisible, &T::SetLineVisible)
                     .With(kAxisKeys)};
  return kind;
}

TKMXYChart::TKMXYChart() : TKMChart(Kind(), kRowCapacity) { AddRemainingCurveInputs(); }

void TKMXYChart::SetValue(double x) {
  PutRow(x);  // first, so that the refresh that sees the dirty flag also finds the row
  TKMChart::SetValue(x);
}

void TKMXYChart::Update() {
  TKMChart::Update();
  AppendRows();
  NotifyValueHook();
}

// Idle needs idle curves and an empty x source. Idle curves beside an x that compiled count as
// Compiled, while a failure on either side gives Failed.
TCompileState TKMXYChart::CompileState() const {
  const TCompileState curves = TKMChart::CompileState();
  if (curves == TCompileState::Idle && SourceEmpty()) return TCompileState::Idle;
  return curves != TCompileState::Failed && CompiledOk() ? TCompileState::Compiled
                                                         : TCompileState::Failed;
}

void TKMXYChart::SetLineVisible(bool visible) {
  // Covers the curves beyond the current quantity too, so one that is added later looks like the
  // rest.
  for (int curve = 1; curve <= kMaxCurves; ++curve) {
    EditChart().EditSeries(curve).lineVisible = visible;
  }
  NotifyElementChanged();
}

void TKMXYChart::RangeChanged(int axis) {
  if (axis == kXAxis) return ShowDivided(axis, AxisRange(axis));
  // The Y marks stay at round multiples of their step, wherever the range begins.
  EditChart().EditAxis(axis).range = AxisRange(axis);
}
