#include "elements/controls/uKMStringSend.h"

#include "common/uGraphics.h"
#include "platform/uCanvas.h"

const TElementKind& TKMStringSend::Kind() {
  using T = TKMStringSend;
  static const TElementKind kind{
      .typeName = "KMStringSend",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {200, 40},
      .fileSet = ElementSection<T>("KMSTRINGSEND")
                     .Text("source", &T::GetSource, &T::SetSource)
                     .With(kShowKeys)
                     .With(kBoundsKeys)
                     .Font("font", &T::GetFont, &T::SetFont)
                     .Colour("bckGndColor", &T::GetBckGndColor, &T::SetBckGndColor)
                     .Colour("editBackColor", &T::GetEditBackColor, &T::SetEditBackColor)
                     .With(kClosingKeys)};
  return kind;
}

TKMStringSend::TKMStringSend() : TKMEntry(Kind()) { edit_.setFrame(false); }

void TKMStringSend::SetEditBackColor(TColor color) {
  editBackColor_ = color;
  QPalette colors = edit_.palette();
  colors.setColor(QPalette::Base, ToQColor(color));
  edit_.setPalette(colors);
  NotifyElementChanged();
}

void TKMStringSend::UpdateCaption() {
  std::string caption;
  if (GetShowDenom() && !GetDenom().empty()) caption += GetDenom() + ' ';
  if (GetShowSource() && !GetSource().empty()) caption += ">> " + GetSource();
  captionLabel_.SetCaption(caption);
  PanelResize();
}

void TKMStringSend::FontChanged() { SetTextFont(edit_, GetFont()); }

void TKMStringSend::PanelResize() {
  const int frame = GetFrameWidth();
  const int inner = width() - 2 * frame;
  const bool captioned = GetShowDenom() || GetShowSource();
  const int captionHeight = captioned ? GetTextHeight(captionLabel_.GetFont()) : 0;
  captionLabel_.setGeometry(frame + 6, frame + 3, inner - 6, captionHeight);

  // The field lies inside an outline, whose right end the square button covers.
  const int top = captioned ? frame + captionHeight + 5 : frame;
  const int lineHeight = height() - top - frame;
  const int editWidth = inner - lineHeight - 1;
  edit_.setGeometry(frame + 1, top + 1, editWidth, lineHeight - 2);
  sendButton_.setGeometry(frame + editWidth, top - 1, lineHeight + 2, lineHeight + 2);
}

void TKMStringSend::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  const int frame = GetFrameWidth();
  canvas.Rectangle(frame, edit_.y() - 1, width() - frame, height() - frame, kBlack, kWhite);
}
