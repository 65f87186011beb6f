// Plots up to ten formulas against time. While the system is connected, a thread of its own samples
// them at a fixed period; the time window moves on by whole widths.
#pragma once

#include "common/uThreadedTimer.h"
#include "elements/charts/uKMChart.h"
#include "platform/chart/uDateTimeIntervalChartSource.h"

class TKMTimeChart final : public TKMChart {
 public:
  static const TElementKind& Kind();

  TKMTimeChart();

  void Update() override;
  void StreamStart() override;
  void StreamStop() override { sampler_.SetEnabled(false); }

  double GetDutyCycle() const { return period_; }
  void SetDutyCycle(double seconds);
  bool GetUseTimeDate() const { return useTimeDate_; }
  void SetUseTimeDate(bool use);
  void SetAxisSpacing(int axis, int spacing) override;

 private:
  void ResetChart() override;
  void RangeChanged(int axis) override;

  void SampleTimerTick();
  void RestartTime();
  void MoveWindow(double elapsed);
  void ShowRange(TChartRange window);

  double period_ = 0.2;
  bool useTimeDate_ = false;
  TDateTimeIntervalChartSource dateTimeMarks_;

  // In seconds. The start time counts from 1970, the window from the start time.
  double startTime_ = 0;
  TChartRange window_ = AxisRange(kXAxis);
  double pendingShift_ = 0;  // the moves of the window that a zoom holds back

  // The last member: its thread ends before anything that it uses is destroyed.
  TThreadedTimer sampler_{[this](std::int64_t) { SampleTimerTick(); }};
};
