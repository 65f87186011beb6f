// Shows the picture that the value of a formula chooses by its number, and disappears at 0.
#pragma once

#include <array>

#include "elements/displays/uKMIndicator.h"
#include "platform/uPictureScaler.h"

enum class TPictureViewMode {
  Fit,        // the picture keeps its proportions and covers the element
  Stretch,    // the picture takes the element's size
  FixWidth,   // the element's height follows the picture's proportions
  FixHeight,  // the element's width does
  Orig,       // the element takes the picture's size
};

class TKMPicture final : public TKMIndicator {
 public:
  static constexpr int kMaxPictures = 10;

  static const TElementKind& Kind();

  TKMPicture();

  void Update() override;

  TPictureViewMode GetViewMode() const { return viewMode_; }
  void SetViewMode(TPictureViewMode mode);
  int GetPicQty() const { return picQty_; }
  void SetPicQty(int count);
  // The pictures count from 1.
  const std::string& GetPicFile(int index) const { return pictures_.at(index - 1).fileName; }
  void SetPicFile(int index, const std::string& name);
  void SetInit(double value);

  // Whether the view mode leaves that measure to the user.
  bool HasFreeWidth() const;
  bool HasFreeHeight() const;

 private:
  struct TPicture {
    std::string fileName;
    QImage image;
  };

  void PanelResize() override;
  void Paint(TCanvas& canvas) override;

  const QImage& CurrentImage() const { return pictures_.at(current_ - 1).image; }
  // The size that the view mode asks of the inside of the frame.
  QSize FittedSize() const;
  QSize ShownSize() const;
  void FitToPicture();

  TPictureViewMode viewMode_ = TPictureViewMode::FixWidth;
  int picQty_ = 1;
  int current_ = 1;
  std::array<TPicture, kMaxPictures> pictures_;
  TPictureScaler scaler_;
};
