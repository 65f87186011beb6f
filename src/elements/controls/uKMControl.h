// What the elements that the user operates have in common: a font, and a caption that may show the
// name and the output. GUI thread only.
#pragma once

#include "elements/uKMElementBasis.h"

class TKMControl : public TKMAnimElement {
 public:
  bool GetShowDenom() const { return showDenom_; }
  void SetShowDenom(bool show) { SetCaptionPart(showDenom_, show); }
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetCaptionPart(showSource_, show); }
  const TFont& GetFont() const { return font_; }
  void SetFont(const TFont& font);

 protected:
  using TKMAnimElement::TKMAnimElement;

  static constexpr TColor kDarkFill = 0x707070;

  static constexpr auto kOutputKeys = [](auto& section) {
    using T = TKMControl;
    section.Text("source", &T::GetSource, &T::SetSource)
        .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
        .Flag("showSource", &T::GetShowSource, &T::SetShowSource);
  };
  // They end the section of a kind whose background is not the user's to choose.
  static constexpr auto kLookKeys = [](auto& section) {
    using T = TKMControl;
    section.Font("font", &T::GetFont, &T::SetFont)
        .With(kFrameKeys)
        .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim);
  };

  // Hands the font to the children that show text.
  virtual void FontChanged() = 0;

  // "Pump >> #5", or as much of it as is to be shown.
  std::string OutputCaption() const;

 private:
  TFont font_;
  bool showDenom_ = false;
  bool showSource_ = false;
};
