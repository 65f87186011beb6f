// What a push button sends, and when: the part that the plain and the bitmap button share. The
// bitmap switch has modes of its own, but the same free text and free number.
#pragma once

#include "elements/controls/uKMControl.h"

// `Mode` has the values Standard, FreeText and FreeNumber.
template <class Mode>
class TKMWithMode : public TKMControl {
 public:
  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  bool SendsFreeText() const { return mode_ == Mode::FreeText; }
  const std::string& GetFreeText() const { return freeText_; }
  void SetFreeText(const std::string& text) { freeText_ = text; }
  bool SendsFreeNumber() const { return mode_ == Mode::FreeNumber; }
  double GetFreeNumber() const { return freeNumber_; }
  void SetFreeNumber(double number) { freeNumber_ = number; }

 protected:
  using TKMControl::TKMControl;

  static constexpr auto kFreeValueKeys = [](auto& section) {
    using T = TKMWithMode;
    section.Text("freeText", &T::GetFreeText, &T::SetFreeText)
        .SavedIf(&T::SendsFreeText)
        .Real("freeNumber", &T::GetFreeNumber, &T::SetFreeNumber)
        .SavedIf(&T::SendsFreeNumber);
  };

 private:
  Mode mode_ = Mode::Standard;
  std::string freeText_;
  double freeNumber_ = 0;
};

enum class TButtonMode {
  Standard,      // 1 on a click
  DoubleNotify,  // 1 on pressing, 0 on releasing
  FreeText,      // its text on a click
  FreeNumber,    // its number on a click
};

class TKMButtonBase : public TKMWithMode<TButtonMode> {
 protected:
  using TKMWithMode::TKMWithMode;

  static constexpr auto kModeKeys = [](auto& section) {
    section
        .Choice("mode", {"standard", "doubleNotify", "freeText", "freeNumber"},
                &TKMWithMode::GetMode, &TKMWithMode::SetMode)
        .With(kFreeValueKeys);
  };

  void ButtonClick();
  void ButtonMouseDown();
  void ButtonMouseUp();
};
