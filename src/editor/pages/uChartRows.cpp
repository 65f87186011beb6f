#include "editor/pages/uChartRows.h"

namespace {

using T = TKMChart;

TEditorPage AxisPage(const TChartTexts& texts, bool vertical) {
  Page<T> page;
  page.Title(vertical ? texts.yAxisSettings + " {}" : texts.xAxisSettings)
      .Line()
      .Text(texts.axisTitle, &T::GetAxisTitle, &T::SetAxisTitle, &T::GetAxisShowTitle,
            &T::SetAxisShowTitle)
      .Line();
  if (vertical) page.Flag(texts.side, texts.leftSide, &T::GetAxisLeft, &T::SetAxisLeft);
  return page.With(AxisRangeRow(vertical ? texts.yRange : texts.xRange))
      .Integer(texts.spacing, &T::GetAxisSpacing, &T::SetAxisSpacing)
      .Line()
      .Integer(texts.decimals, &T::GetAxisDecimal, &T::SetAxisDecimal)
      .Flag(texts.fixedDecimals, "", &T::GetAxisFixDecimal, &T::SetAxisFixDecimal)
      .Line()
      .Colour(texts.axisColor, &T::GetAxisColor, &T::SetAxisColor)
      .Font(texts.scaleFont, &T::GetAxisScaleFont, &T::SetAxisScaleFont)
      .Font(texts.titleFont, &T::GetAxisTitleFont, &T::SetAxisTitleFont)
      .Line();
}

}  // namespace

Page<T> CurvePage(const TChartTexts& texts) {
  return Page<T>()
      .Title(texts.curveSettings + " {}")
      .Line()
      .Input(&T::GetCurveSource, &T::SetCurveSource)
      .Colour(texts.curveColor, &T::GetCurveColor, &T::SetCurveColor)
      .Integer(texts.curveStrength, &T::GetCurveStrength, &T::SetCurveStrength)
      .Line()
      .Integer(texts.curveAxis, &T::GetCurveAxis, &T::SetCurveAxis)
      .Line();
}

TEditorPage AxesPage(const TChartTexts& texts, TCaption yAxisCaption) {
  return Page<T>()
      .Title(texts.axisSettings)
      .Line()
      .SubListing(texts.xAxisSettings, AxisPage(texts, false))
      .Indexed(T::kXAxis)
      .Line()
      .Integer(texts.axisQty, &T::GetAxisQty, &T::SetAxisQty)
      .Family({1, T::kMaxYAxes}, &T::GetAxisQty,
              [&](auto& each) { each.SubListing(yAxisCaption, AxisPage(texts, true)); })
      .Line();
}

TEditorPage ControlPage(TCaption title, int height, const TText& description) {
  return Page<T>()
      .Title(title)
      .Line()
      .Input(&T::GetControlSource, &T::SetControlSource)
      .Line()
      .Description(height, description);
}
