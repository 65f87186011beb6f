// The bar of the bar graph: its lit and unlit steps, and the glow around them. GUI thread only.
#pragma once

#include <QPoint>

#include "elements/displays/uGaugeCanvas.h"

struct TBargraph {
  // The settings as they are painted: held to what a bar can have.
  int Steps() const;
  QPoint Clearance() const;

  void Paint(TGaugeCanvas& canvas) const;

  double position = 0.5;  // the lit share, in 0..1
  int stepCount = 10;
  int stepClearance = 2;
  int clearanceX = 5;
  int clearanceY = 5;
  TColor backgroundColor = 0x707070;
  TColor lightColor = 0x0080FF;
  TColor darkColor = 0xE9E9E9;
  bool effectA = true;   // the lit steps glow
  bool effectB = false;  // the unlit steps glow
};
