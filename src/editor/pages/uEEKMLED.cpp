#include "editor/pages/uDisplayRows.h"
#include "elements/displays/uKMLED.h"

namespace {

const TText kTitle("ukmled.sledtitel", "LED-Anzeige");
const TText kColourCount("ukmled.sledcolqty", "Anzahl Farben");
const TText kOffColour("ukmled.slednachtcol", "Nachtfarbe");
const TText kLightColour("ukmled.sledleuchtcol", "LeuchtFarbe");
const TText kDescription(
    "ukmled.sleddescr",
    "Einzelne LED. Die Anzahl der Leuchtfarben kann bis maximal 10 Farben eingestellt werden. "
    "Jeder Farbe ist ein Index zugeordnet (0;1;2;3...) über welchen sie über den Eingang angewählt "
    "werden kann. Ein Eingangswert von 0 zeigt die Nachtfarbe, ein Wert von 1 die Leuchtfarbe 1 "
    "usw.. Zwischenwerte werden aufgerundet.");

}  // namespace

TEditorPage TEELED() {
  using T = TKMLED;
  return Page<T>()
      .Header(kTitle)
      .With(kIndicatorCaptionRows)
      .Bounds()
      .Integer(kColourCount, &T::GetColorQty, &T::SetColorQty)
      .Colour(kOffColour + " (=0)", &T::GetOffColor, &T::SetOffColor)
      .Family({1, T::kMaxColors}, &T::GetColorQty,
              [](auto& each) { each.Colour(kLightColour + " (={})", &T::GetColor, &T::SetColor); })
      .Line()
      .Font()
      .Frame()
      .Footer(160, kDescription);
}
