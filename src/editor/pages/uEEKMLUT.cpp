#include "editor/pages/uPage.h"
#include "elements/utilities/uKMLUT.h"

namespace {

const TText kTitle("ukmlut.sluttitel", "Lookup-Tabelle");
const TText kFile("ukmlut.slutfile", "Tabellendatei");
const TText kValues("ukmlut.slutwerte", "Tabellenwerte");
const TText kBetween("ukmlut.slutzwischenwert", "Zwischenwerte");
const TText kInterpolate("ukmlut.slutinterpolier", "linear interpolieren");
const TText kOnRun("ukmlut.slutonrun", "Beim Ausführen");
const TText kHide("ukmlut.sluthide", "ausblenden");
const TText kDescription(
    "ukmlut.slutdescr",
    "Lookup-Tabelle. Die verwendete Tabelle wird über ihren Dateinamen und Pfad angegeben. Die "
    "Tabelle muss zwei Spalten beinhalten, welche über ein Leerzeichen oder TAB getrennt sind. Die "
    "X-Werte stehen in der ersten Spalte und müssen aufsteigend sortiert sein. Die Lookup-Tabelle "
    "stellt selbst kein Recheninstrument dar, sondern kann über ihren Namen, welcher als Funktion "
    "verfügbar gemacht wird, aus einem beliebigen Instrument heraus aufgerufen werden. Als "
    "Funktionsargument wird der X-Wert übergeben, das Funktionsergebnis ist dann der entsprechende "
    "Y-Wert. Ist die Option \"Zwischenwerte linear interpolieren\" deaktiviert, so werden die "
    "X-Werte auf den nächst kleineren vorhandenen Tabellenwert abgerundet.");

constexpr TColor kFunctionNameColor = 0xA5F5FA;

}  // namespace

TEditorPage TEELUT() {
  using T = TKMLUT;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowDenom, &T::SetShowDenom)
      .Tinted(kFunctionNameColor)
      .Bounds()
      .FileToOpen(kFile, &T::GetFileName, &T::SetFileName)
      .SubListing(kValues, Page<T>().Table(&T::GetTableStatus, &T::GetXValues, &T::GetYValues))
      .Line()
      .Flag(kBetween, kInterpolate, &T::GetInterpolate, &T::SetInterpolate)
      .Line()
      .HideInRun(kOnRun, kHide)
      .Line()
      .Footer(320, kDescription);
}
