#include "editor/pages/uControlRows.h"
#include "elements/controls/uKMBMPSwitch.h"

namespace {

const TText kTitle("ukmbmpswitch.sbmpswititel", "Bitmap-Schalter");
const TText kStandard("ukmbmpswitch.sbmpswistandard", "Standard (F)");
const TText kFreeText("ukmbmpswitch.sbmpswifreitext", "Freitext Zeichen (S)");
const TText kFreeNumber("ukmbmpswitch.sbmpswifreizahl", "Freitext Zahl (F)");
const TText kOutputText("ukmbmpswitch.sbmpswiausgabetext", "Ausgabetext (S):");
const TText kOutputNumber("ukmbmpswitch.sbmpswiausgabewert", "Ausgabewert (F):");
const TText kOff("ukmbmpswitch.sbmpswiswitchpos0", "Schaltstellung 0");
const TText kOn("ukmbmpswitch.sbmpswiswitchpos1", "Schaltstellung 1");
const TText kOffMarked("ukmbmpswitch.sbmpswiswitchpos0marked", "Stellung 0 markiert");
const TText kOnMarked("ukmbmpswitch.sbmpswiswitchpos1marked", "Stellung 1 markiert");
const TText kDescription(
    "ukmbmpswitch.sbmpswidescr",
    "Die Bitmap-Instrumente können durch die zugewiesenen Bilddateien eine beliebige Gestalt "
    "annehmen. Die Größe bestimmt sich aus der Bitmap.\n"
    "Wechselt beim Drücken die Schalterstellung und sendet entsprechend den Wert 0 oder 1 als "
    "Zahlenwert (\"F\"). Im Modus Freitext und Freizahl kann dem Wert der Schaltstellung ein "
    "beliebiger Text vorangestellt werden");

}  // namespace

TEditorPage TEEBMPSwitch() {
  using T = TKMBmpSwitch;
  return Page<T>()
      .Header(kTitle)
      .With(kNameAndOutputRows)
      .Bounds()
      .With(ModeRows({kStandard, kFreeText, kFreeNumber}, kOutputText, kOutputNumber))
      .With(SkinRows({kOff, kOn, kOffMarked, kOnMarked}))
      .With(kAnimationAndFontRows)
      .With(ClosingRows(180, kDescription));
}
