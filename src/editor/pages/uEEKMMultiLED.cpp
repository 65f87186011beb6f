#include "editor/pages/uDisplayRows.h"
#include "elements/displays/uKMMultiLED.h"

namespace {

const TText kTitle("ukmmultiled.smledtitel", "LED-Leiste");
const TText kNumber("ukmmultiled.smlednumval", "Numerischen Wert");
const TText kBits("ukmmultiled.smledanzahl", "Bitbreite");
const TText kOffColour("ukmmultiled.smlednachtcol", "Nachtfarbe");
const TText kLightColour("ukmmultiled.smledleuchtcol", "Leuchtfarbe");
const TText kDescription(
    "ukmmultiled.smleddescr",
    "LED-Leiste zur binären Anzeige von Zahlen. Die über den Eingang empfangene Zahl wird auf "
    "ganze Zahlen gerundet und setzt oder löscht das Bit entsprechend ihrer Binärdarstellung. "
    "Zahlen die den Wertebereich übersteigen, werden innerhalb des gültigen Bereiches "
    "berücksichtigt. Die Bitbreite und damit die Anzahl der LEDs kann eingestellt werden. \n"
    "Beispiel: Ein Eingangswert von 5 setzt die 1. und 3. LED von rechts.");

}  // namespace

TEditorPage TEEMultiLED() {
  using T = TKMMultiLED;
  return Page<T>()
      .Header(kTitle)
      .With(kIndicatorCaptionRows)
      .Line()
      .Flag(kNumber, kShowCaption, &T::GetShowValue, &T::SetShowValue)
      .Bounds()
      .Integer(kBits, &T::GetBits, &T::SetBits)
      .Colour(kOffColour, &T::GetLedOffColor, &T::SetLedOffColor)
      .Colour(kLightColour, &T::GetLedColor, &T::SetLedColor)
      .Line()
      .Font()
      .Background()
      .Frame()
      .Footer(200, kDescription);
}
