/*
 * Describes the editor page of a TKMXYChart with the chart helpers, which get their wording from
 * kTexts. One input row for X stands above the curve rows, which carry the Y inputs. The rows for
 * scales, axes, control channel and looks follow, partly as sub-listings. The page stores
 * accessors and no values, so it does not depend on a particular chart.
 */
#include "editor/pages/uChartRows.h"
#include "elements/charts/uKMXYChart.h"

namespace {

const TText kTitle("ukmxychart.sxychtitel", "XY-Diagramm");
const TText kCurveLine("ukmxychart.sxychkurvenlinie", "Kurvenlinie");
const TText kControlChannel("ukmxychart.sxychsteuerkanal", "Steuerkanal");
// The user has to know the order of sending: a point is entered when X arrives, so the Y values
// must be there before it.
const TText kDescription(
    "ukmxychart.sxychdescr",
    "XY-Diagramm zur Anzeige von Punkten.\n"
    "Die Koordinaten ergeben sich aus den Eingängen X und Y. Ein Punkt wird immer dann "
    "eingetragen, wenn im Eingang X ein neuer Wert eingeht. Alle Y-Kanäle sind passiv. D.h. es "
    "muss zuerst der Y-Wert gesendet werden (die Y-Werte) und anschließend der X-Wert. Über den "
    "Steuerkanal kann die Anzeige gelöscht werden.");
// Shown at the end of the sub-listing of a curve, because the axes named there are set up in a
// different sub-listing.
const TText kCurveDescription(
    "ukmxychart.sxychcurvesettingdescr",
    "Im Feld Werteachse erfolgt die Zuordnung zu den Y-Achsen. Es können bis zu 6 Y-Achsen im "
    "Untermenü Achseneinstellungen angelegt werden.");
// Clear and Reset are described as equal here, so this text cannot be shared with a chart in which
// they differ.
const TText kControlDescription(
    "ukmxychart.sxychsteuerkanaldescr",
    "Über den Steuerkanal kann das Diagramm von der Gegenstelle aus zurückgesetzt werden.\n"
    "Die Befehle 'Clear' und 'Reset' löschen alle Werte im Diagramm. Beide Befehle verhalten sich "
    "gleich.\n"
    "Bsp.: Befehl #7SReset; mit Eingang #7\n"
    "\n"
    "Die Diagrammgrenzen können mit den Befehlen 'XMin','XMax', 'YMin' und 'YMax' eingestellt "
    "werden, die Skalenteilung mit 'XSpacing' und 'YSpacing'. Die gewünschten Werte müssen als "
    "Zahl (F) an den gleichen Eingang geschickt werden bevor der Befehl selbst abgesetzt wird. \n"
    "Die Sequenz #7F200; #7SXMax; mit Eingang #7 setzt die X-Achse auf den Max-Wert 200.");

// The members have to keep the order of their declaration in TChartTexts. The blank at the end of
// yAxisSettings matters: the page appends "{}" directly, so index 1 gives "Einstellungen Y-Achse
// 1".
const TChartTexts kTexts{
    .curveQty{"ukmxychart.sxychanzkurven", "Anzahl Kurven"},
    .xRange{"ukmxychart.sxychscalex", "X-Achse"},
    .yRange{"ukmxychart.sxychscaley", "Y-Achse"},
    .spacing{"ukmxychart.sxychspacing", "Skalenteilung"},
    .spacingX{"ukmxychart.sxychzeitx", "X"},
    .spacingY{"ukmxychart.sxychvaly", "Y"},
    .curveBackColor{"ukmxychart.sxychcurvebackcol", "Kurvenhintergrund"},
    .curveSettings{"ukmxychart.sxychkurveneinst", "Einstellungen Kurve"},
    .curveColor{"ukmxychart.sxychkuvenfarbe", "Kurvenfabe"},
    .curveStrength{"ukmxychart.sxychkurvenstaerke", "Linienstärke"},
    .curveAxis{"ukmxychart.sxychyachse", "Y-Achse"},
    .axisSettings{"ukmxychart.sxychachseinst", "Achseneinstellungen"},
    .xAxisSettings{"ukmxychart.sxychxachseinst", "Einstellungen X-Achse"},
    .axisQty{"ukmxychart.sxychanzyachsen", "Anzahl Y-Achsen"},
    .yAxisSettings{"ukmxychart.sxychyachseinst", "Einstellungen Y-Achse "},
    .axisTitle{"ukmxychart.sxychachtitel", "Achsentitel"},
    .side{"ukmxychart.sxychanordnung", "Anordnung"},
    .leftSide{"ukmxychart.sxychlinks", "linksseitig"},
    .decimals{"ukmxychart.sxychdecimal", "Nachkommastellen"},
    .fixedDecimals{"ukmxychart.sxychfixeddecim", "Feste Kommastellen"},
    .axisColor{"ukmxychart.sxychachsfarbe", "Achsfarbe"},
    .scaleFont{"ukmxychart.sxychskalenfont", "Skalenbeschriftung"},
    .titleFont{"ukmxychart.sxychtitelfont", "Titelschriftart"},
};

}  // namespace

TEditorPage TEEXYChart() {
  using T = TKMXYChart;
  // Input() sets a general caption, which Captioned() then replaces with the one for X, so the two
  // calls belong together. CurvePage() returns a page that can still grow, and Description() adds
  // its row at the end before the page is handed to CurveRows. kControlChannel serves twice, as
  // the caption of the row and for the page behind it.
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowName, &T::SetShowName)
      .Line()
      .Input(&T::GetSource, &T::SetSource)
      .Captioned(kInCaption + " X")
      .Line()
      .With(CurveRows(kTexts, kInCaption + " Y{}",
                      CurvePage(kTexts).Description(140, kCurveDescription)))
      .Line()
      .With(ScaleRows(kTexts))
      .Line()
      .Flag(kCurveLine, kShowCaption, &T::GetLineVisible, &T::SetLineVisible)
      .Line()
      .SubListing(kTexts.axisSettings, AxesPage(kTexts, kTexts.yAxisSettings + "{}"))
      .Line()
      .SubListing(kControlChannel, ControlPage(kControlChannel, 300, kControlDescription))
      .Line()
      .With(ChartLooksRows(kTexts))
      .Line()
      .Footer(180, kDescription);
}
