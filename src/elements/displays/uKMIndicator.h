// What the LEDs and the picture share: an input, and a caption that can show its name and formula.
#pragma once

#include "elements/uKMElementBasis.h"
#include "platform/uLabel.h"

class TKMIndicator : public TKMElement {
 public:
  bool GetShowDenom() const { return showDenom_; }
  void SetShowDenom(bool show) { SetCaptionPart(showDenom_, show); }
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetCaptionPart(showSource_, show); }
  const TFont& GetFont() const { return captionLabel_.GetFont(); }
  virtual void SetFont(const TFont& font);

 protected:
  // What a value must reach to count as more than a whole number.
  static constexpr double kTolerance = 1e-6;

  TKMIndicator(const TElementKind& kind, TColor textColor, Qt::Alignment alignment = Qt::AlignLeft);

  static constexpr auto kCaptionKeys = [](auto& section) {
    using T = TKMIndicator;
    section.Text("source", &T::GetSource, &T::SetSource)
        .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
        .Flag("showSource", &T::GetShowSource, &T::SetShowSource);
  };
  static constexpr auto kFontAndFrameKeys = [](auto& section) {
    section.Font("font", &TKMIndicator::GetFont, &TKMIndicator::SetFont).With(kFrameKeys);
  };

  void UpdateCaption() override { captionLabel_.SetCaption(Caption()); }
  std::string Caption() const;
  TLabel& CaptionLabel() { return captionLabel_; }

  // The stored value rounded up and held in 0..count. NaN gives `count`.
  int SelectedIndex(int count) const;

 private:
  TLabel captionLabel_;
  bool showDenom_ = false;
  bool showSource_ = false;
};

// An indicator whose whole inside lights up, with the caption in the middle.
class TKMLamp : public TKMIndicator {
 protected:
  explicit TKMLamp(const TElementKind& kind) : TKMIndicator(kind, kGrey, Qt::AlignHCenter) {}

  void ShowLamp(TColor color);

 private:
  void PanelResize() final { CaptionLabel().setGeometry(Inside()); }
};
