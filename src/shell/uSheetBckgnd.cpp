/*
 * Keeps the looks of a sheet and paints them, the colour first and the picture over it. Setters
 * store the value and then call onChange_, through which the owner learns that it must repaint.
 * The shown size is worked out on demand from the mode, the fixed size and the picture.
 */
#include "shell/uSheetBckgnd.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/uConversions.h"
#include "common/uProjectPaths.h"
#include "platform/uCanvas.h"

namespace {

constexpr int kMaxFixedExtent = 9000;

QSize ScreenSize() { return QGuiApplication::primaryScreen()->size(); }

}  // namespace

TSheetBckgnd::TSheetBckgnd(std::function<void()> onChange)
    : onChange_(std::move(onChange)), fixedSize_(ScreenSize()) {}

void TSheetBckgnd::Reset() {
  color_ = kDefaultColor;
  mode_ = TPicMode::FixWidth;
  fixedSize_ = ScreenSize();
  // Comes last, so its one call of onChange_ covers all the values reset here.
  SetPicFile("");
}

void TSheetBckgnd::Paint(TCanvas& canvas, const QRect& area) const {
  // QRect's right and bottom name the last pixel: an area 100 wide from 0 has right 99, hence the
  // 1.
  canvas.FillRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1, color_);
  scaler_.Paint(canvas, picture_, {0, 0, GetShownWidth(), GetShownHeight()});
}

void TSheetBckgnd::SetColor(TColor color) {
  color_ = color;
  onChange_();
}

void TSheetBckgnd::SetPicFile(const std::string& name) {
  picFile_ = name;
  picture_ = LoadPicture(name);
  onChange_();
}

void TSheetBckgnd::SetPicMode(TPicMode mode) {
  mode_ = mode;
  onChange_();
}

void TSheetBckgnd::SetPicWidth(int width) {
  // Above the limit the old width stays and onChange_ is not called; a negative width becomes 0.
  if (width > kMaxFixedExtent) return;
  fixedSize_.setWidth(std::max(width, 0));
  onChange_();
}

void TSheetBckgnd::SetPicHeight(int height) {
  if (height > kMaxFixedExtent) return;
  fixedSize_.setHeight(std::max(height, 0));
  onChange_();
}

int TSheetBckgnd::GetShownWidth() const {
  if (HasFixedWidth()) return fixedSize_.width();
  // A null picture has width 0 and must not reach the ratio below.
  if (mode_ == TPicMode::Orig || picture_.isNull()) return picture_.width();
  // A 400 by 200 picture at a fixed height of 300 becomes 2 * 300 = 600 wide.
  return RoundClamped(AspectRatio(picture_) * fixedSize_.height(), 0, TPictureScaler::kMaxExtent);
}

int TSheetBckgnd::GetShownHeight() const {
  if (HasFixedHeight()) return fixedSize_.height();
  if (mode_ == TPicMode::Orig || picture_.isNull()) return picture_.height();
  // The same picture at a fixed width of 500 becomes 500 / 2 = 250 high.
  return RoundClamped(fixedSize_.width() / AspectRatio(picture_), 0, TPictureScaler::kMaxExtent);
}
