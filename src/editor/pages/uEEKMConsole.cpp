#include "editor/pages/uPage.h"
#include "elements/displays/uKMConsole.h"

namespace {

const TText kTitle("ukmconsole.skonstitel", "Konsoleninstrument");
const TText kMaxLines("ukmconsole.ckonszeilenpuffer", "Zeilenpuffer");
const TText kOrdinal("ukmconsole.skonsnummerier", "Nummerierung");
const TText kTimestamp("ukmconsole.skonszeitstemp", "Zeitstempel");
const TText kTimeMode("ukmconsole.skonstimemode", "Zeitformat");
const TText kRelative("ukmconsole.skonstimerelative", "Sekunden, relativ");
const TText kDateTime("ukmconsole.skonstimedatetime", "Datum und Uhrzeit");
const TText kTime("ukmconsole.skonstimetime", "Uhrzeit");
const TText kSeparator("ukmconsole.skonstrennzeichen", "Trennzeichen");
const TText kTagColor("ukmconsole.skonstagcolor", "Schriftfarbe 2");
const TText kDescription(
    "ukmconsole.skonsdescr",
    "Listet eingehende Zeichenfolgen (\"S\") und Zahlenwerte (\"F\") untereinnander auf. \n"
    "Die Nummerierung und Zeitstempel (optional) werden in der \"Schriftfarbe 2\" angezeigt. Das "
    "Trennzeichen wird zwischen Nummerierung, Zeitstempel und Text plaziert (Standardwert: "
    "Leerzeichen).");

}  // namespace

TEditorPage TEEConsole() {
  using T = TKMConsole;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowName, &T::SetShowName)
      .Input(&T::GetSource, &T::SetSource, &T::GetShowSource, &T::SetShowSource)
      .Bounds()
      .Integer(kMaxLines, &T::GetMaxLineQty, &T::SetMaxLineQty)
      .Line()
      .Flag(kOrdinal, kShowCaption, &T::GetOrdinal, &T::SetOrdinal)
      .Flag(kTimestamp, kShowCaption, &T::GetTimestamp, &T::SetTimestamp)
      .Choice(kTimeMode, {kRelative, kDateTime, kTime}, &T::GetTimeMode, &T::SetTimeMode)
      .Text(kSeparator, &T::GetSeparator, &T::SetSeparator)
      .Line()
      .Font()
      .Colour(kTagColor, &T::GetTagColor, &T::SetTagColor)
      .Background()
      .Frame()
      .Line()
      .Footer(160, kDescription);
}
