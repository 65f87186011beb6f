#include "editor/pages/uPage.h"
#include "elements/utilities/uKMInOut.h"

namespace {

const TText kTitle("ukminout.siotitel", "Eingabe/Ausgabe");
const TText kOnRun("ukminout.sioonrun", "Beim Ausführen");
const TText kHide("ukminout.siohide", "ausblenden");
const TText kDescription(
    "ukminout.siodescr",
    "Eingehende Werte werden berechnet und sofort an den Ausgang geleitet. Auf diese Weise können "
    "von der Gegenstelle ausgelöste Berechungen durchgeführt werden oder auch Werte von einer "
    "Schnittstelle an die nächste weitergeleitet werden.\n"
    "Wenn kein Ausgang angegeben ist, wird der Eingang dennoch berechnet.");

}  // namespace

TEditorPage TEEInOut() {
  using T = TKMInOut;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowDenom, &T::SetShowDenom)
      .Input(&T::GetSource, &T::SetSource)
      .Input(&T::GetOutSource, &T::SetOutSource)
      .Captioned(kOutputRowCaption)
      .Bounds()
      .HideInRun(kOnRun, kHide)
      .SendAnimation(kSendAnimCaption)
      .Line()
      .Footer(160, kDescription);
}
