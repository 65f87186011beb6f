#include "editor/pages/uPage.h"
#include "elements/utilities/uKMClock.h"

namespace {

const TText kTitle("ukmclock.sclktitel", "Getaktete Ausgabe");
const TText kValue("ukmclock.sclkvalue", "Wert");
const TText kInterval("ukmclock.sclkcycle", "Takt in Sekunden");
const TText kShowValue("ukmclock.sclkoutvalue", "Ausgabewert");
const TText kDecimal("ukmclock.sclkdecimal", "Nachkommastellen");
const TText kFixedDecimal("ukmclock.sclkfixeddecim", "Feste Kommastellen");
const TText kOnRun("ukmclock.sclkonrun", "Beim Ausführen");
const TText kHide("ukmclock.sclkhide", "ausblenden");
const TText kDescription(
    "ukmclock.sclkdescr",
    "Sendet Zahlenwert zyklisch an angegebenen Ausgang, das Interval wird in Sekunden angegeben. "
    "Der Ausgabewert kann konstant oder eine Berechnungsformel sein. Die Berechnung erfolgt immer "
    "im Zeitpunkt der Ausgabe und nicht eingangsgetriggert wie in anderen Instrumenten. \n"
    "So ist es bspw. möglich mit der Funktion time() die jeweils aktuelle Uhrzeit zu übermitteln.");

}  // namespace

TEditorPage TEEClock() {
  using T = TKMClock;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowDenom, &T::SetShowDenom)
      .Input(&T::GetInSource, &T::SetInSource, &T::GetShowInSource, &T::SetShowInSource,
             TCaption(kShowCaption))
      .Captioned(kValue)
      .Output(&T::GetSource, &T::SetSource, &T::GetShowOutSource, &T::SetShowOutSource)
      .Bounds()
      .Real(kInterval, &T::GetInterval, &T::SetInterval)
      .Line()
      .Flag(kShowValue, kShowCaption, &T::GetShowValue, &T::SetShowValue)
      .Integer(kDecimal, &T::GetDecimal, &T::SetDecimal)
      .ShownIf(&T::GetShowValue)
      .Flag(kFixedDecimal, "", &T::GetFixedDecimal, &T::SetFixedDecimal)
      .ShownIf(&T::GetShowValue)
      .Line()
      .HideInRun(kOnRun, kHide)
      .SendAnimation()
      .Line()
      .Footer(180, kDescription);
}
