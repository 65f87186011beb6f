/*
 * A lookup table turns an index into a value, by steps or by interpolation, and an element loads
 * such a table from a text file. The first test calls the table directly. The others go through
 * files in the project's directory: they check the status text for good and bad contents, and the
 * use of the table as a function in another element's formula.
 */
#include <cmath>

#include "common/uProjectPaths.h"
#include "elements/displays/uKMNumericDisp.h"
#include "elements/utilities/uKMLUT.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::ElementsAre;

TEST(LookUpTable, StepsOrInterpolatesAndIsLevelBeyondItsEnds) {
  const TLookUpTable even{{0, 10, 20}, {0, 100, 400}};
  // The uneven gaps show that the interval must be searched for and not calculated from the ends:
  // 60 still lies between 0 and 97, where interpolation gives 194 * 60 / 97 = 120.
  const TLookUpTable uneven{{0, 97, 98, 99, 100}, {0, 194, 2, 3, 4}};
  const TLookUpTable point{{1}, {7}};
  const struct {
    const TLookUpTable& table;
    double at, stepped, interpolated;
  } kCases[] = {
      {even, 15, 100, 250},       {even, 10 - 1e-9, 100, 100},
      {even, 25, 400, 400},       {even, -5, 0, 0},
      {even, INFINITY, 400, 400}, {uneven, 60, 0, 120},
      {point, 0, 7, 7},           {point, 2, 7, 7},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.table.Evaluate(c.at, false), c.stepped) << c.at;
    EXPECT_EQ(c.table.Evaluate(c.at, true), c.interpolated) << c.at;
  }
  // NaN is not equal to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(even.Evaluate(NAN, false)));
}

class LUT : public TAppTest {
 protected:
  LUT() { SetProjectDirectory(Path("")); }
};

// Reading stops at the blank line, and both comma and point are accepted. A line that starts with
// a blank or lacks its second number spoils the whole file and leaves no values, but indexes that
// do not ascend are reported with the values kept.
TEST_F(LUT, TellsWhatIsWrongWithItsFile) {
  const struct {
    const char* file;
    const char* status;
    TRealList y;
  } kCases[] = {
      {"", "", {}},
      {"1,5 2\r\n2.5\t 3,5\r\n\r\nignored", "Anforderungen erfüllt.", {2, 3.5}},
      {"1e300 1\n2e300 2", "Anforderungen erfüllt.", {1, 2}},
      {"1 1\n2 2\n2 3\n", "Fehler: Indexwerte müssen aufsteigend sein.", {1, 2, 3}},
      {"1 1\n 2 2\n", "Fehler beim Laden der Datei", {}},
      {"1\n", "Fehler beim Laden der Datei", {}},
      {"1 2", "Anforderungen erfüllt.", {2}},
  };
  // The blanks around the name are ignored. The name is not set again in the loop, so the status
  // has to follow the changed file by itself.
  auto& lut = Add<TKMLUT>("filename \" t.txt \"");
  for (const auto& c : kCases) {
    WriteFile("t.txt", c.file);
    EXPECT_EQ(lut.GetTableStatus(), std::string("Wertetabelle: ") + c.status) << c.file;
    EXPECT_EQ(lut.GetYValues(), c.y) << c.file;
  }
  lut.SetFileName("missing.txt");
  EXPECT_EQ(lut.GetTableStatus(), "Wertetabelle: Fehler beim Öffnen der Datei.");
  lut.SetFileName("");
  EXPECT_EQ(lut.GetTableStatus(), "Wertetabelle: Keine Datei angegeben!");
  // Neither the missing file nor the empty name clears the values loaded last.
  EXPECT_THAT(lut.GetYValues(), ElementsAre(2));
}

TEST_F(LUT, IsAFunctionOfAllFormulasWhileItsTableIsValid) {
  WriteFile("t.txt", "0 0\n10 100\n");
  // The formula uses the table's name in lower case, and its element is added before the table
  // exists; both must still compile.
  auto& display = Add<TKMNumericDisp>("source \"kurve(#1)\"");
  auto& lut = Add<TKMLUT>("denom \"Kurve\"\nfilename \"t.txt\"\ninterpolate true");
  Connect();
  Receive("#1F2;");
  EXPECT_EQ(display.GetValueLocked(), 20);
  EXPECT_EQ(lut.CompileState(), TCompileState::Compiled);

  // The indexes now descend, so the next start makes the table invalid, and with it the formula
  // that calls it.
  WriteFile("t.txt", "10 0\n0 100\n");
  Connect();
  EXPECT_FALSE(display.CompiledOk());
  EXPECT_EQ(lut.CompileState(), TCompileState::Failed);
}

}  // namespace
