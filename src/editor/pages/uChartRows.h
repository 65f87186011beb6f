// The rows and sub-listings that the pages of the time chart and the XY chart share.
#pragma once

#include "editor/pages/uPage.h"
#include "elements/charts/uKMChart.h"

// Each of the two charts has texts of its own for them.
struct TChartTexts {
  TText curveQty;
  TText xRange;
  TText yRange;
  TText spacing;
  TText spacingX;
  TText spacingY;
  TText curveBackColor;

  TText curveSettings;
  TText curveColor;
  TText curveStrength;
  TText curveAxis;

  TText axisSettings;
  TText xAxisSettings;
  TText axisQty;
  TText yAxisSettings;
  TText axisTitle;
  TText side;
  TText leftSide;
  TText decimals;
  TText fixedDecimals;
  TText axisColor;
  TText scaleFont;
  TText titleFont;
};

// The sub-listings. `yAxisCaption` is that of the rows that lead to the Y axes.
Page<TKMChart> CurvePage(const TChartTexts& texts);
TEditorPage AxesPage(const TChartTexts& texts, TCaption yAxisCaption);
TEditorPage ControlPage(TCaption title, int height, const TText& description);

// The rest is for Page::With.

// From the number of curves down to the size.
inline auto CurveRows(const TChartTexts& texts, TCaption inputCaption, TEditorPage curvePage) {
  return [=, &texts](auto& page) {
    using T = TKMChart;
    page.Integer(texts.curveQty, &T::GetCurveQty, &T::SetCurveQty)
        .Family({1, T::kMaxCurves}, &T::GetCurveQty,
                [&](auto& each) {
                  each.Curve(inputCaption, &T::GetCurveSource, &T::SetCurveSource,
                             &T::GetCurveColor, &T::SetCurveColor, curvePage);
                })
        .Line()
        .Text(kUnitCaption, &T::GetUnit, &T::SetUnit, &T::GetShowUnit, &T::SetShowUnit)
        .Line()
        .Position("x =", "y =")
        .Size();
  };
}

inline auto AxisRangeRow(TCaption caption) {
  return [=](auto& page) {
    using T = TKMChart;
    page.Range(caption, &T::GetAxisMin, &T::SetAxisMin, &T::GetAxisMax, &T::SetAxisMax);
  };
}

// The ranges and spacings of the horizontal axis and the first Y axis.
inline auto ScaleRows(const TChartTexts& texts) {
  return [&texts](auto& page) {
    using T = TKMChart;
    const auto get = [](int axis) {
      return [=](const T& chart) { return chart.GetAxisSpacing(axis); };
    };
    const auto set = [](int axis) {
      return [=](T& chart, int n) { chart.SetAxisSpacing(axis, n); };
    };
    page.With(AxisRangeRow(texts.xRange)).Indexed(T::kXAxis);
    page.With(AxisRangeRow(texts.yRange)).Indexed(1);
    page.Line().IntegerPair(texts.spacing, texts.spacingX, get(T::kXAxis), set(T::kXAxis),
                            texts.spacingY, get(1), set(1));
  };
}

inline auto ChartLooksRows(const TChartTexts& texts) {
  return [&texts](auto& page) {
    page.Font()
        .Colour(texts.curveBackColor, &TKMChart::GetCurveBackColor, &TKMChart::SetCurveBackColor)
        .Background()
        .Frame();
  };
}
