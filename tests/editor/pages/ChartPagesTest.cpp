/*
 * Enters values on the pages of the time chart and the XY chart and looks for the matching lines
 * in the saved text. The main page holds the curves and the first axes; further axes, curve
 * details and the control channel lie in sub-listings, reached with Open and left with Back.
 * Captions such as "Achsentitel" recur on several listings, so a step acts on the right axis only
 * while its listing is shown.
 */
#include "elements/charts/uKMTimeChart.h"
#include "elements/charts/uKMXYChart.h"
#include "gui_support/uPageTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChartPages : public TPageTest {
 protected:
  // The line breaks on both sides make it a match of whole lines: "axisXDecimal 1" does not pass
  // for "axisXDecimal 10".
  static void ExpectLines(const TKMChart& chart, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) EXPECT_THAT(Saved(chart), HasSubstr('\n' + line + '\n'));
  }
};

TEST_F(ChartPages, TheMainPageEditsTheCurvesInUseAndTheFirstAxes) {
  // The second axis has to be in use, as curve 2 is bound to it at the end.
  const auto& chart = Edit<TKMTimeChart>("axisQty 2");
  Enter("Anzahl Kurven", "2");
  EXPECT_THAT(Rows(),
              ElementsAre("Zeitdiagramm", "Name", "Anzahl Kurven", "Eingang Kurve 1",
                          "Eingang Kurve 2", "Einheit", "Position", "Abmaße", "Abtastperiode/Sek",
                          "Zeitskala X", "Werteskala Y", "Skalenteilung", "Uhrzeit und Datum",
                          "Achseneinstellungen", "Steuerkanal", "Schriftart", "Kurvenhintergrund",
                          "Hintergrundfarbe", "Rahmenfarbe", "Rahmenbreite"));
  Enter("Eingang Kurve 2", "#4");
  Enter("Zeitskala X", "30");
  // A new minimum above the maximum moves the maximum along and keeps the span of 20: 30 + 20 =
  // 50.
  EXPECT_EQ(FieldText("Zeitskala X", 1), "50");
  Enter("Werteskala Y", "80", 1);
  Enter("Skalenteilung", "4");
  Enter("Skalenteilung", "8", 1);
  Open("Eingang Kurve 2");
  // Too large a strength is cut to the limit, so 50 is saved.
  Enter("Linienstärke", "99");
  Enter("Y-Achse", "2");
  ExpectLines(chart, {"source2 \"#4\"", "scaleTMin 30", "axis1YMax 80", "spacingX 4",
                      "axis1YSpacing 8", "curve2Strength 50", "curve2axis 2"});
}

TEST_F(ChartPages, EachSubListingEditsItsOwnAxis) {
  const auto& chart = Edit<TKMXYChart>();
  Enter("Eingang X", "#1");
  Open("Achseneinstellungen");
  Enter("Anzahl Y-Achsen", "2");
  EXPECT_THAT(Rows(), ElementsAre("Achseneinstellungen", "Einstellungen X-Achse", "Anzahl Y-Achsen",
                                  "Einstellungen Y-Achse 1", "Einstellungen Y-Achse 2"));
  Open("Einstellungen Y-Achse 2");
  Enter("Achsentitel", "Strom");
  Toggle("Anordnung");
  Enter("Y-Achse", "-3");
  Back();
  Open("Einstellungen X-Achse");
  Toggle("Achsentitel");
  Enter("X-Achse", "7", 1);
  Enter("Nachkommastellen", "1");
  Back();
  // The first step back leaves the X axis, this one leaves the axis settings, as "Steuerkanal" is
  // a row of the main page.
  Back();
  Open("Steuerkanal");
  Enter("Eingang", "#7");
  ExpectLines(chart,
              {"sourceX \"#1\"", "axis2Titel \"Strom\"", "axis2Left false", "axis2YMin -3",
               "showXAchsLabel true", "scaleXMax 7", "axisXDecimal 1", "controlSource \"#7\""});
}

}  // namespace
