// A push button drawn from pictures: released, pressed, and under the pointer.
#pragma once

#include "elements/controls/uButtonMode.h"
#include "elements/controls/uKMSkinned.h"

// TKMButtonBase decides what is sent and TKMSkinned keeps the pictures; this class connects the
// two and chooses the picture to show.
class TKMBmpButton final : public TKMSkinned<TKMButtonBase> {
 public:
  static const TElementKind& Kind();

  TKMBmpButton();

  const std::string& GetFileImageUp() const { return GetFileImage(kUp); }
  void SetFileImageUp(const std::string& file) { SetFileImage(kUp, file); }
  const std::string& GetFileImageDown() const { return GetFileImage(kDown); }
  void SetFileImageDown(const std::string& file) { SetFileImage(kDown, file); }
  const std::string& GetFileImageOver() const { return GetFileImage(kOver); }
  void SetFileImageOver(const std::string& file) { SetFileImage(kOver, file); }

 private:
  // Same order as the picture names that the constructor hands to the skin, so a change to one
  // list needs the same change in the other.
  enum { kUp = TSkin::kMain, kDown, kOver };

  void Paint(TCanvas& canvas) override;
  int ShownPicture() const;
};
