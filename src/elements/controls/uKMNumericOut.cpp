#include "elements/controls/uKMNumericOut.h"

#include "common/uConversions.h"
#include "common/uGraphics.h"
#include "common/uStringScan.h"
#include "platform/uCanvas.h"

namespace {

constexpr TColor kFill = 0xF0F0F0;
constexpr int kTextMargin = 3;
constexpr int kFieldGap = 5;

}  // namespace

const TElementKind& TKMNumericOut::Kind() {
  using T = TKMNumericOut;
  static const TElementKind kind{
      .typeName = "KMNumericOut",
      .bindingMode = TBindingMode::Output,
      .defaultSize = {200, 40},
      .fileSet = ElementSection<T>("KMNUMERICOUT")
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Text("unit", &T::GetUnit, &T::SetUnit)
                     .With(kBoundsKeys)
                     .With(kShowKeys)
                     .Flag("showUnit", &T::GetShowUnit, &T::SetShowUnit)
                     .Flag("intOnly", &T::GetIntOnly, &T::SetIntOnly)
                     .Font("font", &T::GetFont, &T::SetFont)
                     .Colour("bckGndColor", &T::GetBckGndColor, &T::SetBckGndColor)
                     .With(kClosingKeys)};
  return kind;
}

TKMNumericOut::TKMNumericOut() : TKMEntry(Kind()) {
  SetBckGndColor(kFill);
  SetFont({.size = 9});
  SetEditText("0");
  edit_.setAttribute(Qt::WA_InputMethodEnabled, false);  // its characters would pass the filter by
}

void TKMNumericOut::SetUnit(const std::string& unit) {
  SetCaptionPart(unit_, CutToCharacters(unit, kMaxUnitLength));
}

void TKMNumericOut::UpdateCaption() {
  std::string caption;
  if (GetShowDenom() && !GetDenom().empty()) caption += GetDenom() + '=';
  if (GetShowSource() && !GetSource().empty()) caption += GetSource() + '=';
  captionLabel_.SetCaption(caption);
  unitLabel_.SetCaption(showUnit_ ? unit_ : "");
  PanelResize();
}

void TKMNumericOut::FontChanged() {
  SetTextFont(edit_, GetFont());
  captionLabel_.SetFont(GetFont());
  unitLabel_.SetFont(GetFont());
  PanelResize();
}

void TKMNumericOut::PanelResize() {
  const int frame = GetFrameWidth();
  const int inner = height() - 2 * frame;
  const int buttonLeft = width() - frame - inner;
  sendButton_.setGeometry(buttonLeft, frame, inner, inner);

  const int captionWidth = GetTextWidth(captionLabel_.text(), GetFont());
  const int unitWidth = GetTextWidth(unitLabel_.text(), GetFont());
  const int unitLeft = buttonLeft - unitWidth - kTextMargin;
  captionLabel_.setGeometry(frame + kTextMargin, frame + kTextMargin, captionWidth,
                            inner - kTextMargin);
  unitLabel_.setGeometry(unitLeft, frame + kTextMargin, unitWidth, inner - kTextMargin);

  const int left = captionWidth > 0 ? captionLabel_.x() + captionWidth + kFieldGap : frame;
  const int right = unitWidth > 0 ? unitLeft - kFieldGap : buttonLeft;
  edit_.setGeometry(left, frame, std::max(right - left, 0), inner);
}

void TKMNumericOut::Send() {
  if (const std::optional<double> number = StrToFloatCheck(GetEditText())) {
    SendFloat(*number);
  } else if (CanSend()) {
    Animate(TSendState::Invalid);
  }
}

bool TKMNumericOut::Accepts(QChar typed) const {
  return QStringView(intOnly_ ? u"0123456789-" : u"0123456789-,.eE").contains(typed);
}
