// A switch with two positions, drawn from pictures. Each click flips it and sends the position.
#pragma once

#include "elements/controls/uButtonMode.h"
#include "elements/controls/uKMSkinned.h"

enum class TBmpSwitchMode {
  Standard,    // 0 or 1
  FreeText,    // its text, with that digit appended
  FreeNumber,  // ten times its number, plus that digit
};

class TKMBmpSwitch final : public TKMSkinned<TKMWithMode<TBmpSwitchMode>> {
 public:
  enum { kOff = TSkin::kMain, kOn, kOffMarked, kOnMarked };

  static const TElementKind& Kind();

  TKMBmpSwitch();

 private:
  void Paint(TCanvas& canvas) override;
  void ImageClick();

  bool on_ = false;
};
