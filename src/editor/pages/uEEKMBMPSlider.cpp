#include "editor/pages/uControlRows.h"
#include "elements/controls/uKMBMPSlider.h"

namespace {

const TText kTitle("ukmbmpslider.sbmpslititel", "Bitmap-Schieberegler");
const TText kBar("ukmbmpslider.sbmpslihintergr", "Hintergrund");
const TText kHandle("ukmbmpslider.sbmpslischieber", "Schieber");
const TText kBarMarked("ukmbmpslider.sbmpslihtgrmark", "Hintergr. markiert");
const TText kHandleMarked("ukmbmpslider.sbmpslimark", "Schieber markiert");
const TText kEndOffsets("ukmbmpslider.sbmpsliversatzanschl", "Versatz Anschlag");
const TText kLower("ukmbmpslider.sbmpsliunterer", "unterer");
const TText kUpper("ukmbmpslider.sbmpslioberer", "oberer");
const TText kAxialOffset("ukmbmpslider.sbmpsliachsversatz", "Achsenversatz");
const TText kSteps("ukmbmpslider.sbmpslislidersteps", "Schritte Schieber");
const TText kScale("ukmbmpslider.sbmpslilimits", "Skalenbereich");
const TText kDescription(
    "ukmbmpslider.sbmpslidescr",
    "Die Bitmap-Instrumente können durch die zugewiesenen Bilddateien eine beliebige Gestalt "
    "annehmen. Die Größe bestimmt sich aus der Bitmap.\n"
    "Schieberegler sendet beim Loslassen der Maus die aktuelle Stellung als Zahlenwert (\"F\").");

}  // namespace

TEditorPage TEEBMPSlider() {
  using T = TKMBmpSlider;
  return Page<T>()
      .Header(kTitle)
      .With(kNameAndOutputRows)
      .Bounds()
      .Choice(kOrientationCaption, {kHorizontalCaption, kVerticalCaption}, &T::GetIsVert,
              &T::SetIsVert)
      .With(SkinRows({kBar, kHandle, kBarMarked, kHandleMarked}))
      .IntegerPair(kEndOffsets, kLower, &T::GetEndOffset1, &T::SetEndOffset1, kUpper,
                   &T::GetEndOffset2, &T::SetEndOffset2)
      .Integer(kAxialOffset, &T::GetAxialOffset, &T::SetAxialOffset)
      .Line()
      .Integer(kSteps, &T::GetSlideSteps, &T::SetSlideSteps)
      .Range(kScale, &T::GetMinScale, &T::SetMinScale, &T::GetMaxScale, &T::SetMaxScale)
      .Decimals()
      .Line()
      .With(kAnimationAndFontRows)
      .With(ClosingRows(120, kDescription));
}
