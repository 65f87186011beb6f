// Runs of rows that the pages of several displays share, for Page::With.
#pragma once

#include "editor/pages/uPage.h"
#include "elements/displays/uKMGauge.h"
#include "elements/displays/uKMIndicator.h"

inline constexpr auto kIndicatorCaptionRows = [](auto& page) {
  using T = TKMIndicator;
  page.Name(&T::GetShowDenom, &T::SetShowDenom)
      .Input(&T::GetSource, &T::SetSource, &T::GetShowSource, &T::SetShowSource);
};

inline constexpr auto kGaugeInputRow = [](auto& page) {
  using T = TKMGauge;
  page.Input(&T::GetSource, &T::SetSource, &T::GetShowSource, &T::SetShowSource)
      .ShownIf(&T::HasInput);
};

inline constexpr auto kGaugeUnitAndModeRows = [](auto& page) {
  using T = TKMGauge;
  page.Text(kUnitCaption, &T::GetUnit, &T::SetUnit, &T::GetShowUnit, &T::SetShowUnit)
      .Line()
      .Choice(kModeCaption, {kInCaption, kOutCaption, kInOutCaption}, &T::GetMode, &T::SetMode)
      .Choice(kOrientationCaption, {kHorizontalCaption, kVerticalCaption}, &T::GetOrientation,
              &T::SetOrientation);
};
