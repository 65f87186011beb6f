/*
 * Describes the editor page of a TKMTrayIcon, whose rows depend on two of its settings. Tray mode
 * hides the output row, and the number of icons decides how many file rows are visible. No handler
 * is needed for either, since the conditions are asked again after each write.
 */
#include "editor/pages/uPage.h"
#include "elements/utilities/uKMTrayIcon.h"

namespace {

const TText kTitle("ukmtrayicon.straytitel", "Taskleistensymbol");
const TText kClickOutput("ukmtrayicon.strayausgangklick", "Ausgang (Klick)");
const TText kTrayMode("ukmtrayicon.straytraymodus", "Tray-Modus");
const TText kOfflineIcon("ukmtrayicon.strayofflineiconfile", "Offlinesymbol");
const TText kIconQty("ukmtrayicon.strayiconqty", "Anzahl Symbole");
const TText kIconFile("ukmtrayicon.strayiconfile", "Symboldatei");
// The limit of ten is written out here, while the page takes it from T::kMaxIcons, so the two have
// to change together.
const TText kDescription(
    "ukmtrayicon.straydescr",
    "Zeigt ein Symbol im Infobereich der Taskleiste. Der Wert am Eingang wählt eines von bis zu "
    "zehn Symbolen; Zwischenwerte wählen das nächsthöhere. Bei getrennter Verbindung erscheint das "
    "Offlinesymbol.\n"
    "Ein Klick auf das Symbol sendet den Wert 1 als Zahlenwert (\"F\") auf dem Ausgang.\n"
    "Im Tray-Modus steht das Programm nicht in der Taskleiste. Sein Fenster verschwindet, sobald "
    "es minimiert wird oder den Fokus verliert, und ein Klick auf das Symbol holt es zurück, statt "
    "zu senden. Nur ein Taskleistensymbol kann im Tray-Modus sein.");

}  // namespace

TEditorPage TEETrayIcon() {
  using T = TKMTrayIcon;
  // Captioned and ShownIf act on the row added last, here the output, and must follow it directly.
  // Family creates the rows for all indices up front and shows the first GetIconQty() of them:
  // with 3 icons, those with index 0, 1 and 2.
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowDenom, &T::SetShowDenom)
      .Input(&T::GetSource, &T::SetSource, &T::GetShowSource, &T::SetShowSource)
      .Output(&T::GetOutSource, &T::SetOutSource)
      .Captioned(kClickOutput)
      .ShownIf(std::not_fn(&T::GetTrayMode))
      .Line()
      .Flag(kTrayMode, kActiveCaption, &T::GetTrayMode, &T::SetTrayMode)
      .Bounds()
      .Picture(kOfflineIcon, &T::GetOfflineIconFile, &T::SetOfflineIconFile)
      .Line()
      .Integer(kIconQty, &T::GetIconQty, &T::SetIconQty)
      .Family(
          {0, T::kMaxIcons - 1}, &T::GetIconQty,
          [](auto& each) { each.Picture(kIconFile + " (={})", &T::GetIconFile, &T::SetIconFile); })
      .Line()
      .Footer(260, kDescription);
}
