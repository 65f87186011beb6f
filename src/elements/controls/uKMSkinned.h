// Makes a control into a bitmap element: it wears a skin, and takes the size of its main picture.
// GUI thread only.
#pragma once

#include "common/uText.h"
#include "elements/controls/uKMControl.h"
#include "elements/controls/uSkin.h"

template <std::derived_from<TKMControl> Base>
class TKMSkinned : public Base {
 public:
  const std::string& GetFileImage(int slot) const { return skin_.GetFile(slot); }
  void SetFileImage(int slot, const std::string& file) {
    skin_.SetFile(slot, file);
    PanelResize();
    this->NotifyElementChanged();
  }

 protected:
  TKMSkinned(const TElementKind& kind, const TText& defaultName,
             std::initializer_list<const char*> builtInPictures)
      : Base(kind), skin_(*this, builtInPictures) {
    this->SetBckGndColor(Base::kDarkFill);
    this->SetDenom(Tr(defaultName).toStdString());
  }

  static constexpr auto kFourPictureKeys = [](auto& section) {
    section.Family({1, 4}, [](auto& each) {
      each.Text("fileImage{}", &TKMSkinned::GetFileImage, &TKMSkinned::SetFileImage);
    });
  };

  TSkin& Skin() { return skin_; }
  const TSkin& Skin() const { return skin_; }

 private:
  void UpdateCaption() final { skin_.SetCaption(this->OutputCaption()); }
  void FontChanged() final { skin_.SetFont(this->GetFont()); }
  void PanelResize() final {
    const int frame = this->GetFrameWidth();
    const QSize picture = skin_.PictureSize(TSkin::kMain);
    skin_.setGeometry({{frame, frame}, picture});
    this->Resize(picture.width() + 2 * frame, picture.height() + 2 * frame);
  }

  TSkin skin_;
};
