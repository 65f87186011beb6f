// Shows the value of a formula as a row of LEDs, one for each bit. It follows every value at once,
// without waiting for the refresh.
#pragma once

#include "elements/displays/uKMIndicator.h"

class TGaugeCanvas;

// The row, with bit 0 at its right end.
struct TLEDBar {
  void Paint(TGaugeCanvas& canvas, TColor separatorColor) const;

  TColor onColor = 0x11BCEE;
  TColor offColor = 0x064B5F;
  int bits = 8;
  std::uint32_t value = 0;
};

class TKMMultiLED final : public TKMIndicator {
 public:
  static const TElementKind& Kind();

  TKMMultiLED();

  void SetValue(double value) override;

  bool GetShowValue() const { return showValue_; }
  void SetShowValue(bool show) { SetCaptionPart(showValue_, show); }
  int GetBits() const { return row_.bits; }
  void SetBits(int bits);
  TColor GetLedColor() const { return row_.onColor; }
  // The off colour follows.
  void SetLedColor(TColor color);
  TColor GetLedOffColor() const { return row_.offColor; }
  void SetLedOffColor(TColor color);
  void SetFont(const TFont& font) override;

 private:
  void Trigger(bool) override;
  void UpdateCaption() override;
  void PanelResize() override;
  void Paint(TCanvas& canvas) override;

  void ShowNumber(std::int64_t number);
  // Makes room for the caption line when it comes, and gives it back when it goes.
  void AdjustHeight();
  QRect RowBounds() const;

  TLEDBar row_;
  TLabel valueLabel_{this, Qt::AlignRight};
  bool showValue_ = false;
  bool hasCaptionLine_ = false;
};
