/*
 * Samples the curves' formulas on the sampler's thread and draws them on a time axis. Each tick
 * recalculates the curves under the channel lock and queues a row, which the next refresh appends
 * before it moves the window. A row carries its x, which places the points, and the seconds
 * elapsed since the start, which move the window. A restart takes the same lock, so that no tick
 * can fall between emptying the queue and resetting the clock.
 */
#include "elements/charts/uKMTimeChart.h"

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "common/uText.h"

namespace {

const struct {
  TDateTimeStep step;
  TText text;
} kDateTimeFormats[] = {
    {TDateTimeStep::Millisecond, TText("ukmtimechart.schformatms", "s\".\"zzz")},
    {TDateTimeStep::Second, TText("ukmtimechart.schformatsec", "nn\".\"ss")},
    {TDateTimeStep::Minute, TText("ukmtimechart.schformatmin", "hh\":\"nn")},
    {TDateTimeStep::Hour, TText("ukmtimechart.schformathour", "dd\".\" hh\":\"00")},
    {TDateTimeStep::Day, TText("ukmtimechart.schformatday", "dd\".\"mm\".\"")},
    {TDateTimeStep::Week, TText("ukmtimechart.schformatweek", "dd\".\"mm\".\"")},
    {TDateTimeStep::Month, TText("ukmtimechart.schformatmonth", "mm\".\"yyyy")},
    {TDateTimeStep::Year, TText("ukmtimechart.schformatyear", "yyyy")},
};

// At the shortest period, 0.01 s, 100 rows hold one second of samples between two refreshes.
constexpr std::size_t kRowCapacity = 100;

// In seconds.
constexpr double kMinPeriod = 0.01;
constexpr double kMaxPeriod = 60;
constexpr double kClockTolerance = 1;

double Seconds(std::int64_t milliseconds) { return static_cast<double>(milliseconds) / 1000; }
double Now() { return Seconds(QDateTime::currentMSecsSinceEpoch()); }

}  // namespace

const TElementKind& TKMTimeChart::Kind() {
  using T = TKMTimeChart;
  static const TElementKind kind{
      .typeName = "KMTimeChart",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {300, 200},
      .fileSet = ElementSection<T>("KMTIMECHART")
                     .With(CurveKeys("source{}"))
                     .Real("dutycycle", &T::GetDutyCycle, &T::SetDutyCycle)
                     .Flag("useTimeDate", &T::GetUseTimeDate, &T::SetUseTimeDate)
                     .With(kControlAndLooksKeys)
                     .With(XScaleKeys("scaleTMin", "scaleTMax"))
                     .With(kAxisKeys)};
  return kind;
}

TKMTimeChart::TKMTimeChart() : TKMChart(Kind(), kRowCapacity) {
  AddCurveInput(*this);
  AddRemainingCurveInputs();
  // The tick recalculates the formulas itself, so the curves need no subscription to the channels.
  for (int curve = 1; curve <= kMaxCurves; ++curve) CurveInput(curve).SetSubscribeChannels(false);
  SetDirty(true);  // for good: every refresh looks for new samples

  Retext(*this, [this] {
    for (const auto& [step, text] : kDateTimeFormats) dateTimeMarks_.SetFormat(step, Tr(text));
    EditChart().update();
  });
}

void TKMTimeChart::StreamStart() {
  if (useTimeDate_) RestartTime();
  // The sampler gets its period only here, so a new duty cycle counts from the next stream start;
  // 0.2 s becomes 200 ms.
  sampler_.SetInterval(RoundClamped(period_ * 1000, 1, INT_MAX));
  sampler_.SetEnabled(true);
}

void TKMTimeChart::SampleTimerTick() {
  const auto lock = Terminal().LockChannels();
  for (int curve = 1; curve <= GetCurveQty(); ++curve) Terminal().Recalculate(CurveInput(curve));
  // Asked only now: the time may have been restarted while this thread waited for the lock.
  const double elapsed = Seconds(sampler_.Elapsed());
  PutRow(useTimeDate_ ? Now() : elapsed, elapsed);
}

void TKMTimeChart::Update() {
  const std::optional<TRow> newest = AppendRows();
  if (!newest) return;

  // A computer without a clock battery may learn the date long after it has started.
  const double startTime = newest->x - newest->elapsed;
  if (useTimeDate_ && std::abs(startTime - startTime_) > kClockTolerance) {
    startTime_ = startTime;
    ShowRange(window_);
  }
  MoveWindow(newest->elapsed);
  NotifyValueHook();
}

// With a window of 0 to 10, a row at 10.2 moves it to 10 to 20. Under a zoom the widths add up
// instead: rows at 10.2 and 20.2 leave 20 pending, and the first row after the zoom ends shows 20
// to 30.
void TKMTimeChart::MoveWindow(double elapsed) {
  if (elapsed > window_.max + pendingShift_) pendingShift_ += AxisRange(kXAxis).Span();
  if (Chart().IsZoomed() || pendingShift_ == 0) return;
  const double shift = std::exchange(pendingShift_, 0);
  ShowRange({window_.min + shift, window_.max + shift});
}

void TKMTimeChart::ShowRange(TChartRange window) {
  window_ = window;
  if (!useTimeDate_) return ShowDivided(kXAxis, window);
  // Dates are shown from whole seconds and at least one second wide, so 0.2 to 0.4 becomes 0 to 1.
  const double from = std::nearbyint(window.min);
  const double to = std::max(std::nearbyint(window.max), from + 1);
  EditChart().EditAxis(kXAxis).range = {startTime_ + from, startTime_ + to};
}

void TKMTimeChart::RestartTime() {
  const auto lock = Terminal().LockChannels();
  AppendRows();  // no row of the old time base is left to move the new window
  sampler_.Reset();
  startTime_ = Now();
  pendingShift_ = 0;
  ShowRange(AxisRange(kXAxis));
}

void TKMTimeChart::ResetChart() {
  // The restart still appends the waiting rows, so the curves can be emptied only after it.
  RestartTime();
  ClearCurves();
}

void TKMTimeChart::RangeChanged(int axis) {
  if (axis != kXAxis) return ShowDivided(axis, AxisRange(axis));
  if (useTimeDate_) return RestartTime();
  pendingShift_ = 0;
  ShowRange(AxisRange(kXAxis));
}

void TKMTimeChart::SetDutyCycle(double seconds) {
  Change(period_, Clamp(seconds, kMinPeriod, kMaxPeriod));
}

void TKMTimeChart::SetUseTimeDate(bool use) {
  if (use == useTimeDate_) return;
  useTimeDate_ = use;
  // The base type gives the conditional below one type for both mark sources.
  const TCustomChartSource* const secondMarks = &MarkSource(kXAxis);
  EditChart().EditAxis(kXAxis).marks = use ? &dateTimeMarks_ : secondMarks;
  // Points at elapsed seconds and points at seconds since 1970 cannot share an axis, so the old
  // ones go.
  ResetChart();
  NotifyElementChanged();
}

void TKMTimeChart::SetAxisSpacing(int axis, int spacing) {
  // Both mark sources get the spacing, so it still holds after a switch of the time display.
  if (axis == kXAxis) dateTimeMarks_.IntervalCount = std::max(spacing, 1);
  TKMChart::SetAxisSpacing(axis, spacing);
}
