// The look that the console, the terminal and the interfaces tab share.
#pragma once

#include "platform/uStyle.h"

inline constexpr TColor kToolViewColor = 0xE9DCD1;
inline constexpr TColor kPanelColor = 0xF4F4F4;
inline constexpr TColor kPanelOutline = 0xADADAD;
inline constexpr int kToolViewMargin = 16;
