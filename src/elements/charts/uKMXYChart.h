// Plots up to ten formulas against a common x. Each x that arrives adds a point to every curve.
#pragma once

#include "elements/charts/uKMChart.h"

class TKMXYChart final : public TKMChart {
 public:
  static const TElementKind& Kind();

  TKMXYChart();

  void SetValue(double x) override;
  void Update() override;
  TCompileState CompileState() const override;

  bool GetLineVisible() const { return Chart().Series(1).lineVisible; }
  void SetLineVisible(bool visible);

 private:
  void ResetChart() override { AppendRows(); }
  void RangeChanged(int axis) override;
};
