#include "editor/pages/uPage.h"
#include "elements/utilities/uKMBeep.h"

namespace {

const TText kTitle("ukmbeep.sbeeptitel", "Signalton");
const TText kContinuous("ukmbeep.sbeepdauerton", "Dauerton");
const TText kPulsed("ukmbeep.sbeepintervton", "Intervallton");
const TText kImpulse("ukmbeep.sbeepimpulston", "Einzelimpuls");
const TText kOnTime("ukmbeep.sbeepeindauer", "Signaldauer (Sek)");
const TText kFrequency("ukmbeep.sbeepfreq", "Tonfrequenz (Hz)");
const TText kOnRun("ukmbeep.sbeeponrun", "Beim Ausführen");
const TText kHide("ukmbeep.sbeephide", "ausblenden");
const TText kShowTone("ukmbeep.sbeepanim", "Tonausgabe");
const TText kDescription(
    "ukmbeep.sbeepdescr",
    "Tongeber für Signaltöne mit einstellbarer Frequenz. Im Modus Dauerton wird die Tonausgabe bei "
    "einem Eingangswert größer 0 gestartet und bei einem Wert kleiner gleich 0 beendet. In "
    "gleicher Weise verhält es sich im Modus Intervallton allerdings mit intermittierendem Ton. Im "
    "Modus Einzelimpuls wird bei jedem eingehenden Wert größer Null ein Tonimpuls mit angegebener "
    "Länge ausgegeben. Gehen weitere Werte während einer Tonausgabe ein, so werden diese, bis auf "
    "einen, verworfen. Funktion nur unter Windows");

}  // namespace

TEditorPage TEEBeep() {
  using T = TKMBeep;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowDenom, &T::SetShowDenom)
      .Input(&T::GetSource, &T::SetSource)
      .Line()
      .Position()
      .Size()
      .EditsEnabledIf(true, false)
      .Line()
      .Choice(kModeCaption, {kContinuous, kPulsed, kImpulse}, &T::GetMode, &T::SetMode)
      .Line()
      .Real(kOnTime, &T::GetOnTime, &T::SetOnTime)
      .ShownIf([](const T& beep) { return beep.GetMode() != TBeepMode::Continuous; })
      .Integer(kFrequency, &T::GetFrequency, &T::SetFrequency)
      .Line()
      .HideInRun(kOnRun, kHide)
      .SendAnimation(kShowTone)
      .Line()
      .Footer(240, kDescription);
}
