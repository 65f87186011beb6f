// What the time chart and the XY chart have in common: the caption, the curves and axes with their
// settings, the way of the samples to the screen, and the commands of the control channel.
//
// Curves count from 1. Axis 0 (kXAxis) is the horizontal one, and the Y axes count from 1.
#pragma once

#include <array>
#include <deque>

#include "channels/uBuffer.h"
#include "elements/charts/uFixedIntervalChartSource.h"
#include "elements/charts/uScaleRange.h"
#include "elements/uKMElementBasis.h"
#include "platform/chart/uChart.h"
#include "platform/uLabel.h"

class TKMChart : public TKMElement {
 public:
  static constexpr int kMaxCurves = 10;
  static constexpr int kMaxYAxes = 6;
  static constexpr int kXAxis = TChart::kXAxis;

  const TChart& Chart() const { return chart_; }

  void ApplyInitialValue() final;
  TCompileState CompileState() const override;

  const std::string& GetUnit() const { return unit_; }
  void SetUnit(const std::string& unit);
  bool GetShowName() const { return showName_; }
  void SetShowName(bool show) { SetCaptionPart(showName_, show); }
  bool GetShowUnit() const { return showUnit_; }
  void SetShowUnit(bool show) { SetCaptionPart(showUnit_, show); }
  const std::string& GetControlSource() const { return controlInput_.GetSource(); }
  void SetControlSource(const std::string& source) { controlInput_.SetSource(source); }
  // Setting it also sets the label fonts of the horizontal axis and the first Y axis.
  const TFont& GetFont() const { return captionLabel_.GetFont(); }
  void SetFont(const TFont& font);
  void SetBckGndColor(TColor color) final;
  TColor GetCurveBackColor() const { return chart_.GetPlotColor(); }
  void SetCurveBackColor(TColor color);

  int GetCurveQty() const { return curveQty_; }
  void SetCurveQty(int count);
  const std::string& GetCurveSource(int curve) const { return CurveInput(curve).GetSource(); }
  void SetCurveSource(int curve, const std::string& source) { CurveInput(curve).SetSource(source); }
  TColor GetCurveColor(int curve) const { return chart_.Series(curve).color; }
  void SetCurveColor(int curve, TColor color) { Change(chart_.EditSeries(curve).color, color); }
  int GetCurveStrength(int curve) const { return chart_.Series(curve).lineWidth; }
  void SetCurveStrength(int curve, int strength);
  int GetCurveAxis(int curve) const { return chart_.Series(curve).axis; }
  void SetCurveAxis(int curve, int axis);

  int GetAxisQty() const { return axisQty_; }
  void SetAxisQty(int count);
  const std::string& GetAxisTitle(int axis) const { return chart_.Axis(axis).title; }
  void SetAxisTitle(int axis, const std::string& title);
  bool GetAxisShowTitle(int axis) const { return chart_.Axis(axis).titleVisible; }
  void SetAxisShowTitle(int axis, bool show) { Change(chart_.EditAxis(axis).titleVisible, show); }
  bool GetAxisLeft(int axis) const { return chart_.Axis(axis).side == TAxisSide::Left; }
  void SetAxisLeft(int axis, bool left);
  double GetAxisMin(int axis) const { return AxisRange(axis).min; }
  void SetAxisMin(int axis, double min);
  double GetAxisMax(int axis) const { return AxisRange(axis).max; }
  void SetAxisMax(int axis, double max);
  int GetAxisSpacing(int axis) const { return scales_.at(axis).marks.IntervalCount; }
  virtual void SetAxisSpacing(int axis, int spacing);
  int GetAxisDecimal(int axis) const { return scales_.at(axis).decimals; }
  void SetAxisDecimal(int axis, int decimals);
  bool GetAxisFixDecimal(int axis) const { return scales_.at(axis).fixedDecimals; }
  void SetAxisFixDecimal(int axis, bool fixed) { Change(scales_.at(axis).fixedDecimals, fixed); }
  TColor GetAxisColor(int axis) const { return chart_.Axis(axis).color; }
  void SetAxisColor(int axis, TColor color) { Change(chart_.EditAxis(axis).color, color); }
  const TFont& GetAxisScaleFont(int axis) const { return chart_.Axis(axis).labelFont; }
  void SetAxisScaleFont(int axis, const TFont& font);
  const TFont& GetAxisTitleFont(int axis) const { return chart_.Axis(axis).titleFont; }
  void SetAxisTitleFont(int axis, const TFont& font);

 protected:
  // One point for each curve.
  struct TRow {
    double x;
    double elapsed;  // the time chart's seconds since its start
    std::array<double, kMaxCurves> y;
  };

  TKMChart(const TElementKind& kind, std::size_t rowCapacity);

  // The runs of keys that both sections have, in their order.
  static auto CurveKeys(std::string_view sourceKey) {
    return [sourceKey](auto& section) {
      using T = TKMChart;
      const auto curves = [&](auto keys) {
        section.Family({1, kMaxCurves}, &T::GetCurveQty, keys);
      };
      section.Integer("curveQty", &T::GetCurveQty, &T::SetCurveQty);
      curves([&](auto& each) { each.Text(sourceKey, &T::GetCurveSource, &T::SetCurveSource); });
      curves([](auto& each) { each.Colour("curve{}Color", &T::GetCurveColor, &T::SetCurveColor); });
      curves([](auto& each) {
        each.Integer("curve{}Strength", &T::GetCurveStrength, &T::SetCurveStrength);
      });
      section.Text("unit", &T::GetUnit, &T::SetUnit)
          .With(kBoundsKeys)
          .Flag("showName", &T::GetShowName, &T::SetShowName)
          .Flag("showUnit", &T::GetShowUnit, &T::SetShowUnit);
    };
  }
  static constexpr auto kControlAndLooksKeys = [](auto& section) {
    using T = TKMChart;
    section.Text("controlSource", &T::GetControlSource, &T::SetControlSource)
        .Font("font", &T::GetFont, &T::SetFont)
        .Colour("bckGndColor", &T::GetBckGndColor, &T::SetBckGndColor)
        .Colour("curveBackColor", &T::GetCurveBackColor, &T::SetCurveBackColor)
        .With(kFrameKeys);
  };
  static auto XScaleKeys(std::string_view minKey, std::string_view maxKey) {
    return [minKey, maxKey](auto& section) {
      using T = TKMChart;
      section.Family({kXAxis, kXAxis}, [&](auto& axis) {
        axis.Text("xAxisTitle", &T::GetAxisTitle, &T::SetAxisTitle)
            .Flag("showXAchsLabel", &T::GetAxisShowTitle, &T::SetAxisShowTitle)
            .Real(minKey, &T::GetAxisMin, &T::SetAxisMin)
            .Real(maxKey, &T::GetAxisMax, &T::SetAxisMax)
            .Integer("spacingX", &T::GetAxisSpacing, &T::SetAxisSpacing)
            .Integer("axisXDecimal", &T::GetAxisDecimal, &T::SetAxisDecimal)
            .Flag("axisXFixDecimal", &T::GetAxisFixDecimal, &T::SetAxisFixDecimal);
      });
    };
  }
  static constexpr auto kAxisKeys = [](auto& section) {
    using T = TKMChart;
    section.Family({kXAxis, kXAxis}, [](auto& axis) {
      axis.Colour("xAxisColor", &T::GetAxisColor, &T::SetAxisColor)
          .Font("xAxisLabelFont", &T::GetAxisScaleFont, &T::SetAxisScaleFont)
          .Font("xAxisTitleFont", &T::GetAxisTitleFont, &T::SetAxisTitleFont);
    });
    section.Integer("axisQty", &T::GetAxisQty, &T::SetAxisQty);
    section.Family({1, kMaxYAxes}, &T::GetAxisQty, [](auto& each) {
      each.Text("axis{}Titel", &T::GetAxisTitle, &T::SetAxisTitle)
          .Flag("axis{}ShowLabel", &T::GetAxisShowTitle, &T::SetAxisShowTitle)
          .Flag("axis{}Left", &T::GetAxisLeft, &T::SetAxisLeft)
          .Real("axis{}YMin", &T::GetAxisMin, &T::SetAxisMin)
          .Real("axis{}YMax", &T::GetAxisMax, &T::SetAxisMax)
          .Integer("axis{}YSpacing", &T::GetAxisSpacing, &T::SetAxisSpacing)
          .Integer("axis{}Decimal", &T::GetAxisDecimal, &T::SetAxisDecimal)
          .Flag("axis{}FixDecimal", &T::GetAxisFixDecimal, &T::SetAxisFixDecimal)
          .Colour("axis{}color", &T::GetAxisColor, &T::SetAxisColor)
          .Font("axis{}ScaleFont", &T::GetAxisScaleFont, &T::SetAxisScaleFont)
          .Font("axis{}TitelFont", &T::GetAxisTitleFont, &T::SetAxisTitleFont);
    });
    section.Family({1, kMaxCurves}, &T::GetCurveQty, [](auto& each) {
      each.Integer("curve{}axis", &T::GetCurveAxis, &T::SetCurveAxis);
    });
  };

  // While constructing: gives the next curve this input, or a sub-element of its own.
  void AddCurveInput(TBinding& input) { curveInputs_.push_back(&input); }
  void AddRemainingCurveInputs();
  TBinding& CurveInput(int curve) const { return *curveInputs_.at(curve - 1); }

  // Any thread, under the channel lock: hands the curves' stored values over to the GUI thread.
  void PutRow(double x, double elapsed = 0);
  // Empties the curves if a command has asked for it, then appends the rows that have come since.
  // Gives the newest.
  std::optional<TRow> AppendRows();
  void ClearCurves();

  // Serves the "reset" command and the value reset.
  virtual void ResetChart() = 0;
  // Puts the range of an axis, which has just been set, on the screen.
  virtual void RangeChanged(int axis) = 0;

  TChartRange AxisRange(int axis) const { return scales_.at(axis).range.Get(); }
  TFixedIntervalChartSource& MarkSource(int axis) { return scales_.at(axis).marks; }
  // Shows this range, with marks that divide it evenly.
  void ShowDivided(int axis, TChartRange range);
  TChart& EditChart() { return chart_; }

  template <class T>
  void Change(T& setting, const T& value) {
    setting = value;
    chart_.update();
    NotifyElementChanged();
  }

 private:
  struct TScale {
    TScaleRange range{{0, 10}};
    TFixedIntervalChartSource marks;
    int decimals = kMaxDecimals;
    bool fixedDecimals = false;
  };

  struct TCommand {
    std::string_view word;
    void (*run)(TKMChart&, double number);
    bool emptiesCurves = false;
  };
  struct TPendingCommand {
    const TCommand* command;
    double number;
  };

  static constexpr std::size_t kCommandCapacity = 1000;

  void UpdateCaption() final;
  void PanelResize() final;
  std::string GetMarkText(int axis, double value, double zoomFactor) const;

  static const TCommand* FindCommand(std::string_view text);
  void HandleControlCommand(const std::string& text);
  void RunCommands();
  void CommandSpacing(int axis, double number);

  std::array<TScale, kMaxYAxes + 1> scales_;
  TLabel captionLabel_{this};
  TChart chart_{this, kMaxCurves, kMaxYAxes};
  std::string unit_;
  bool showName_ = false;
  bool showUnit_ = false;
  int curveQty_ = 1;
  int axisQty_ = 1;

  TFixedBuffer<TRow> rows_;
  // Guarded by the channel lock: the curves are to be emptied before the rows that wait are added.
  bool emptyFirst_ = false;
  TFixedBuffer<TPendingCommand> commands_{kCommandCapacity, TLoss::Receive};
  TPostedCall commandCall_{[this] { RunCommands(); }};

  TPtrList<TBinding> curveInputs_;
  std::deque<TAttachedKMElement> attachedInputs_;
  TAttachedKMElement controlInput_{*this, TBindingMode::NumberOrText};
};
