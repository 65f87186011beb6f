// Sends the text that the user types, as it stands.
#pragma once

#include "elements/controls/uKMEntry.h"

class TKMStringSend final : public TKMEntry {
 public:
  static const TElementKind& Kind();

  TKMStringSend();

  TColor GetEditBackColor() const { return editBackColor_; }
  void SetEditBackColor(TColor color);

 private:
  void UpdateCaption() override;
  void FontChanged() override;
  void PanelResize() override;
  void Paint(TCanvas& canvas) override;
  void Send() override { SendString(GetEditText()); }

  TColor editBackColor_ = kWhite;
};
