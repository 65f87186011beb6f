#include "editor/pages/uControlRows.h"
#include "elements/controls/uKMBMPButton.h"

namespace {

const TText kTitle("ukmbmpbutton.sbmpbuttitel", "Bitmap-Taster");
const TText kStandard("ukmbmpbutton.sbmpbutstandard", "Standard (F1)");
const TText kOnOff("ukmbmpbutton.sbmpbutonoff", "Ein-Aus-Signal (F1+F0)");
const TText kFreeText("ukmbmpbutton.sbmpbutfreitext", "Freitext Zeichen (S)");
const TText kFreeNumber("ukmbmpbutton.sbmpbutfreizahl", "Freitext Zahl (F)");
const TText kOutputText("ukmbmpbutton.sbmpbutausgabetext", "Ausgabetext (S):");
const TText kOutputNumber("ukmbmpbutton.sbmpbutausgabewert", "Ausgabewert (F):");
const TText kUp("ukmbmpbutton.sbmpbutunpressed", "Taster ungedrückt");
const TText kDown("ukmbmpbutton.sbmpbutpressed", "Taster gedrückt");
const TText kOver("ukmbmpbutton.sbmpbutmarked", "Taster markiert");
const TText kDescription("ukmbmpbutton.sbmpbutdescr",
                         "Die Bitmap-Instrumente können durch die zugewiesenen Bilddateien eine "
                         "beliebige Gestalt annehmen. Die Größe bestimmt sich aus der Bitmap.\n"
                         "Sendet beim Drücken des Tasters den Wert 1 als Zahlenwert (\"F\"). Im "
                         "Modus \"Ein-Aus-Signal\" wird beim Durchdrücken des Tasters der Wert 1 "
                         "und beim Loslassen der Wert 0 gesendet.\n"
                         "Bsp: Mit Ausgang \"#5\" erzeugt ein Drücken den Befehl \"#5F1;\"");

}  // namespace

TEditorPage TEEBMPButton() {
  using T = TKMBmpButton;
  return Page<T>()
      .Header(kTitle)
      .With(kNameAndOutputRows)
      .Bounds()
      .With(ModeRows({kStandard, kOnOff, kFreeText, kFreeNumber}, kOutputText, kOutputNumber))
      .With(SkinRows({kUp, kDown, kOver}))
      .With(kAnimationAndFontRows)
      .With(ClosingRows(200, kDescription));
}
