#include "editor/pages/uDisplayRows.h"
#include "elements/displays/uKMBargraph.h"

namespace {

const TText kTitle("ukmbargraph.sbartitel", "Balkenanzeige");
const TText kMarks("ukmbargraph.sbarscalemarks", "Skalenbeschriftung");
const TText kRange("ukmbargraph.sbarscalelimits", "Skalenbereich");
const TText kSteps("ukmbargraph.sbarsteps", "Anzahl Stufen");
const TText kStepClearance("ukmbargraph.sbarstepclear", "Stufenabstand");
const TText kClearance("ukmbargraph.sbarframeclear", "Randabstand");
const TText kGlow("ukmbargraph.sbarlighteffect", "Leuchteffekt");
const TText kLightColour("ukmbargraph.sbarlightcol", "Leuchtfarbe");
const TText kDarkColour("ukmbargraph.sbardarkcol", "Schattenfarbe");
const TText kBarBackground("ukmbargraph.sbarbackgnd", "Balkenhintergrund");
const TText kDescription(
    "ukmbargraph.sbardescr",
    "Die Balkenanzeige kann als Anzeigeinstrument oder zur Ausgabe verwendet werden (entsprechend "
    "Modus einstellen). Bei Verwendung als Ausgabe wird der Wert bei Loslassen der Maustaste "
    "gesendet.\n"
    "Dieses Instrument verarbeitet und sendet als Zahlenwert (\"F\") formatierte Werte. ");

}  // namespace

TEditorPage TEEBarGraph() {
  using T = TKMBargraph;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowName, &T::SetShowName)
      .With(kGaugeInputRow)
      .Output(&T::GetOutSource, &T::SetOutSource)
      .ShownIf(&T::HasOutput)
      .With(kGaugeUnitAndModeRows)
      .Bounds()
      .Flag(kMarks, kShowCaption, &T::GetShowMarks, &T::SetShowMarks)
      .Line()
      .Range(kRange, &T::GetMinScale, &T::SetMinScale, &T::GetMaxScale, &T::SetMaxScale)
      .Line()
      .Integer(kSteps, &T::GetStepQty, &T::SetStepQty)
      .Integer(kStepClearance, &T::GetStepClearance, &T::SetStepClearance)
      .IntegerPair(kClearance, "X=", &T::GetClearanceX, &T::SetClearanceX, "Y=", &T::GetClearanceY,
                   &T::SetClearanceY)
      .Line()
      .SendAnimation()
      .Line()
      .Flag(kGlow, kLightColour, &T::GetEffectA, &T::SetEffectA)
      .Flag(kGlow, kDarkColour, &T::GetEffectB, &T::SetEffectB)
      .Line()
      .Colour(kLightColour, &T::GetLightColor, &T::SetLightColor)
      .Colour(kDarkColour, &T::GetDarkColor, &T::SetDarkColor)
      .Colour(kBarBackground, &T::GetScaleBckGndColor, &T::SetScaleBckGndColor)
      .Background()
      .Frame()
      .Footer(140, kDescription);
}
