#include "editor/pages/uControlRows.h"
#include "elements/controls/uKMButton.h"

namespace {

const TText kStandard("ukmbutton.sbutstandard", "Standard (F1)");
const TText kOnOff("ukmbutton.sbutonoff", "Ein-Aus-Signal (F1+F0)");
const TText kFreeText("ukmbutton.sbutfreitext", "Freitext Zeichen (S)");
const TText kFreeNumber("ukmbutton.sbutfreizahl", "Freitext Zahl (F)");
const TText kOutputText("ukmbutton.sbutausgabetext", "Ausgabetext (S):");
const TText kOutputNumber("ukmbutton.sbutausgabewert", "Ausgabewert (F):");
const TText kDescription(
    "ukmbutton.sbutdescr",
    "Sendet beim Drücken des Tasters den Wert 1 als Zahlenwert (\"F\"). Im Modus "
    "\"Ein-Aus-Signal\" wird beim Durchdrücken des Tasters der Wert 1 und beim Loslassen der Wert "
    "0 gesendet.\n"
    "Bsp: Mit Ausgang \"#5\" erzeugt ein Drücken den Befehl \"#5F1;\"");

}  // namespace

TEditorPage TEEButton() {
  using T = TKMButton;
  return Page<T>()
      .Header(T::kTitle)
      .With(kNameAndOutputRows)
      .Bounds()
      .With(ModeRows({kStandard, kOnOff, kFreeText, kFreeNumber}, kOutputText, kOutputNumber))
      .Line()
      .With(kAnimationAndFontRows)
      .With(ClosingRows(140, kDescription));
}
