/*
 * Turns the bound value into a picture number, fits the element to that picture and paints it.
 * Update selects the picture; FitToPicture then changes those measures of the element that the
 * view mode ties to the image. FittedSize is what the mode asks of the inside of the frame,
 * ShownSize what is really painted, and the two differ when the picture covers the element or asks
 * for more than an element can have. A resize runs PanelResize, which calls FitToPicture again.
 */
#include "elements/displays/uKMPicture.h"

#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "common/uProjectPaths.h"
#include "elements/uAllElements.h"
#include "platform/uCanvas.h"

namespace {

constexpr QPoint kCaptionOffset(4, 2);

// The two sizes with the image's proportions that share one measure with `panel`.
QSize WithWidthOf(QSize panel, const QImage& image) {
  // The ratio is width over height: a panel 200 wide and an image of 400 by 100 give 200 / 4 = 50.
  const double height = panel.width() / AspectRatio(image);
  return {panel.width(), RoundClamped(height, 0, TPictureScaler::kMaxExtent)};
}

QSize WithHeightOf(QSize panel, const QImage& image) {
  const double width = panel.height() * AspectRatio(image);
  return {RoundClamped(width, 0, TPictureScaler::kMaxExtent), panel.height()};
}

}  // namespace

const TElementKind& TKMPicture::Kind() {
  using T = TKMPicture;
  static const TElementKind kind{
      .typeName = "KMPicture",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {200, 200},
      .fileSet =
          ElementSection<T>("KMPICTURE")
              .With(kCaptionKeys)
              .Choice("viewMode", {"fit", "stretch", "fixWidth", "fixHeight", "orig"},
                      &T::GetViewMode, &T::SetViewMode)
              .With(kBoundsKeys)
              .Integer("picQty", &T::GetPicQty, &T::SetPicQty)
              .Family({1, kMaxPictures}, &T::GetPicQty,
                      [](auto& each) { each.Text("picFile{}", &T::GetPicFile, &T::SetPicFile); })
              .Real("init", &T::GetInitialValue, &T::SetInit)
              .With(kFontAndFrameKeys)};
  return kind;
}

TKMPicture::TKMPicture() : TKMIndicator(Kind(), kLime) {
  SetBckGndColor(kGrey);
  // With the base's initial value of 0, Update would hide a new element.
  SetInitialValue(1);
}

void TKMPicture::Update() {
  TKMElement::Update();
  const int selected = SelectedIndex(picQty_);
  // At 0 current_ keeps the last picture's number, because CurrentImage subtracts 1 and at()
  // throws on what that would give.
  if (selected != 0 && selected != current_) {
    SetLook(current_, selected);
    FitToPicture();
  }
  if (const bool hide = selected == 0; hide != GetHideInRun()) {
    SetHideInRun(hide);
    AllElements().ApplyVisibility(*this);
  }
  NotifyValueHook();
}

void TKMPicture::SetViewMode(TPictureViewMode mode) {
  SetLook(viewMode_, mode);
  FitToPicture();
}

// Pictures beyond the new count stay loaded, and current_ is left alone until Update selects
// another.
void TKMPicture::SetPicQty(int count) { picQty_ = Clamp(count, 1, kMaxPictures); }

void TKMPicture::SetPicFile(int index, const std::string& name) {
  SetLook(pictures_.at(index - 1), {name, LoadPicture(name)});
  FitToPicture();
}

void TKMPicture::SetInit(double value) {
  SetInitialValue(value);
  Update();
}

bool TKMPicture::HasFreeWidth() const {
  return viewMode_ != TPictureViewMode::FixHeight && viewMode_ != TPictureViewMode::Orig;
}

bool TKMPicture::HasFreeHeight() const {
  return viewMode_ != TPictureViewMode::FixWidth && viewMode_ != TPictureViewMode::Orig;
}

void TKMPicture::PanelResize() {
  const QRect inside = Inside();
  // With a 200 by 200 element and a frame of 6, the inside is 188 by 188 at (6, 6), so the caption
  // starts at (10, 8) and is 184 wide.
  CaptionLabel().setGeometry(
      inside.x() + kCaptionOffset.x(), inside.y() + kCaptionOffset.y(),
      inside.width() - kCaptionOffset.x(),
      std::min(GetTextHeight(GetFont()), inside.height() - kCaptionOffset.y()));
  FitToPicture();
}

QSize TKMPicture::FittedSize() const {
  const QSize panel = Inside().size();
  switch (viewMode_) {
    case TPictureViewMode::FixWidth: return WithWidthOf(panel, CurrentImage());
    case TPictureViewMode::FixHeight: return WithHeightOf(panel, CurrentImage());
    case TPictureViewMode::Orig: return CurrentImage().size();
    default: return panel;
  }
}

QSize TKMPicture::ShownSize() const {
  const QImage& image = CurrentImage();
  const QSize panel = Inside().size();
  if (viewMode_ == TPictureViewMode::Fit) {
    // A square image in a 200 by 100 panel gives 200 by 200 and 100 by 100; the larger covers the
    // panel, and Paint clips the lower half.
    return WithWidthOf(panel, image).expandedTo(WithHeightOf(panel, image));
  }
  if (viewMode_ == TPictureViewMode::Orig || FittedSize() == panel) return FittedSize();
  // No element can be as large as the picture asks.
  return WithWidthOf(panel, image).boundedTo(WithHeightOf(panel, image));
}

// A resize comes back here. That ends, because no measure follows one that is changed here.
void TKMPicture::FitToPicture() {
  if (CurrentImage().isNull()) return;
  const int frames = 2 * GetFrameWidth();
  // FittedSize excludes the frame: an inside width of 188 and a 2:1 image ask for 94 + 12 = 106 in
  // height.
  const QSize wanted = FittedSize() + QSize(frames, frames);
  // Resize cuts a width above kMaxExtent down to it, whereas SetSizeX and SetSizeY ignore such a
  // measure.
  if (viewMode_ == TPictureViewMode::Orig) Resize(wanted.width(), height());
  if (viewMode_ == TPictureViewMode::FixHeight) SetSizeX(wanted.width());
  if (!HasFreeHeight()) SetSizeY(wanted.height());
}

void TKMPicture::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  if (CurrentImage().isNull()) return;
  // Set after the base has painted, so that the frame is drawn whole and the picture cannot cover
  // it.
  canvas.Painter().setClipRect(Inside());
  scaler_.Paint(canvas, CurrentImage(), {Inside().topLeft(), ShownSize()});
}
