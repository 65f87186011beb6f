// A fader drawn from pictures. Its handle follows the pointer in steps, and letting go of it sends
// the value of the scale at that place.
#pragma once

#include "elements/controls/uKMSkinned.h"

class TKMBmpSlider final : public TKMSkinned<TKMControl> {
 public:
  enum { kBar = TSkin::kMain, kHandle, kBarMarked, kHandleMarked };

  static const TElementKind& Kind();

  TKMBmpSlider();

  int GetIsVert() const { return isVert_ ? 1 : 0; }
  void SetIsVert(int isVert);
  // In pixels. Both move their end of the travel in the direction of the maximum.
  int GetEndOffset1() const { return endOffset1_; }
  void SetEndOffset1(int offset) { SetOffset(endOffset1_, offset); }
  int GetEndOffset2() const { return endOffset2_; }
  void SetEndOffset2(int offset) { SetOffset(endOffset2_, offset); }
  // Moves the handle across the travel.
  int GetAxialOffset() const { return axialOffset_; }
  void SetAxialOffset(int offset) { SetOffset(axialOffset_, offset); }
  int GetSlideSteps() const { return slideSteps_; }
  void SetSlideSteps(int steps) { slideSteps_ = std::max(steps, 1); }
  double GetMinScale() const { return minScale_; }
  void SetMinScale(double value) { minScale_ = value; }
  double GetMaxScale() const { return maxScale_; }
  void SetMaxScale(double value) { maxScale_ = value; }
  int GetDecimal() const { return decimal_; }
  void SetDecimal(int decimal);
  bool GetFixedDecimal() const { return fixedDecimal_; }
  void SetFixedDecimal(bool fixed) { fixedDecimal_ = fixed; }

 private:
  // Where the handle's centre is at the minimum, and how far from there it is at the maximum.
  struct TTravel {
    int origin;
    int length;
  };

  void Paint(TCanvas& canvas) override;
  void SetOffset(int& field, int offset);

  TTravel CalcTravel() const;
  QPoint HandleCorner() const;
  double StepToValue(int step) const;
  // Moves the handle for the pointer, and gives the value that it then stands for.
  double DragTo(QPoint pointer);
  void SendValue(double value);

  bool isVert_ = true;
  int endOffset1_ = 0;
  int endOffset2_ = 0;
  int axialOffset_ = 0;
  int slideSteps_ = 20;
  double minScale_ = 0;
  double maxScale_ = 100;
  int decimal_ = kMaxDecimals;
  bool fixedDecimal_ = false;

  double position_ = 0;  // 0 at the minimum, 1 at the maximum
  bool dragging_ = false;
};
