#include "editor/pages/uControlRows.h"
#include "elements/controls/uKMNumericOut.h"

namespace {

const TText kTitle("ukmnumericout.snumotitel", "Numerische Ausgabe");
const TText kIntOnly("ukmnumericout.snumonatval", "Nur Ganzzahlen");
const TText kDescription(
    "ukmnumericout.snumodescr",
    "Zur Ausgabe von Zahlenwerten an den angegebenen Kanal. Die Formatierung erfolgt als "
    "Zahlenwert (F). Bsp: Ausgang \"#5\" führt mit Eingabe von 12,3 zum Befehl \"#5F12,3;\"");

}  // namespace

TEditorPage TEENumericOut() {
  using T = TKMNumericOut;
  return Page<T>()
      .Header(kTitle)
      .With(kNameAndOutputRows)
      .Text(kUnitCaption, &T::GetUnit, &T::SetUnit, &T::GetShowUnit, &T::SetShowUnit)
      .Bounds()
      .Flag(kIntOnly, "", &T::GetIntOnly, &T::SetIntOnly)
      .With(kAnimationAndFontRows)
      .Background()
      .With(ClosingRows(100, kDescription));
}
