/*
 * Plots rows of input values as curves over a common x, and obeys text commands. PutRow collects a
 * row from the inputs, and AppendRows later takes the waiting rows over under the channel lock and
 * adds them to the curves. Commands go a similar way: HandleControlCommand queues them in the
 * delivering thread and posts a call, and RunCommands carries them out. The setters bring values
 * into range before they reach the chart. Whatever changes the caption ends in PanelResize, which
 * divides the room between caption and plot.
 */
#include "elements/charts/uKMChart.h"

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "common/uStringScan.h"

namespace {

constexpr TColor kBackground = 0xF0F0F0;
constexpr TColor kCurveColors[TKMChart::kMaxCurves] = {0x1C46F0, 0x926221, 0x0F8815, 0x4E34A7,
                                                       0x05CCFE, 0x000040, 0x6A6A6A, 0x8000FF,
                                                       0xFF8000, 0xFFFF00};

// The oldest points go in batches, so that it seldom happens.
constexpr std::size_t kMaxPoints = 100'000;
// A curve with 100,001 points shrinks to 95,001, so at one point at a time the next cut comes
// after 5,000 more.
constexpr std::size_t kTrimmedPoints = 5000;

using T = TKMChart;

}  // namespace

TKMChart::TKMChart(const TElementKind& kind, std::size_t rowCapacity)
    : TKMElement(kind), rows_(rowCapacity, TLoss::Receive) {
  scales_[kXAxis].range = TScaleRange({0, 20});
  for (int number = kXAxis; number <= kMaxYAxes; ++number) {
    ShowDivided(number, AxisRange(number));
    MarkSource(number).CustomFormatMethod = std::bind_front(&T::GetMarkText, this, number);
    TChartAxis& axis = chart_.EditAxis(number);
    axis.marks = &MarkSource(number);
    axis.visible = axis.gridVisible = number <= 1;
  }
  for (int curve = 1; curve <= kMaxCurves; ++curve) SetCurveColor(curve, kCurveColors[curve - 1]);
  SetCurveQty(1);
  SetBckGndColor(kBackground);
  controlInput_.OnString = [this](const std::string& text) { HandleControlCommand(text); };
}

void TKMChart::AddRemainingCurveInputs() {
  // Counts the inputs that were added before, so this fills up to the limit and does nothing when
  // called again.
  while (curveInputs_.size() < kMaxCurves) {
    AddCurveInput(attachedInputs_.emplace_back(*this, TBindingMode::Number));
  }
}

void TKMChart::ApplyInitialValue() {
  TKMElement::ApplyInitialValue();
  ResetChart();
  ClearCurves();
  NotifyValueHook();
}

// Inputs beyond curveQty_ do not count. Among the used ones an empty input does no harm beside a
// good one, but a single faulty one makes the whole chart fail. There must be at least curveQty_
// inputs, as first() requires.
TCompileState TKMChart::CompileState() const {
  const auto used = std::span(curveInputs_).first(curveQty_);
  if (std::ranges::all_of(used, &TBinding::SourceEmpty)) return TCompileState::Idle;
  return std::ranges::all_of(used, &TBinding::OkOrEmpty) ? TCompileState::Compiled
                                                         : TCompileState::Failed;
}

void TKMChart::PutRow(double x, double elapsed) {
  TRow row{x, elapsed, {}};
  // Reads all inputs, even those of curves that are not in use; AppendRows picks the first
  // curveQty_ values. The row needs a place for each input.
  std::ranges::transform(curveInputs_, row.y.begin(), &TBinding::GetValueLocked);
  rows_.Put(row);
}

std::optional<TKMChart::TRow> TKMChart::AppendRows() {
  auto lock = Terminal().LockChannels();
  // The flag and the rows are taken under the same lock, so that they belong together: rows put
  // after a clear arrive with the flag that empties the curves ahead of them.
  const bool emptyFirst = std::exchange(emptyFirst_, false);
  const std::span<const TRow> rows = rows_.Swap();
  // Adding the points can take long, so the channels are free again before that.
  lock.unlock();

  if (emptyFirst) ClearCurves();
  // Also the result when the curves have just been emptied and no new row has come.
  if (rows.empty()) return std::nullopt;
  for (int curve = 1; curve <= curveQty_; ++curve) {
    TListChartSource& points = chart_.EditSeries(curve).points;
    for (const TRow& row : rows) points.Add({row.x, row.y[curve - 1]});
    if (points.All().size() > kMaxPoints) points.DeleteOldest(kTrimmedPoints);
  }
  return rows.back();
}

void TKMChart::ClearCurves() {
  for (int curve = 1; curve <= kMaxCurves; ++curve) chart_.EditSeries(curve).points.Clear();
}

const TKMChart::TCommand* TKMChart::FindCommand(std::string_view text) {
  // Being static, the entries stay valid while pointers to them wait in commands_. The entry for
  // clear has only to call AppendRows, which finds emptyFirst_ set and empties the curves.
  static constexpr TCommand kCommands[] = {
      {"clear", [](T& chart, double) { chart.AppendRows(); }, true},
      {"reset", [](T& chart, double) { chart.ResetChart(); }, true},
      {"xmin", [](T& chart, double number) { chart.SetAxisMin(kXAxis, number); }},
      {"xmax", [](T& chart, double number) { chart.SetAxisMax(kXAxis, number); }},
      {"ymin", [](T& chart, double number) { chart.SetAxisMin(1, number); }},
      {"ymax", [](T& chart, double number) { chart.SetAxisMax(1, number); }},
      {"xspacing", [](T& chart, double number) { chart.CommandSpacing(kXAxis, number); }},
      {"yspacing", [](T& chart, double number) { chart.CommandSpacing(1, number); }},
  };
  const auto found = std::ranges::find_if(
      kCommands, [text](const TCommand& command) { return MatchAtCI(text, command.word); });
  return found == std::end(kCommands) ? nullptr : found;
}

// In the delivering thread.
void TKMChart::HandleControlCommand(const std::string& text) {
  const TCommand* const command = FindCommand(text);
  if (!command) return;
  if (command->emptiesCurves) {
    // The cut is made here, so that a sweep that follows at once keeps its first points.
    rows_.Clear();
    emptyFirst_ = true;
  }
  // The number is read now, because the input may hold another one by the time the command runs.
  // The command must be queued before the call is posted.
  commands_.Put({command, controlInput_.GetValueLocked()});
  commandCall_.Post();
}

void TKMChart::RunCommands() {
  // One call may find several commands waiting. It runs them all and notifies the hook once, after
  // the last.
  for (const auto& [command, number] : commands_.Swap()) command->run(*this, number);
  NotifyValueHook();
}

void TKMChart::CommandSpacing(int axis, double number) {
  // 4.9 becomes 4, and 0.5 becomes 0, which SetAxisSpacing raises to 1. A number for which
  // TruncToInt gives nothing leaves the spacing as it is.
  if (const std::optional<int> spacing = TruncToInt(number)) SetAxisSpacing(axis, *spacing);
}

void TKMChart::SetUnit(const std::string& unit) {
  SetCaptionPart(unit_, CutToCharacters(unit, kMaxUnitLength));
}

void TKMChart::SetFont(const TFont& font) {
  captionLabel_.SetFont(font);
  // The caption's height depends on the font, so the layout is renewed too. Of the axes, just x
  // and the first y axis take the font over.
  UpdateCaption();
  SetAxisScaleFont(kXAxis, font);
  SetAxisScaleFont(1, font);
}

void TKMChart::SetBckGndColor(TColor color) {
  chart_.SetColor(color);
  TKMElement::SetBckGndColor(color);
}

void TKMChart::SetCurveBackColor(TColor color) {
  chart_.SetPlotColor(color);
  NotifyElementChanged();
}

void TKMChart::SetCurveQty(int count) {
  curveQty_ = Clamp(count, 1, kMaxCurves);
  for (int curve = 1; curve <= kMaxCurves; ++curve) {
    // A curve that is switched off keeps its points but gets no new ones, so it shows a gap if it
    // is switched on again before a clear.
    chart_.EditSeries(curve).active = curve <= curveQty_;
  }
}

void TKMChart::SetCurveStrength(int curve, int strength) {
  Change(chart_.EditSeries(curve).lineWidth, Clamp(strength, 1, TLineSeries::kMaxLineWidth));
}

void TKMChart::SetCurveAxis(int curve, int axis) {
  // An axis that is not in use is replaced by the first, not by the nearest: with two axes, 3
  // becomes 1.
  Change(chart_.EditSeries(curve).axis, axis >= 1 && axis <= axisQty_ ? axis : 1);
}

void TKMChart::SetAxisQty(int count) {
  axisQty_ = Clamp(count, 1, kMaxYAxes);
  for (int axis = 1; axis <= kMaxYAxes; ++axis) chart_.EditAxis(axis).visible = axis <= axisQty_;
  for (int curve = 1; curve <= kMaxCurves; ++curve) {
    // No curve may stay on an axis that is now hidden. Raising the number again does not bring the
    // curve back to its former axis.
    if (GetCurveAxis(curve) > axisQty_) chart_.EditSeries(curve).axis = 1;
  }
  NotifyElementChanged();
}

void TKMChart::SetAxisTitle(int axis, const std::string& title) {
  Change(chart_.EditAxis(axis).title, title);
}

void TKMChart::SetAxisLeft(int axis, bool left) {
  Change(chart_.EditAxis(axis).side, left ? TAxisSide::Left : TAxisSide::Right);
}

void TKMChart::SetAxisMin(int axis, double min) {
  // On false neither the chart nor the observers are told.
  if (!scales_.at(axis).range.SetMin(min)) return;
  RangeChanged(axis);
  NotifyElementChanged();
}

void TKMChart::SetAxisMax(int axis, double max) {
  if (!scales_.at(axis).range.SetMax(max)) return;
  RangeChanged(axis);
  NotifyElementChanged();
}

void TKMChart::SetAxisSpacing(int axis, int spacing) {
  // At least 1, since the mark source divides the default range by this count. For a y axis that
  // is not in use the call has no effect.
  if (axis <= axisQty_) Change(MarkSource(axis).IntervalCount, std::max(spacing, 1));
}

void TKMChart::SetAxisDecimal(int axis, int decimals) {
  Change(scales_.at(axis).decimals, Clamp(decimals, 0, kMaxDecimals));
}

void TKMChart::SetAxisScaleFont(int axis, const TFont& font) {
  Change(chart_.EditAxis(axis).labelFont, font);
}

void TKMChart::SetAxisTitleFont(int axis, const TFont& font) {
  Change(chart_.EditAxis(axis).titleFont, font);
}

void TKMChart::ShowDivided(int axis, TChartRange range) {
  // With both ranges equal, the marks divide the axis exactly: 0 to 20 in 5 intervals gives a step
  // of 4. A later zoom changes the axis range alone and is measured against DefaultExtent.
  chart_.EditAxis(axis).range = MarkSource(axis).DefaultExtent = range;
}

std::string TKMChart::GetMarkText(int axis, double value, double zoomFactor) const {
  // A finer step needs more decimals to tell its marks apart. A coarser one would give a negative
  // number, so the decimals that were set are the least.
  const int moreDecimals = std::max(DecimalMagnitude(zoomFactor), 0);
  return FormatDecimals(FloatToStrSettings(value), GetAxisDecimal(axis) + moreDecimals,
                        GetAxisFixDecimal(axis));
}

void TKMChart::UpdateCaption() {
  std::string caption = showName_ ? GetDenom() : "";
  if (showUnit_ && !unit_.empty()) caption += " in " + unit_;
  captionLabel_.SetCaption(caption);
  captionLabel_.setVisible(showName_ || showUnit_);
  // Comes last, as the caption takes room from the plot only while name or unit is shown.
  PanelResize();
}

void TKMChart::PanelResize() {
  const int frame = GetFrameWidth();
  const int captionHeight = showName_ || showUnit_ ? GetTextHeight(GetFont()) : 0;
  const QRect inside = Inside();
  captionLabel_.setGeometry(frame + 6, frame + 3, std::max(inside.width() - 6, 0), captionHeight);
  // With a text height of 16 the plot starts 21 below the inner top edge.
  const QRect area = captionHeight > 0 ? inside.adjusted(0, captionHeight + 5, 0, -1) : inside;
  // An element lower than its caption would give a negative height, which is raised to 0 here.
  chart_.setGeometry({area.topLeft(), area.size().expandedTo({0, 0})});
}
