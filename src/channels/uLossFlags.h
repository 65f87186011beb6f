// Records that data or a connection was lost, until the GUI thread gets to show it.
#pragma once

#include "common/uHook.h"

enum class TLoss { Send, Receive, Connection };

class TLossDisplay {
 public:
  virtual ~TLossDisplay() = default;
  virtual void ShowLoss(TLoss, bool /*lit*/) {}
};

inline THook<TLossDisplay> LossDisplay;

// Any thread.
void SetLossFlag(TLoss loss);

// GUI thread. An indicator that has been lit stays lit until the reset.
void ShowLossFlags();
void ResetLossFlags();
