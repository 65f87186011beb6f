#include "editor/pages/uPage.h"
#include "elements/displays/uKMNumericDisp.h"

namespace {

const TText kTitle("ukmnumericdisp.snumititel", "Numerische Digitalanzeige");
const TText kDecimal("ukmnumericdisp.snumidecimal", "Nachkommastellen");
const TText kFixedDecimal("ukmnumericdisp.snumifixeddecim", "Feste Kommastellen");
const TText kDescription(
    "ukmnumericdisp.snumidescr",
    "Zeigt Zahlenwert numerisch an, der sich aus der in Eingang definierten Berechnungsvorschrift "
    "bestimmt. Eingangswerte müssen als Zahlenwert (\"F\") formatiert sein \n"
    "Bsp: Eingang \"#5+1\" führt mit Befehl \"#5F12,3;\" zur Anzeige \"13,3\"");

}  // namespace

TEditorPage TEENumericDisp() {
  using T = TKMNumericDisp;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowName, &T::SetShowName)
      .Input(&T::GetSource, &T::SetSource, &T::GetShowSource, &T::SetShowSource)
      .Text(kUnitCaption, &T::GetUnit, &T::SetUnit, &T::GetShowUnit, &T::SetShowUnit)
      .Bounds()
      .Decimals(kDecimal, kFixedDecimal)
      .Line()
      .Font()
      .Background()
      .Frame()
      .Footer(140, kDescription);
}
