// The rows for what a push button sends, which the plain and the bitmap button share.
#pragma once

#include "editor/pages/uPage.h"
#include "elements/controls/uButtonMode.h"

// For Page::With. `modes` names the members of TButtonMode in their order.
inline auto ButtonModeRows(std::vector<TCaption> modes, TCaption freeText, TCaption freeNumber) {
  return [=](auto& page) {
    using T = TKMButtonBase;
    page.Choice(kModeCaption, modes, &T::GetMode, &T::SetMode)
        .Text(freeText, &T::GetFreeText, &T::SetFreeText)
        .ShownIf([](const T& button) { return button.GetMode() == TButtonMode::FreeText; })
        .Real(freeNumber, &T::GetFreeNumber, &T::SetFreeNumber)
        .ShownIf([](const T& button) { return button.GetMode() == TButtonMode::FreeNumber; });
  };
}
