#include "editor/pages/uControlRows.h"
#include "elements/controls/uKMStringSend.h"

namespace {

const TText kTitle("ukmstringsend.sstrotitel", "Zeichenausgabe");
const TText kEditBackColor("ukmstringsend.sstrocoltextback", "Farbe Schriftfeld");
const TText kDescription(
    "ukmstringsend.sstrodescr",
    "Sendet beliebige im Textfeld eingegebene Zeichenfolge an den in Signalausgang angegebenen "
    "Kanal.\n"
    "Bsp: Zeichenfolge \"Test12\" und Ausgang \"#5\" resultiert in Ausgabe \"#5STest12;\"");

}  // namespace

TEditorPage TEEStringSend() {
  using T = TKMStringSend;
  return Page<T>()
      .Header(kTitle)
      .With(kNameAndOutputRows)
      .Bounds()
      .With(kAnimationAndFontRows)
      .Background()
      .Colour(kEditBackColor, &T::GetEditBackColor, &T::SetEditBackColor)
      .With(ClosingRows(120, kDescription));
}
