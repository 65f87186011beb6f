// The colour of a sheet and the picture on it. GUI thread only.
#pragma once

#include <QImage>

#include <functional>
#include <string>

#include "platform/uPictureScaler.h"
#include "platform/uStyle.h"

class TCanvas;

enum class TPicMode { Stretch, FixWidth, FixHeight, Orig };

class TSheetBckgnd {
 public:
  static constexpr TColor kDefaultColor = 0xE9DCD1;

  // `onChange` is called after each change of the looks.
  explicit TSheetBckgnd(std::function<void()> onChange);

  void Reset();
  // The picture stands in the top left corner.
  void Paint(TCanvas& canvas, const QRect& area) const;

  TColor GetColor() const { return color_; }
  void SetColor(TColor color);
  const std::string& GetPicFile() const { return picFile_; }
  void SetPicFile(const std::string& name);
  TPicMode GetPicMode() const { return mode_; }
  void SetPicMode(TPicMode mode);
  int GetPicWidth() const { return fixedSize_.width(); }
  void SetPicWidth(int width);
  int GetPicHeight() const { return fixedSize_.height(); }
  void SetPicHeight(int height);

  // Whether the mode takes the figure from the user, or derives it from the picture.
  bool HasFixedWidth() const { return mode_ == TPicMode::Stretch || mode_ == TPicMode::FixWidth; }
  bool HasFixedHeight() const { return mode_ == TPicMode::Stretch || mode_ == TPicMode::FixHeight; }
  int GetShownWidth() const;
  int GetShownHeight() const;

 private:
  const std::function<void()> onChange_;
  TColor color_ = kDefaultColor;
  std::string picFile_;
  TPicMode mode_ = TPicMode::FixWidth;
  QSize fixedSize_;
  QImage picture_;
  mutable TPictureScaler scaler_;
};
