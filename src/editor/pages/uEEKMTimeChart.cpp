/*
 * Describes the editor page of a TKMTimeChart as one chain of calls, each adding its row or run of
 * rows below the ones before. The chart helpers take their wording from kTexts, so the same
 * helpers can serve another chart with other texts. Nothing is read from a chart here: the page
 * holds accessors, which the rows call later with the object being edited. The finished chain
 * turns into a TEditorPage on return.
 */
#include "editor/pages/uChartRows.h"
#include "elements/charts/uKMTimeChart.h"

namespace {

const TText kTitle("ukmtimechart.smchtitel", "Zeitdiagramm");
// The page appends " {}" for the index of the curve, so this text stays without a number.
const TText kCurveInput("ukmtimechart.smchin", "Eingang Kurve");
const TText kPeriod("ukmtimechart.smchperiode", "Abtastperiode/Sek");
const TText kTimeDate("ukmtimechart.smchtimedate", "Uhrzeit und Datum");
// The limits of 10 curves and 6 axes are plain words here and do not follow a change of the
// chart's own limits.
const TText kDescription(
    "ukmtimechart.smchdescr",
    "Zeichnet Zahlenwerte (\"F\") auf, die sich aus der in Eingang definierten "
    "Berechnungsvorschrift bestimmen. Die Aufzeichnung erfolgt in Intervallen definiert in "
    "\"Abtastperiode\" (in Sekunden) aus dem internen Speicher, es ist keine Aktualisierung über "
    "den Eingang in gleichem Maße erforderlich. Es sind bis zu 10 Kurven mit mit bis zu 6 Y-Achsen "
    "möglich.\n"
    "Bsp: Eingang \"#5\" führt mit Befehl \"#5F12,3;\" zur Aufzeichnung von \"12,3\"");
// The text is not tied to the commands of the chart, so a new or renamed command needs a change
// here as well.
const TText kControlDescription(
    "ukmtimechart.smchsteuerkanaldescr",
    "Über den Steuerkanal kann das Diagramm von der Gegenstelle aus zurückgesetzt werden.\n"
    "Der Befehl 'clear' löscht alle Kurven, behält jedoch die Zeit seit Aufzeichnungsbeginn. Der "
    "Befehl 'Reset' löscht die Kurven und setzt die Zeit auf null zurück.\n"
    "Bsp.: Befehl #7SReset; mit Eingang #7\n"
    "\n"
    "Die Diagrammgrenzen können mit den Befehlen 'XMin','XMax', 'YMin' und 'YMax' eingestellt "
    "werden, die Skalenteilung mit 'XSpacing' und 'YSpacing'. Die gewünschten Werte müssen als "
    "Zahl (F) an den gleichen Eingang geschickt werden bevor der Befehl selbst abgesetzt wird. \n"
    "Die Sequenz #7F200; #7SXMax; mit Eingang #7 setzt die Zeitachse auf den Max-Wert 200.");

// Designated initializers have to stand in the order in which TChartTexts declares its members, or
// the code does not compile.
const TChartTexts kTexts{
    .curveQty{"ukmtimechart.smchanzkurven", "Anzahl Kurven"},
    .xRange{"ukmtimechart.smchscalex", "Zeitskala X"},
    .yRange{"ukmtimechart.smchscaley", "Werteskala Y"},
    .spacing{"ukmtimechart.smchspacing", "Skalenteilung"},
    .spacingX{"ukmtimechart.smchzeitx", "Zeit X"},
    .spacingY{"ukmtimechart.smchvaly", "Wert Y"},
    .curveBackColor{"ukmtimechart.smchcurvebackcol", "Kurvenhintergrund"},
    .curveSettings{"ukmtimechart.smchkurveneinst", "Einstellungen Kurve"},
    .curveColor{"ukmtimechart.smchkuvenfarbe", "Kurvenfabe"},
    .curveStrength{"ukmtimechart.smchkurvenstaerke", "Linienstärke"},
    .curveAxis{"ukmtimechart.smchyachse", "Y-Achse"},
    .axisSettings{"ukmtimechart.smchachseinst", "Achseneinstellungen"},
    .xAxisSettings{"ukmtimechart.smchtachseinst", "Einstellungen Zeitachse"},
    .axisQty{"ukmtimechart.smchanzyachsen", "Anzahl Y-Achsen"},
    .yAxisSettings{"ukmtimechart.smchyachseinst", "Einstellungen Y-Achse "},
    .axisTitle{"ukmtimechart.smchachtitel", "Achsentitel"},
    .side{"ukmtimechart.smchanordnung", "Anordnung"},
    .leftSide{"ukmtimechart.smchlinks", "linksseitig"},
    .decimals{"ukmtimechart.smchdecimal", "Nachkommastellen"},
    .fixedDecimals{"ukmtimechart.smchfixeddecim", "Feste Kommastellen"},
    .axisColor{"ukmtimechart.smchachsfarbe", "Achsfarbe"},
    .scaleFont{"ukmtimechart.smchskalenfont", "Skalenbeschriftung"},
    .titleFont{"ukmtimechart.smchtitelfont", "Titelschriftart"},
};

}  // namespace

TEditorPage TEETimeChart() {
  using T = TKMTimeChart;
  // Header and Footer end with a line of their own, so no Line() follows them. With() hands this
  // page to the helper, whose rows land at that very place, while SubListing() takes a separate
  // page and adds a single row for it. The two accessors given to Name bind its "show" check box.
  return Page<T>()
      .Header(kTitle)
      .Name(&T::GetShowName, &T::SetShowName)
      .Line()
      .With(CurveRows(kTexts, kCurveInput + " {}", CurvePage(kTexts)))
      .Line()
      .Real(kPeriod, &T::GetDutyCycle, &T::SetDutyCycle)
      .Line()
      .With(ScaleRows(kTexts))
      .Line()
      .Flag(kTimeDate, kShowCaption, &T::GetUseTimeDate, &T::SetUseTimeDate)
      .Line()
      .SubListing(kTexts.axisSettings, AxesPage(kTexts, kTexts.yAxisSettings + " {}"))
      .Line()
      .SubListing(kControlChannelCaption,
                  ControlPage(kControlChannelCaption, 340, kControlDescription))
      .Line()
      .With(ChartLooksRows(kTexts))
      .Line()
      .Footer(200, kDescription);
}
