// What the analog display and the bar graph share: a range of values laid along an axis, an input
// that is shown on it, and an output that the user chooses on it by dragging.
#pragma once

#include "elements/displays/uGaugeCanvas.h"
#include "elements/uKMElementBasis.h"

enum class TGaugeMode { In, Out, InOut };
enum class TGaugeOrientation { Horz, Vert };

class TKMGauge : public TKMAnimElement {
 public:
  void ApplyInitialValue() override;
  TCompileState CompileState() const override;

  const std::string& GetOutSource() const { return output_.GetSource(); }
  void SetOutSource(const std::string& source) { output_.SetSource(source); }
  const std::string& GetUnit() const { return unit_; }
  void SetUnit(const std::string& unit);
  bool GetShowName() const { return showName_; }
  void SetShowName(bool show) { SetLayoutPart(showName_, show); }
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetLayoutPart(showSource_, show); }
  bool GetShowUnit() const { return showUnit_; }
  void SetShowUnit(bool show) { SetLayoutPart(showUnit_, show); }
  TGaugeMode GetMode() const { return mode_; }
  void SetMode(TGaugeMode mode) { SetLayoutPart(mode_, mode); }
  TGaugeOrientation GetOrientation() const { return orientation_; }
  void SetOrientation(TGaugeOrientation orientation) { SetLayoutPart(orientation_, orientation); }
  double GetMinScale() const { return minimum_; }
  void SetMinScale(double minimum) { SetRangeEnd(minimum_, minimum); }
  double GetMaxScale() const { return maximum_; }
  void SetMaxScale(double maximum) { SetRangeEnd(maximum_, maximum); }

  bool HasInput() const { return mode_ != TGaugeMode::Out; }
  bool HasOutput() const { return mode_ != TGaugeMode::In; }
  // Of the scale or the bar, without the captions around it.
  QRect GaugeBounds() const { return {gaugeOrigin_, gaugeSize_.expandedTo({0, 0})}; }

 protected:
  TKMGauge(const TElementKind& kind, TGaugeMode mode, TGaugeOrientation orientation)
      : TKMAnimElement(kind), mode_(mode), orientation_(orientation) {}

  static constexpr auto kModeKeys = [](auto& section) {
    using T = TKMGauge;
    section.Choice("mode", {"in", "out", "inOut"}, &T::GetMode, &T::SetMode)
        .Choice("orientation", {"horz", "vert"}, &T::GetOrientation, &T::SetOrientation);
  };
  static constexpr auto kRangeKeys = [](auto& section) {
    using T = TKMGauge;
    section.Real("minScale", &T::GetMinScale, &T::SetMinScale)
        .Real("maxScale", &T::GetMaxScale, &T::SetMaxScale);
  };

  // Where the range lies along the gauge, and how many steps a drag has on it; without any it
  // moves freely.
  struct TTrack {
    TPixelSpan span;
    int steps;
  };
  virtual TTrack Track() const = 0;
  virtual void PaintGauge(TGaugeCanvas& canvas) const = 0;
  // Shows where the drag has got to.
  virtual void DragTo(double ratio) = 0;
  // The binding that stores the value which the user chose last.
  virtual TBinding& Chosen() { return output_; }
  // Makes a change that adds, removes or turns something, and resizes the element to suit.
  virtual void ChangeLayout(const std::function<void()>& change) = 0;
  virtual void RangeChanged() {}

  const TBinding& Output() const final { return output_; }
  void Paint(TCanvas& canvas) override;

  bool IsVertical() const { return orientation_ == TGaugeOrientation::Vert; }
  // Swaps between x and y on the screen, and along and across the gauge.
  auto Turned(auto pointOrSize) const {
    return IsVertical() ? pointOrSize.transposed() : pointOrSize;
  }
  // Gives the gauge the inside of the frame, less the captions above it and the marks below or
  // beside it.
  void PlaceGauge(int captionHeight, QSize marks);
  // Negative where the element is too small for it.
  QSize GaugeSize() const { return gaugeSize_; }

  // Always in 0..1.
  double ValueToRatio(double value) const;
  double RatioToValue(double ratio) const { return ratio * (maximum_ - minimum_) + minimum_; }
  // Repaints the gauge if that moves its needle, slider or bar.
  void SetPosition(double& position, double ratio);
  // What follows a number: the unit, if it is shown.
  std::string ShownUnit() const { return showUnit_ ? unit_ : ""; }

  template <class T>
  void SetLayoutPart(T& field, T value) {
    if (field == value) return;
    ChangeLayout([&] { SetCaptionPart(field, value); });
  }

 private:
  void SetRangeEnd(double& end, double value);

  void mousePressEvent(QMouseEvent* event) final;
  void mouseMoveEvent(QMouseEvent* event) final;
  void mouseReleaseEvent(QMouseEvent* event) final;
  // Gives the ratio that the point chooses. A point beside the gauge chooses none.
  std::optional<double> Drag(QPoint point);

  TAttachedKMElement output_{*this, TBindingMode::Output};
  std::string unit_;
  bool showName_ = false;
  bool showSource_ = false;
  bool showUnit_ = false;
  TGaugeMode mode_;
  TGaugeOrientation orientation_;
  double minimum_ = 0;
  double maximum_ = 100;

  QPoint gaugeOrigin_;
  QSize gaugeSize_;
  bool dragging_ = false;
};
