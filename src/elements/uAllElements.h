// The operations that run over every element of every sheet. GUI thread only.
#pragma once

#include "channels/uTerminalRoles.h"
#include "common/uSingleton.h"

class TKMElement;

class TAllElements final : public TSingleton<TAllElements>, public TElementRunner {
 public:
  // Does nothing while connected.
  void CompileAndInit();

  // Sets the channels' numbers to 0, and the elements and memory functions to their initial values.
  void ResetValues();

  // The compile-state view: while disconnected, the frames tell which sources compiled.
  void ShowCompileStateAll();
  void HideCompileStateAll() override;

  // Those that are disabled or hidden in run mode.
  void SetHiddenElementsVisible(bool show);
  // For an element that hides or shows itself by its value.
  void ApplyVisibility(TKMElement& element) const;

  void StreamStartAll() override;
  void StreamStopAll() override;
  void RefreshDirtyElements() override;

 private:
  bool compileStateShown_ = false;
  bool hiddenElementsVisible_ = true;
};

inline TAllElements& AllElements() { return TAllElements::Instance(); }
