// A lamp whose colour the value of a formula chooses by its number.
#pragma once

#include <array>

#include "elements/displays/uKMIndicator.h"

class TKMLED final : public TKMLamp {
 public:
  static constexpr int kMaxColors = 10;

  static const TElementKind& Kind();

  TKMLED();

  void Update() override;

  int GetColorQty() const { return colorQty_; }
  void SetColorQty(int count);
  TColor GetOffColor() const { return GetColor(0); }
  void SetOffColor(TColor color) { SetColor(0, color); }
  // The light colours count from 1.
  TColor GetColor(int index) const { return colors_.at(index); }
  void SetColor(int index, TColor color);

 private:
  int colorQty_ = 1;
  std::array<TColor, 1 + kMaxColors> colors_ = {0x001122, 0x07F113, 0x0000FF, 0x00FFFF,
                                                0x0080FF, 0xFF5513, 0x8000FF, 0xFFFF00,
                                                0x008080, 0x008000, 0xF5F5F5};
};
