// What a push button sends, and when: the part that the plain and the bitmap button share.
#pragma once

#include "elements/uKMElementBasis.h"

enum class TButtonMode {
  Standard,      // 1 on a click
  DoubleNotify,  // 1 on pressing, 0 on releasing
  FreeText,      // its text on a click
  FreeNumber,    // its number on a click
};

class TKMButtonBase : public TKMAnimElement {
 public:
  TButtonMode GetMode() const { return mode_; }
  void SetMode(TButtonMode mode) { mode_ = mode; }
  bool SendsFreeText() const { return mode_ == TButtonMode::FreeText; }
  bool SendsFreeNumber() const { return mode_ == TButtonMode::FreeNumber; }
  const std::string& GetFreeText() const { return freeText_; }
  void SetFreeText(const std::string& text) { freeText_ = text; }
  double GetFreeNumber() const { return freeNumber_; }
  void SetFreeNumber(double number) { freeNumber_ = number; }

 protected:
  using TKMAnimElement::TKMAnimElement;

  static constexpr auto kModeKeys = [](auto& section) {
    using T = TKMButtonBase;
    section
        .Choice("mode", {"standard", "doubleNotify", "freeText", "freeNumber"}, &T::GetMode,
                &T::SetMode)
        .Text("freeText", &T::GetFreeText, &T::SetFreeText)
        .SavedIf(&T::SendsFreeText)
        .Real("freeNumber", &T::GetFreeNumber, &T::SetFreeNumber)
        .SavedIf(&T::SendsFreeNumber);
  };

  void ButtonClick();
  void ButtonMouseDown();
  void ButtonMouseUp();

 private:
  TButtonMode mode_ = TButtonMode::Standard;
  std::string freeText_;
  double freeNumber_ = 0;
};
