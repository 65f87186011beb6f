// A bar of equal steps that is lit up to the value of the input, or to where the user drags it.
#pragma once

#include "elements/displays/uKMGauge.h"
#include "elements/displays/uStepBar.h"
#include "platform/uLabel.h"

// The bar graph keeps its colours, step settings and lit position together in bar_, which
// PaintGauge draws as it stands. Mouse handling, the range and the output come from TKMGauge,
// which calls back through Track for the steps and DragTo for the position. A setter picks its
// helper by what it affects: SetLook for appearance, SetCaptionPart for the clearances, and
// SetLayoutPart for the marks, whose labels need room and so go through ChangeLayout.
class TKMBargraph final : public TKMGauge {
 public:
  static const TElementKind& Kind();

  TKMBargraph();

  void SetValue(double value) override;
  void Update() override;

  bool GetShowMarks() const { return showMarks_; }
  void SetShowMarks(bool show) { SetLayoutPart(showMarks_, show); }
  int GetStepQty() const { return bar_.stepCount; }
  void SetStepQty(int count) { SetLook(bar_.stepCount, count); }
  int GetStepClearance() const { return bar_.stepClearance; }
  void SetStepClearance(int clearance) { SetLook(bar_.stepClearance, clearance); }
  int GetClearanceX() const { return bar_.clearanceX; }
  void SetClearanceX(int clearance) { SetCaptionPart(bar_.clearanceX, clearance); }
  int GetClearanceY() const { return bar_.clearanceY; }
  void SetClearanceY(int clearance) { SetCaptionPart(bar_.clearanceY, clearance); }
  bool GetEffectA() const { return bar_.effectA; }
  void SetEffectA(bool glows) { SetLook(bar_.effectA, glows); }
  bool GetEffectB() const { return bar_.effectB; }
  void SetEffectB(bool glows) { SetLook(bar_.effectB, glows); }
  TColor GetScaleBckGndColor() const { return bar_.backgroundColor; }
  void SetScaleBckGndColor(TColor color) { SetLook(bar_.backgroundColor, color); }
  TColor GetLightColor() const { return bar_.lightColor; }
  void SetLightColor(TColor color) { SetLook(bar_.lightColor, color); }
  TColor GetDarkColor() const { return bar_.darkColor; }
  void SetDarkColor(TColor color) { SetLook(bar_.darkColor, color); }

 private:
  void UpdateCaption() override;
  void PanelResize() override;
  TTrack Track() const override;
  void PaintGauge(TGaugeCanvas& canvas) const override { bar_.Paint(canvas); }
  void DragTo(double ratio) override { SetPosition(bar_.position, ratio); }
  // Names the element's own binding instead of the output's, so a dragged value replaces the one
  // that the input stored. It is also the value that the bar falls back to when the pointer leaves
  // it sideways.
  TBinding& Chosen() override { return *this; }
  void ChangeLayout(const std::function<void()>& change) override;

  int CaptionHeight() const;
  // What the range labels take: a width beside a vertical bar, a height below a horizontal one.
  QSize MarksSize() const;
  void PlaceMarks();

  TBargraph bar_;
  TLabel captionLabel_{this};
  TLabel minimumLabel_{this};
  TLabel maximumLabel_{this};
  bool showMarks_ = false;
};
