#include "editor/pages/uPage.h"
#include "elements/utilities/uKMFileRec.h"

namespace {

const TText kTitle("ukmfilerec.srectitel", "Dateirekorder");
const TText kChannelQty("ukmfilerec.srecchqty", "Anzahl Kanäle");
const TText kColumnInput("ukmfilerec.srecinputs", "Eingang Spalte");
const TText kFileName("ukmfilerec.srecfilename", "Dateiname");
const TText kOrdinal("ukmfilerec.srecnummerier", "Nummerierung");
const TText kRecord("ukmfilerec.srecaufzeich", "Aufzeichnen");
const TText kTimestamp("ukmfilerec.sreczeitstemp", "Zeitstempel");
const TText kTimeMode("ukmfilerec.srectimemode", "Zeitformat");
const TText kRelative("ukmfilerec.srectimerelative", "Sekunden, relativ");
const TText kDateTime("ukmfilerec.srectimedatetime", "Datum und Uhrzeit");
const TText kTime("ukmfilerec.srectimetime", "Uhrzeit");
const TText kFileAccess("ukmfilerec.srecfileaccess", "Dateizugriff");
const TText kBuffered("ukmfilerec.srecbuffered", "gepuffert");
const TText kFileType("ukmfilerec.srecfiletype", "Dateiformat");
const TText kCsv("ukmfilerec.sreccsv", "csv-kompatibel");
const TText kOnRun("ukmfilerec.sreconrun", "Beim Ausführen");
const TText kHide("ukmfilerec.srechide", "ausblenden");
const TText kDescription(
    "ukmfilerec.srecdescr",
    "Schreibt eingehende Werte in Datei. Es werden sowohl numerische Werte (F) als auch "
    "Zeichenketten (S) verarbeitet. Optional können die Werte durchnummeriert werden und/oder mit "
    "einem Zeitstempel (in Sekunden) versehen werden. Nach dem Öffnen des Projekts und nach "
    "\"Werte zurücksetzen\" wird die Datei überschrieben. Ansonsten werden bei mehrmaligem "
    "Verbinden die Werte jeweils angehängt.\n"
    "Gepufferter Dateizugriff ermöglicht höhere Datenraten, die Daten werden aber häufig erst beim "
    "Trennen der Verbindung vollständig geschrieben.\n"
    "Die Option \"csv-kompatibel\" ermöglicht eine Spaltentrennung beim Öffnen der Datei mit "
    "Tabellenkalkulationen.");

}  // namespace

TEditorPage TEEFileRec() {
  using T = TKMFileRec;
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowDenom, &T::SetShowDenom)
      .Line()
      .Integer(kChannelQty, &T::GetChannelQty, &T::SetChannelQty)
      .Input(&T::GetSource, &T::SetSource, &T::GetShowSource, &T::SetShowSource)
      .Family({2, T::kMaxInputs}, &T::FurtherInputQty,
              [](auto& each) {
                each.Input(&T::GetInputSource, &T::SetInputSource).Captioned(kColumnInput + " {}");
              })
      .Bounds()
      .FileToSave(kFileName, &T::GetFile, &T::SetFile)
      .Line()
      .Flag(kOrdinal, kRecord, &T::GetOrdinal, &T::SetOrdinal)
      .Flag(kTimestamp, kRecord, &T::GetTimestamp, &T::SetTimestamp)
      .Choice(kTimeMode, {kRelative, kDateTime, kTime}, &T::GetTimeMode, &T::SetTimeMode)
      .Line()
      .Flag(kFileAccess, kBuffered, &T::GetWriteBuffered, &T::SetWriteBuffered)
      .Line()
      .Flag(kFileType, kCsv, &T::GetCsvFile, &T::SetCsvFile)
      .Line()
      .HideInRun(kOnRun, kHide)
      .Line()
      .Footer(320, kDescription);
}
