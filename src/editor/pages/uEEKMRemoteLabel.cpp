#include "editor/pages/uPage.h"
#include "elements/displays/uKMRemoteLabel.h"

namespace {

const TText kTitle("ukmremotelabel.srlbltitel", "Fernanzeige");
const TText kDescription(
    "ukmremotelabel.srlbldescr",
    "Zeigt Zeichenfolge (\"S\") an, die über den in Signaleingang definierten Kanal eingeht.\n"
    "Bsp: Mit Eingang \"#5\" erscheint die Anzeige \"Eins\" beim Befehl \"#5SEins;\"");

}  // namespace

TEditorPage TEERemoteLabel() {
  using T = TKMRemoteLabel;
  return Page<T>()
      .Header(kTitle)
      .Name()
      .Input(&T::GetSource, &T::SetSource)
      .Bounds()
      .Text(kInitValCaption, &T::GetInitText, &T::SetInitText)
      .Line()
      .Font()
      .Background()
      .Frame()
      .Footer(100, kDescription);
}
