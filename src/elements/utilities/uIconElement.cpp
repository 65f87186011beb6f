#include "elements/utilities/uIconElement.h"

#include "common/uGraphics.h"
#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"

namespace {

constexpr int kFrameWidth = 4;

}  // namespace

// The setters that are called here reach no override, since the kind itself does not exist yet.
TKMIconElement::TKMIconElement(const TElementKind& kind, const TText& defaultName,
                               std::string_view picture)
    : TKMAnimElement(kind), icon_(BuiltInPicture(picture)) {
  SetBckGndColor(kSilver);
  SetFrameWidth(kFrameWidth);
  SetDenom(Tr(defaultName).toStdString());
}

void TKMIconElement::SetShowDenom(bool show) {
  if (show == showDenom_) return;
  SetCaptionPart(showDenom_, show);
  ShowDenomChanged();
}

void TKMIconElement::UpdateCaption() { nameLabel_.SetCaption(showDenom_ ? GetDenom() : ""); }

void TKMIconElement::PanelResize() {
  PlaceLabel(nameLabel_, kBesideIcon, 0);
  PlaceLabel(detailLabel_, kMargin, 1);
  AlignDetail();
}

void TKMIconElement::PlaceLabel(TLabel& label, int left, int line) {
  label.setGeometry(left, line * kLineHeight, std::max(width() - kMargin, 0), kLineHeight);
}

void TKMIconElement::ShowFileName(const std::string& name) {
  detailIsFileName_ = true;
  detailLabel_.SetCaption(name);
  AlignDetail();
}

void TKMIconElement::AlignDetail() {
  const bool showEnd =
      detailIsFileName_ &&
      GetTextWidth(detailLabel_.text(), detailLabel_.GetFont()) > width() - kMargin;
  detailLabel_.setAlignment((showEnd ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TKMIconElement::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  canvas.Painter().drawImage(iconPosition_, icon_);
}
