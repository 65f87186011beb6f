#include "shell/uSheetBckgnd.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/uConversions.h"
#include "common/uProjectPaths.h"
#include "platform/uCanvas.h"

namespace {

constexpr int kMaxFixedExtent = 9000;
constexpr int kMaxShownExtent = 1'000'000;
// A picture that would be larger than this is scaled anew for each paint, instead of being kept.
constexpr qint64 kMaxKeptPixels = 4096 * 2560;

QSize ScreenSize() { return QGuiApplication::primaryScreen()->size(); }

double AspectRatio(const QImage& picture) {
  return static_cast<double>(picture.width()) / picture.height();
}

}  // namespace

TSheetBckgnd::TSheetBckgnd(std::function<void()> onChange)
    : onChange_(std::move(onChange)), fixedSize_(ScreenSize()) {}

void TSheetBckgnd::Reset() {
  color_ = kDefaultColor;
  mode_ = TPicMode::FixWidth;
  fixedSize_ = ScreenSize();
  SetPicFile("");
}

void TSheetBckgnd::Paint(TCanvas& canvas, const QRect& area) const {
  canvas.FillRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1, color_);
  const QSize shown(GetShownWidth(), GetShownHeight());
  if (picture_.isNull() || shown.isEmpty()) return;

  if (qint64{shown.width()} * shown.height() > kMaxKeptPixels) {
    return canvas.Painter().drawImage(QRect(QPoint(), shown), picture_);
  }
  if (shownBitmap_.isNull()) {
    shownBitmap_ = picture_.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  canvas.Painter().drawImage(0, 0, shownBitmap_);
}

void TSheetBckgnd::SetColor(TColor color) {
  color_ = color;
  onChange_();
}

void TSheetBckgnd::SetPicFile(const std::string& name) {
  picFile_ = name;
  picture_ = LoadPicture(name);
  Changed();
}

void TSheetBckgnd::SetPicMode(TPicMode mode) {
  mode_ = mode;
  Changed();
}

void TSheetBckgnd::SetPicWidth(int width) {
  if (width > kMaxFixedExtent) return;
  fixedSize_.setWidth(std::max(width, 0));
  Changed();
}

void TSheetBckgnd::SetPicHeight(int height) {
  if (height > kMaxFixedExtent) return;
  fixedSize_.setHeight(std::max(height, 0));
  Changed();
}

int TSheetBckgnd::GetShownWidth() const {
  if (HasFixedWidth()) return fixedSize_.width();
  if (mode_ == TPicMode::Orig || picture_.isNull()) return picture_.width();
  return RoundClamped(AspectRatio(picture_) * fixedSize_.height(), 0, kMaxShownExtent);
}

int TSheetBckgnd::GetShownHeight() const {
  if (HasFixedHeight()) return fixedSize_.height();
  if (mode_ == TPicMode::Orig || picture_.isNull()) return picture_.height();
  return RoundClamped(fixedSize_.width() / AspectRatio(picture_), 0, kMaxShownExtent);
}

void TSheetBckgnd::Changed() {
  shownBitmap_ = {};
  onChange_();
}
