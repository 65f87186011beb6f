// The scale of the analog display: its divisions, its needle and its slider. GUI thread only.
#pragma once

#include "elements/displays/uGaugeCanvas.h"

struct TAnalogDisp {
  // Where the divisions lie on a scale of that length.
  static TPixelSpan Span(int length) { return {length / 8, length * 7 / 8}; }
  // The main divisions: at least one, and no more than the span has pixels.
  int Divisions(TPixelSpan span) const;

  void Paint(TGaugeCanvas& canvas, bool withNeedle, bool withSlider) const;

  int spacing = 4;
  int subspacing = 5;
  double thickness = 3;
  double subThickness = 2;
  TColor backgroundColor = kWhite;
  TColor scaleColor = kBlack;
  TColor needleColor = kRed;
  double position = 0;  // of the needle, in 0..1
  double sliderPosition = 0;
};
