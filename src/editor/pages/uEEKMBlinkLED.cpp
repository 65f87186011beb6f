#include "editor/pages/uDisplayRows.h"
#include "elements/displays/uKMBlinkLED.h"

namespace {

const TText kTitle("ukmblinkled.sbledtitel", "Blink-LED");
const TText kOffColour("ukmblinkled.sblednachtcol", "Nachtfarbe");
const TText kLightColour("ukmblinkled.sbledleuchtcol", "LeuchtFarbe");
const TText kOnTime("ukmblinkled.sbledeindauer", "Einschaltdauer/Sek.");
const TText kDescription(
    "ukmblinkled.sbleddescr",
    "Blink-LED. Löst immer dann ein Blinkvorgang mit eingestellter Leuchtdauer aus, wenn ein Wert "
    "größer 0 eingeht. Die Pausenzeit ist mindestens so lange wie die Leuchtdauer. Der erste "
    "während einem aktiven Blinkvorgang eingehende Wert wird gespeichert und löst sofort nach der "
    "Pausenzeit ein neues Blinken aus. So wird ein gleichmäßiges Blinken erreicht, wenn viele "
    "Befehle schnell hintereinander eingehen.");

}  // namespace

TEditorPage TEEBlinkLED() {
  using T = TKMBlinkLED;
  return Page<T>()
      .Header(kTitle)
      .With(kIndicatorCaptionRows)
      .Bounds()
      .Colour(kOffColour + "  (=0)", &T::GetLedOffColor, &T::SetLedOffColor)
      .Colour(kLightColour + " (=1)", &T::GetLedColor, &T::SetLedColor)
      .Line()
      .Real(kOnTime, &T::GetOnTime, &T::SetOnTime)
      .Line()
      .Font()
      .Frame()
      .Footer(180, kDescription);
}
