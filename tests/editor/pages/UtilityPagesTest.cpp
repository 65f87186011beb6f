/*
 * Edits the elements that record, look up, beep, tell the time, pass values on or list lines, each
 * through its own page. Most tests set a count or flag first, because the rows they need next do
 * not exist before that. Then they compare the fields, the saved text or, for the console, the
 * painted pixels. Entries outside the permitted range show up in the field as the value that was
 * really taken.
 */
#include <QTableView>

#include "elements/displays/uKMConsole.h"
#include "elements/utilities/uKMBeep.h"
#include "elements/utilities/uKMClock.h"
#include "elements/utilities/uKMFileRec.h"
#include "elements/utilities/uKMInOut.h"
#include "elements/utilities/uKMLUT.h"
#include "gui_support/uPageTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using UtilityPages = TPageTest;

TEST_F(UtilityPages, TheRecorderHasARowForEachColumn) {
  const auto& recorder = Edit<TKMFileRec>();
  EXPECT_THAT(Rows(), Not(Contains(StartsWith("Eingang Spalte"))));
  // The rows for the inputs start at column 2, so three channels make two rows, and a single one
  // makes none.
  Enter("Anzahl Kanäle", "3");
  EXPECT_THAT(Rows(), Contains(StartsWith("Eingang Spalte")).Times(2));
  Enter("Eingang Spalte 3", "#3");
  // The text runs on to the next key to prove that no fourth source is written.
  EXPECT_THAT(Saved(recorder), HasSubstr("source2 \"\"\nsource3 \"#3\"\nshowDenom"));
}

TEST_F(UtilityPages, TheLookUpTableShowsItsFileAsItIsNow) {
  Edit<TKMLUT>();
  Enter("Tabellendatei", WriteFile("t.txt", "1 10\n2 20\n").c_str());
  Open("Tabellenwerte");
  // Taken after Open, when the shown listing is the viewer and no longer the main page.
  const QWidget& viewer = *PropertyEditor().ShownListing();
  EXPECT_THAT(Captions(viewer), Contains("Wertetabelle: Anforderungen erfüllt."));
  const QAbstractItemModel& table = *Find<QTableView>({}, viewer).model();
  // Counting from the end finds the pair "2 20" whatever rows come before it.
  EXPECT_EQ(table.index(table.rowCount() - 1, 1).data(), "20");
}

TEST_F(UtilityPages, TheBeepHasAToneLengthUnlessItIsContinuous) {
  Edit<TKMBeep>();
  EXPECT_THAT(Rows(), Not(Contains("Signaldauer (Sek)")));
  Select("Modus", "Einzelimpuls");
  // The row exists once the mode is no longer continuous. Too short a length is raised to 0.1, and
  // the field shows a point although a comma was typed; the frequency is raised to its lower limit
  // likewise.
  Enter("Signaldauer (Sek)", "0,05");
  EXPECT_EQ(FieldText("Signaldauer (Sek)"), "0.1");
  Enter("Tonfrequenz (Hz)", "50");
  EXPECT_EQ(FieldText("Tonfrequenz (Hz)"), "120");
  Toggle("Name");
  EXPECT_EQ(FieldText("Abmaße", 1), "20");
  EXPECT_FALSE(Field("Abmaße", 1).isEnabled());
}

TEST_F(UtilityPages, TheClockHasDecimalsWhileItShowsItsValue) {
  const auto& clock = Edit<TKMClock>("showInSource false");
  EXPECT_THAT(Rows(), Not(Contains("Nachkommastellen")));
  // Has to come before the decimals are entered, as it brings up their row.
  Toggle("Ausgabewert");
  EXPECT_EQ(FieldText("Abmaße", 1), "60");
  Enter("Nachkommastellen", "3");
  Enter("Wert", "5");
  Enter("Ausgang", "#2");
  EXPECT_THAT(Saved(clock), HasSubstr("inSource \"5\"\noutSource \"#2\"\n"));
  EXPECT_EQ(clock.GetDecimal(), 3);
}

TEST_F(UtilityPages, TheInOutElementLosesALineWithItsName) {
  const auto& inOut = Edit<TKMInOut>();
  Enter("Eingang", "#1");
  Enter("Ausgang", "#2");
  Toggle("Name");
  // The height follows the lines in use, while both channels entered before stay as they were.
  EXPECT_EQ(FieldText("Abmaße", 1), "40");
  EXPECT_THAT(Saved(inOut), HasSubstr("inSource \"#1\"\noutSource \"#2\"\nshowDenom false\n"));
}

TEST_F(UtilityPages, TheConsolesBackgroundIsThatOfItsLines) {
  auto& console = Edit<TKMConsole>("showSource true");
  Enter("Hintergrundfarbe", "255");
  // The first point lies among the lines and takes the new colour. The second lies near the top,
  // in the strip that showSource adds, which must keep its grey.
  EXPECT_EQ(Pixel(console, 200, 100), kRed);
  EXPECT_EQ(Pixel(console, 200, 10), 0xF0F0F0u);
}

}  // namespace
