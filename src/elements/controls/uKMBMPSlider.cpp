/*
 * Turns the pointer's place along the bar into a slide step, and the step into a value of the
 * scale. position_ keeps the place as a fraction, 0 at the minimum and 1 at the maximum: DragTo
 * sets it, and Paint reads it through HandleCorner. Both rely on CalcTravel, so that drawing and
 * dragging agree. Moving the pointer only shifts the handle; the value goes out on release.
 */
#include "elements/controls/uKMBMPSlider.h"

#include <cmath>

#include "channels/uTerminal.h"
#include "common/uConversions.h"

namespace {

const TText kDefaultName("ukmbmpslider.sbmpsliname", "Schieberegler");

constexpr int kCaptionIndent = 2;

}  // namespace

const TElementKind& TKMBmpSlider::Kind() {
  using T = TKMBmpSlider;
  static const TElementKind kind{
      .typeName = "KMBmpSlider",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {72, 231},
      .fileSet = ElementSection<T>("KMBmpSlider")
                     .With(kOutputKeys)
                     .With(kPositionKey)
                     .Choice("orientation", {"horz", "vert"}, &T::GetIsVert, &T::SetIsVert)
                     .With(kFourPictureKeys)
                     .Integer("endOffset1", &T::GetEndOffset1, &T::SetEndOffset1)
                     .Integer("endOffset2", &T::GetEndOffset2, &T::SetEndOffset2)
                     .Integer("axialOffset", &T::GetAxialOffset, &T::SetAxialOffset)
                     .Integer("slideSteps", &T::GetSlideSteps, &T::SetSlideSteps)
                     .Real("minScale", &T::GetMinScale, &T::SetMinScale)
                     .Real("maxScale", &T::GetMaxScale, &T::SetMaxScale)
                     .Integer("decimal", &T::GetDecimal, &T::SetDecimal)
                     .Flag("fixedDecimal", &T::GetFixedDecimal, &T::SetFixedDecimal)
                     .With(kLookKeys)};
  return kind;
}

TKMBmpSlider::TKMBmpSlider()
    : TKMSkinned(
          Kind(), kDefaultName,
          {"KMBmpSliderBar", "KMBmpSliderHandle", "KMBmpSliderMarked", "KMBmpSliderHandleMarked"}) {
  Skin().setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Skin().setIndent(kCaptionIndent);
  Skin().OnMouseDown = [this](Qt::MouseButton button, QPoint pointer) {
    // Pressing another button during a drag ends it, and the release then sends nothing.
    dragging_ = button == Qt::LeftButton;
    if (dragging_) DragTo(pointer);
  };
  Skin().OnMouseMove = [this](QPoint pointer) {
    if (dragging_) DragTo(pointer);
  };
  Skin().OnMouseUp = [this](QPoint pointer) {
    if (std::exchange(dragging_, false)) SendValue(DragTo(pointer));
  };
}

void TKMBmpSlider::SetIsVert(int isVert) {
  isVert_ = isVert != 0;
  NotifyElementChanged();
}

void TKMBmpSlider::SetDecimal(int decimal) { decimal_ = Clamp(decimal, 0, kMaxDecimals); }

void TKMBmpSlider::SetOffset(int& field, int offset) {
  field = Clamp(offset, -kMaxExtent, kMaxExtent);
  NotifyElementChanged();
}

void TKMBmpSlider::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  const auto draw = [&](int picture, int highlight, QPoint corner) {
    Skin().DrawAt(canvas, picture, corner);
    if (Skin().MouseOver() && Skin().Matches(highlight)) Skin().DrawAt(canvas, highlight, corner);
  };
  // The bar comes first, because the handle lies on top of it.
  draw(kBar, kBarMarked, Skin().pos());
  draw(kHandle, kHandleMarked, HandleCorner());
}

// Gives the path of the handle's centre, from the minimum to the maximum. A bar of 200 and a
// handle of 20, without frame or offsets, give origin 10 and length 180. Upright it is origin 190
// and length -180, since y grows downwards and the minimum is at the bottom. endOffset1 shifts the
// minimum end and endOffset2 the maximum end, both towards higher values if positive.
TKMBmpSlider::TTravel TKMBmpSlider::CalcTravel() const {
  const QSize bar = Skin().PictureSize(kBar);
  const QSize handle = Skin().PictureSize(kHandle);
  const int barLength = isVert_ ? bar.height() : bar.width();
  const int handleLength = isVert_ ? handle.height() : handle.width();

  const int start = GetFrameWidth() + handleLength / 2 + (isVert_ ? -endOffset2_ : endOffset1_);
  int length = barLength - handleLength - endOffset1_ + endOffset2_;
  // DragTo divides by the length.
  if (length == 0) length = 1;
  return isVert_ ? TTravel{start + length, -length} : TTravel{start, length};
}

QPoint TKMBmpSlider::HandleCorner() const {
  const QSize bar = Skin().PictureSize(kBar);
  const QSize handle = Skin().PictureSize(kHandle);
  const TTravel travel = CalcTravel();
  // If the product does not fit an int, the handle stays at the minimum end.
  const int along = travel.origin + TruncToInt(position_ * travel.length).value_or(0);
  const int across = GetFrameWidth() + (isVert_ ? bar.width() : bar.height()) / 2 + axialOffset_;
  const QPoint centre = isVert_ ? QPoint(across, along) : QPoint(along, across);
  return centre - QPoint(handle.width() / 2, handle.height() / 2);
}

// Decimals are cut, not rounded, so 0.1 must not come out as 0.0999999999999996. Dividing last
// sees to that; only a scale near the limits of a double overflows on the way.
double TKMBmpSlider::StepToValue(int step) const {
  const double value = (minScale_ * (slideSteps_ - step) + maxScale_ * step) / slideSteps_;
  if (std::isfinite(value)) return value;
  return std::lerp(minScale_, maxScale_, static_cast<double>(step) / slideSteps_);
}

// On the horizontal travel of 180 from 10, with 10 steps, a pointer at 100 gives 90 * 10 / 180 =
// step 5, and one at 99 still gives step 4. Past the ends of the travel the step stays at 0 or
// slideSteps_; only leaving the element sideways gives up the drag's value.
double TKMBmpSlider::DragTo(QPoint pointer) {
  update();
  const int across = isVert_ ? pointer.x() : pointer.y();
  if (across < 0 || across > (isVert_ ? width() : height())) {
    // Back to the value sent last. Before the first one that is 0, which the scale may not hold.
    const auto [low, high] = std::minmax(minScale_, maxScale_);
    const double value = Clamp(GetValueLocked(), low, high);
    const double fraction = (value - minScale_) / (maxScale_ - minScale_);
    // A scale with equal ends gives 0 / 0 here, which must not reach the drawing.
    position_ = std::isfinite(fraction) ? fraction : 0;
    return value;
  }
  const TTravel travel = CalcTravel();
  const double distance = (isVert_ ? pointer.y() : pointer.x()) - travel.origin;
  const int step = RoundClamped(std::floor(distance * slideSteps_ / travel.length), 0, slideSteps_);
  position_ = static_cast<double>(step) / slideSteps_;
  return StepToValue(step);
}

void TKMBmpSlider::SendValue(double value) {
  // Stored before the check, so a later drag that leaves sideways returns to this value even if it
  // could not be sent.
  SetValueLocked(value);
  if (!CanSend()) return;
  const std::string number = FormatDecimals(FloatToStrSettings(value), decimal_, fixedDecimal_);
  ShowSendResult(Terminal().SendFloatText(OutputChannel(), number));
}
