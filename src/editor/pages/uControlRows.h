// Runs of rows that the pages of the control elements share, for Page::With.
#pragma once

#include "editor/pages/uPage.h"
#include "elements/controls/uKMControl.h"
#include "elements/controls/uSkin.h"

inline constexpr auto kNameAndOutputRows = [](auto& page) {
  using T = TKMControl;
  page.Name(&T::GetShowDenom, &T::SetShowDenom)
      .Output(&T::GetSource, &T::SetSource, &T::GetShowSource, &T::SetShowSource);
};

inline constexpr auto kAnimationAndFontRows = [](auto& page) {
  page.SendAnimation().Line().Font();
};

// The frame and the description.
inline auto ClosingRows(int height, const TText& description) {
  return [height, &description](auto& page) { page.Frame().Line().Footer(height, description); };
}

// For a TKMWithMode. `modes` names the values of its mode in their order.
inline auto ModeRows(std::vector<TCaption> modes, TCaption freeText, TCaption freeNumber) {
  return [=]<class T>(Page<T>& page) {
    page.Choice(kModeCaption, modes, &T::GetMode, &T::SetMode)
        .Text(freeText, &T::GetFreeText, &T::SetFreeText)
        .ShownIf(&T::SendsFreeText)
        .Real(freeNumber, &T::GetFreeNumber, &T::SetFreeNumber)
        .ShownIf(&T::SendsFreeNumber);
  };
}

// For a TKMSkinned: its pictures in their order, between two lines.
inline auto SkinRows(std::vector<TCaption> pictures) {
  return [=]<class T>(Page<T>& page) {
    page.Line().SubTitle(kBitmapFilesCaption);
    for (int slot = TSkin::kMain; const TCaption& picture : pictures) {
      page.Picture(picture, &T::GetFileImage, &T::SetFileImage).Indexed(slot++);
    }
    page.Line();
  };
}
