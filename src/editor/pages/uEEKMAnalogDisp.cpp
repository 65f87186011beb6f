#include "editor/pages/uDisplayRows.h"
#include "elements/displays/uKMAnalogDisp.h"

namespace {

const TText kTitle("ukmanalogdisp.sanatitel", "Analoganzeige/-schieber");
const TText kNumber("ukmanalogdisp.sananumval", "Numerischen Wert");
const TText kScaleLabels("ukmanalogdisp.sanashowmarks", "Skalenbeschriftung");
const TText kDecimal("ukmanalogdisp.sanadecimal", "Nachkommastellen");
const TText kFixedDecimal("ukmanalogdisp.sanafixeddecim", "Feste Kommastellen");
const TText kRange("ukmanalogdisp.sanalimits", "Skalenbereich");
const TText kSpacing("ukmanalogdisp.sanaspacing", "Teilung");
const TText kSubspacing("ukmanalogdisp.sanasubspacing", "Feinteilung");
const TText kThickness("ukmanalogdisp.sanastaerke", "Skalenstärke");
const TText kSubThickness("ukmanalogdisp.sanafein", "Fein");
const TText kSliderSteps("ukmanalogdisp.sanaslidersteps", "Schritte Schieber");
const TText kNeedleColour("ukmanalogdisp.sanazeigercol", "Zeigerfarbe");
const TText kScaleColour("ukmanalogdisp.sanaskalencol", "Skalenfarbe");
const TText kScaleBackground("ukmanalogdisp.sanascalebackcol", "Skalenhintergrund");
const TText kDescription(
    "ukmanalogdisp.sanadescr",
    "Zeigt Zahlenwert, der sich aus der in Eingang definierten Berechnungsvorschrift bestimmt, auf "
    "einer Analogskala an (Modus Eingang). Alternativ kann das Instrument als Schieberegler "
    "konfiguriert werden (Modus Augang) oder beides gemischt (Modus Ein- und Ausgang). "
    "Eingangswerte müssen als Zahlenwert (\"F\") formatiert sein. \n"
    "Bsp: Eingang \"#5\" führt mit Befehl \"#5F12;\" zur Darstellung des Wertes \"12\" auf der "
    "Skala.");

}  // namespace

TEditorPage TEEAnalogDisp() {
  using T = TKMAnalogDisp;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowName, &T::SetShowName)
      .ShownIf(&T::HasInput)
      .Text(kOutNameCaption, &T::GetOutDenom, &T::SetOutDenom, &T::GetShowOutName,
            &T::SetShowOutName)
      .ShownIf(&T::HasOutput)
      .With(kGaugeInputRow)
      .Output(&T::GetOutSource, &T::SetOutSource, &T::GetShowOutSource, &T::SetShowOutSource)
      .ShownIf(&T::HasOutput)
      .With(kGaugeUnitAndModeRows)
      .Line()
      .Flag(kNumber, kShowCaption, &T::GetShowNumeric, &T::SetShowNumeric)
      .Flag(kScaleLabels, kShowCaption, &T::GetScaleLabeling, &T::SetScaleLabeling)
      .Decimals(kDecimal, kFixedDecimal)
      .Bounds()
      .Range(kRange, &T::GetMinScale, &T::SetMinScale, &T::GetMaxScale, &T::SetMaxScale)
      .Line()
      .IntegerDouble(kSpacing, &T::GetSpacing, &T::SetSpacing, kSubspacing, &T::GetSubspacing,
                     &T::SetSubspacing)
      .RealDouble(kThickness, &T::GetThickness, &T::SetThickness, kSubThickness,
                  &T::GetSubThickness, &T::SetSubThickness)
      .Line()
      .Integer(kSliderSteps, &T::GetSlideSpacing, &T::SetSlideSpacing)
      .EnabledIf(&T::HasOutput)
      .SendAnimation()
      .Line()
      .Font()
      .Colour(kNeedleColour, &T::GetNeedleColor, &T::SetNeedleColor)
      .Colour(kScaleColour, &T::GetScaleColor, &T::SetScaleColor)
      .Background()
      .Colour(kScaleBackground, &T::GetScaleBckGndColor, &T::SetScaleBckGndColor)
      .Frame()
      .Footer(200, kDescription);
}
