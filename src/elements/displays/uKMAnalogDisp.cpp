/*
 * Drives a linear scale and the texts around it. Update moves the needle and DragTo the slider,
 * and both renew the number that belongs to it. UpdateCaption rebuilds the two text lines and ends
 * in PanelResize, which stacks those lines, gives the gauge the rest, chooses the scale labels by
 * the gauge's length and then places the gauge again with room for them. Paint draws the labels
 * that were chosen there.
 */
#include "elements/displays/uKMAnalogDisp.h"

#include <cmath>

#include "common/uConversions.h"
#include "common/uFileLoader.h"
#include "common/uGraphics.h"
#include "common/uStringScan.h"
#include "platform/uCanvas.h"

namespace {

constexpr TColor kFill = 0xF0F0F0;
constexpr int kCaptionMargin = 5;
constexpr int kCaptionTop = 3;
// Beside a vertical scale: before its labels, and before and behind them together.
constexpr int kLabelIndent = 2;
constexpr int kLabelMargins = 5;
// Between the labels of a horizontal scale.
constexpr int kLabelGap = 5;
// What adding up the steps may leave of a zero, as a share of one step.
constexpr double kResidue = 1e-9;

// Lets Caption tell a part that is switched off from one that is shown but empty.
std::optional<std::string> If(bool shown, const std::string& text) {
  return shown ? std::optional(text) : std::nullopt;
}

}  // namespace

const TElementKind& TKMAnalogDisp::Kind() {
  using T = TKMAnalogDisp;
  // Built once, on the first call. The entries tie the keys of the file section to getters and
  // setters of this class, so a renamed key no longer matches existing files.
  static const TElementKind kind{
      .typeName = "KMAnalogDisp",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {200, 40},
      .fileSet = ElementSection<T>("KMANALOGDISP")
                     .Text("outDenom", &T::GetOutDenom, &T::SetOutDenom)
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Text("outSource", &T::GetOutSource, &T::SetOutSource)
                     .Text("unit", &T::GetUnit, &T::SetUnit)
                     .Flag("showName", &T::GetShowName, &T::SetShowName)
                     .Flag("showOutName", &T::GetShowOutName, &T::SetShowOutName)
                     .Flag("showSource", &T::GetShowSource, &T::SetShowSource)
                     .Flag("showOutSource", &T::GetShowOutSource, &T::SetShowOutSource)
                     .Flag("showUnit", &T::GetShowUnit, &T::SetShowUnit)
                     .With(kModeKeys)
                     .Flag("showNumeric", &T::GetShowNumeric, &T::SetShowNumeric)
                     .Flag("scaleLabeling", &T::GetScaleLabeling, &T::SetScaleLabeling)
                     .With(kBoundsKeys)
                     .Integer("decimal", &T::GetDecimal, &T::SetDecimal)
                     .Flag("fixedDecimal", &T::GetFixedDecimal, &T::SetFixedDecimal)
                     .With(kRangeKeys)
                     .Integer("spacing", &T::GetSpacing, &T::SetSpacing)
                     .Integer("subspacing", &T::GetSubspacing, &T::SetSubspacing)
                     .Real("thickness", &T::GetThickness, &T::SetThickness)
                     .Real("subThickness", &T::GetSubThickness, &T::SetSubThickness)
                     .Integer("slideSpacing", &T::GetSlideSpacing, &T::SetSlideSpacing)
                     .Font("font", &T::GetFont, &T::SetFont)
                     .Colour("bckGndColor", &T::GetBckGndColor, &T::SetBckGndColor)
                     .Colour("scaleBckGndColor", &T::GetScaleBckGndColor, &T::SetScaleBckGndColor)
                     .Colour("needleColor", &T::GetNeedleColor, &T::SetNeedleColor)
                     .Colour("scaleColor", &T::GetScaleColor, &T::SetScaleColor)
                     .With(kFrameKeys)
                     .Flag("showAnim", &T::GetShowAnim, &T::SetShowAnim)};
  return kind;
}

TKMAnalogDisp::TKMAnalogDisp() : TKMGauge(Kind(), TGaugeMode::In, TGaugeOrientation::Horz) {
  SetBckGndColor(kFill);
}

void TKMAnalogDisp::Update() {
  TKMElement::Update();
  // Read once, so that needle and number show the same value.
  const double value = GetValueLocked();
  SetPosition(scale_.position, ValueToRatio(value));
  ShowNumber(inputLine_, value);
  NotifyValueHook();
}

void TKMAnalogDisp::SetOutDenom(const std::string& denom) {
  SetCaptionPart(outDenom_, CutToCharacters(denom, kMaxDenomLength));
}

void TKMAnalogDisp::SetDecimal(int decimal) {
  SetCaptionPart(decimal_, Clamp(decimal, 0, kMaxDecimals));
}

TKMGauge::TTrack TKMAnalogDisp::Track() const {
  return {TAnalogDisp::Span(Turned(GaugeBounds().size()).width()), slideSpacing_};
}

void TKMAnalogDisp::DragTo(double ratio) {
  SetPosition(scale_.sliderPosition, ratio);
  ShowNumber(outputLine_, RatioToValue(ratio));
}

std::string TKMAnalogDisp::NumberText(double value) const {
  return FormatDecimals(FloatToStrSettings(value), decimal_, fixedDecimal_);
}

void TKMAnalogDisp::ShowNumber(TCaptionLine& line, double value) {
  // A line of height 0 is hidden and gets no number, so ShowLine has to set the height before it
  // calls this.
  line.number.SetCaption(showNumeric_ && line.height > 0 ? NumberText(value) + ShownUnit() : "");
}

std::string TKMAnalogDisp::Caption(const std::optional<std::string>& name,
                                   const std::optional<std::string>& source) const {
  std::string caption = name.value_or("");
  // Without a number the unit goes into the caption: name Speed, unit km/h and source =v read
  // "Speed in km/h=v". With a number the caption is "Speed=v=" and the unit follows the number.
  if (!showNumeric_ && !ShownUnit().empty()) caption += " in " + GetUnit();
  caption += source.value_or("");
  if (showNumeric_ && (name || source)) caption += '=';
  return caption;
}

void TKMAnalogDisp::ShowLine(TCaptionLine& line, bool shown, const std::string& caption,
                             double value) {
  line.height = shown ? GetTextHeight(font_) : 0;
  line.caption.SetFont(font_);
  line.number.SetFont(font_);
  line.caption.SetCaption(shown ? caption : "");
  ShowNumber(line, value);
}

void TKMAnalogDisp::UpdateCaption() {
  const bool hasInputText = GetShowName() || GetShowSource() || showNumeric_ || GetShowUnit();
  // The unit alone does not call for a second line.
  const bool hasOutputText =
      showOutName_ || showOutSource_ || showNumeric_ || (GetShowUnit() && !HasInput());
  ShowLine(inputLine_, HasInput() && hasInputText,
           Caption(If(GetShowName(), GetDenom()), If(GetShowSource(), '=' + GetSource())),
           GetValueLocked());
  ShowLine(outputLine_, HasOutput() && hasOutputText,
           Caption(If(showOutName_, outDenom_), If(showOutSource_, ">>" + GetOutSource())),
           Output().GetValueLocked());
  // Comes last, because the placing measures the caption texts and uses the line heights set
  // above.
  PanelResize();
}

void TKMAnalogDisp::PanelResize() {
  const int left = GetFrameWidth() + kCaptionMargin;
  // The number ends kCaptionMargin before the right frame. With width 200, frame 2 and a caption
  // 60 wide, room is 191, the caption starts at 7 and the number runs from 67 to 193.
  const int room = width() - left - GetFrameWidth();
  int top = GetFrameWidth() + kCaptionTop;
  for (TCaptionLine* line : {&inputLine_, &outputLine_}) {
    const int textWidth = GetTextWidth(line->caption.text(), font_);
    line->caption.setGeometry(left, top, std::min(textWidth, room), line->height);
    line->number.setGeometry(left + textWidth, top, room - kCaptionMargin - textWidth,
                             line->height);
    top += line->height;
  }

  // The length of the scale decides which labels it gets, and they decide its breadth.
  const int captionHeight = inputLine_.height + outputLine_.height;
  // Reserves nothing for labels yet, so that Track can report a length to choose them by. Without
  // scale labeling this placing is final.
  PlaceGauge(captionHeight, {0, 0});
  scaleLabels_.clear();
  if (!scaleLabeling_) return;
  ArrangeScaleLabels();
  // max needs a range that is not empty; ArrangeScaleLabels always keeps the label for k = 0.
  const int widest = std::ranges::max(scaleLabels_, {}, &TScaleLabel::width).width;
  PlaceGauge(captionHeight, {widest + kLabelMargins, GetTextHeight(font_)});
}

// Walks the divisions from the minimum up and keeps a label if it clears the last one kept. The
// list must be empty at the start. With span 150, 3 divisions and labels 50 wide, 55 pixels are
// needed: the label at 50 is dropped, the one at 100 is kept, and the one at 150 then replaces it.
// The first label is never replaced, even if the end goes without.
void TKMAnalogDisp::ArrangeScaleLabels() {
  const TPixelSpan span = Track().span;
  const int divisions = scale_.Divisions(span);
  const double step = (GetMaxScale() - GetMinScale()) / divisions;
  const int textHeight = GetTextHeight(font_);
  const auto hasRoom = [&](const TScaleLabel& last, const TScaleLabel& next) {
    // Horizontal labels are centred on their lines, so half of each width counts; vertical ones
    // only need their height.
    const int needed = IsVertical() ? textHeight : (last.width + next.width) / 2 + kLabelGap;
    return needed < next.distance - last.distance;
  };

  double value = GetMinScale();
  for (int k = 0; k <= divisions; ++k, value += step) {
    // Repeated adding can leave a tiny remainder where zero belongs, which could show as a sign or
    // stray digits. The first label is the exact minimum and is left alone.
    const bool isResidue = k > 0 && std::abs(value) < std::abs(step) * kResidue;
    const QString text = QString::fromStdString(NumberText(isResidue ? 0 : value));
    const TScaleLabel label{text, GetTextWidth(text, font_), span.Length() * k / divisions};
    if (k == 0 || hasRoom(scaleLabels_.back(), label)) {
      scaleLabels_.push_back(label);
    } else if (k == divisions && scaleLabels_.size() > 1) {
      scaleLabels_.back() = label;  // the end matters more than the division before it
    }
  }
}

// The scale keeps its length and its breadth.
void TKMAnalogDisp::ChangeLayout(const std::function<void()>& change) {
  // Measured before the change and turned so that the length comes first, because the change may
  // swap the orientation.
  const QSize kept = Turned(GaugeSize());
  change();
  if (FileLoad().Busy()) return;
  // Twice, because a new length can bring other labels, of another width.
  for (int pass = 0; pass < 2; ++pass) {
    // Adds what the gauge lacks: if a new 16-pixel line cut a 150x30 gauge to 150x14, the element
    // grows by 16 in height.
    const QSize wanted = size() + Turned(kept) - GaugeSize();
    Resize(wanted.width(), wanted.height());
  }
}

void TKMAnalogDisp::Paint(TCanvas& canvas) {
  TKMGauge::Paint(canvas);
  const QRect scale = GaugeBounds();
  const TPixelSpan span = Track().span;
  const int halfHeight = GetTextHeight(font_) / 2;
  for (const auto& [text, textWidth, distance] : scaleLabels_) {
    // Vertical distances count up from the lower end. With span.to 175, distance 37 and half
    // height 7 the text starts 131 below the top of the scale, so its middle is at 138.
    const QPoint corner =
        scale.topLeft() +
        (IsVertical() ? QPoint(scale.width() + kLabelIndent, span.to - distance - halfHeight)
                      : QPoint(span.from + distance - textWidth / 2, scale.height()));
    canvas.TextOut(corner.x(), corner.y(), text, font_);
  }
}

void TKMAnalogDisp::PaintGauge(TGaugeCanvas& canvas) const {
  scale_.Paint(canvas, HasInput(), HasOutput());
}
