// Shows the value of a formula as a number, with a caption at its left and a unit behind it.
#pragma once

#include "elements/uKMElementBasis.h"
#include "platform/uLabel.h"

// Combines two labels with flags for what is written around the number. The inline flag setters go
// through SetCaptionPart, which stores the flag, calls UpdateCaption and then requests a repaint.
// The base calls the same UpdateCaption after a new name or source and once on placing, and
// PanelResize after a new size or frame width.
class TKMNumericDisp final : public TKMElement {
 public:
  static const TElementKind& Kind();

  TKMNumericDisp();

  void Update() override;

  const std::string& GetUnit() const { return unit_; }
  void SetUnit(const std::string& unit);
  bool GetShowName() const { return showName_; }
  void SetShowName(bool show) { SetCaptionPart(showName_, show); }
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetCaptionPart(showSource_, show); }
  bool GetShowUnit() const { return showUnit_; }
  void SetShowUnit(bool show) { SetCaptionPart(showUnit_, show); }
  int GetDecimal() const { return decimal_; }
  void SetDecimal(int decimal);
  bool GetFixedDecimal() const { return fixedDecimal_; }
  void SetFixedDecimal(bool fixed) { SetCaptionPart(fixedDecimal_, fixed); }
  // Read back from the value label; the element has no font field of its own.
  const TFont& GetFont() const { return valueLabel_.GetFont(); }
  void SetFont(const TFont& font);

 private:
  void UpdateCaption() override;
  void PanelResize() override;

  TLabel captionLabel_{this};
  TLabel valueLabel_{this, Qt::AlignRight};
  std::string unit_;
  bool showName_ = false;
  bool showSource_ = false;
  bool showUnit_ = false;
  int decimal_ = 2;
  bool fixedDecimal_ = false;
};
