/*
 * Checks the pages of the display elements, above all how they change with the settings made on
 * them. A mode, a count or a file decides which rows show, which fields are locked and what
 * measures appear, and one colour may derive another. The tests change such a setting through its
 * row and read the rows and fields right after, so they also prove that the page refreshes itself.
 * Several cases build on the state that the step before them left behind.
 */
#include "common/uGraphics.h"
#include "elements/displays/uKMAnalogDisp.h"
#include "elements/displays/uKMBargraph.h"
#include "elements/displays/uKMBlinkLED.h"
#include "elements/displays/uKMLED.h"
#include "elements/displays/uKMMultiLED.h"
#include "elements/displays/uKMPicture.h"
#include "elements/displays/uKMRemoteLabel.h"
#include "gui_support/uPageTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DisplayPages : public TPageTest {
 protected:
  // Those between the title and the unit.
  static auto BindingRows() {
    // Kept in a variable because both iterators must belong to the same list. The title has to be
    // there, as the first row is skipped unseen; without a unit the range runs to the end.
    const auto rows = Rows();
    return std::vector(rows.begin() + 1, std::ranges::find(rows, "Einheit"));
  }
};

TEST_F(DisplayPages, TheAnalogDisplayHasTheRowsOfItsMode) {
  const auto& display = Edit<TKMAnalogDisp>();
  EXPECT_THAT(BindingRows(), ElementsAre("Name", "Eingang"));
  // The steps of the slider matter just for output, so the field is locked while the display
  // merely reads.
  EXPECT_FALSE(Field("Schritte Schieber").isEnabled());
  Select("Modus", "Ausgang");
  EXPECT_THAT(BindingRows(), ElementsAre("Name Ausgang", "Ausgang"));
  EXPECT_TRUE(Field("Schritte Schieber").isEnabled());
  Select("Modus", "Ein- und Ausgang");
  EXPECT_THAT(BindingRows(), ElementsAre("Name", "Name Ausgang", "Eingang", "Ausgang"));

  Select("Ausrichtung", "Vertikal");
  EXPECT_EQ(FieldText("Abmaße", 1), "200");
  Enter("Name Ausgang", "Set");
  Enter("Ausgang", "#2");
  // The empty source between the two proves that "Ausgang" writes the output channel and not the
  // input.
  EXPECT_THAT(Saved(display), HasSubstr("outDenom \"Set\"\nsource \"\"\noutSource \"#2\"\n"));
}

TEST_F(DisplayPages, TheBarGraphHasTheRowsOfItsMode) {
  Edit<TKMBargraph>();
  EXPECT_THAT(BindingRows(), ElementsAre("Name", "Eingang", "Ausgang"));
  Select("Modus", "Ausgang");
  EXPECT_THAT(BindingRows(), ElementsAre("Name", "Ausgang"));
  Select("Modus", "Eingang");
  EXPECT_THAT(BindingRows(), ElementsAre("Name", "Eingang"));
  Toggle("Name");
  // A visible name makes the element higher by one line of text in the default font.
  EXPECT_EQ(FieldText("Abmaße", 1), std::to_string(100 + GetTextHeight({})));
}

TEST_F(DisplayPages, TheLEDHasARowForEachColour) {
  const auto& led = Edit<TKMLED>("colorQty 3");
  EXPECT_THAT(Rows(), Contains(StartsWith("LeuchtFarbe")).Times(3));
  Enter("Anzahl Farben", "5");
  EXPECT_THAT(Rows(), Contains(StartsWith("LeuchtFarbe")).Times(5));
  // The numbers in the captions start at 1, so the fifth colour is the last row.
  Enter("LeuchtFarbe (=5)", "255");
  EXPECT_EQ(led.GetColor(5), kRed);
}

TEST_F(DisplayPages, TheOffColourFollowsTheLightColour) {
  Edit<TKMBlinkLED>();
  Enter("LeuchtFarbe (=1)", "255");
  // The off colour is a darker shade of the light colour: here 255 becomes $19 = 25, a tenth, and
  // for the multiple LED below $66 = 102, two fifths. The two spaces belong to the caption.
  EXPECT_EQ(FieldText("Nachtfarbe  (=0)"), "$00000019");
  Edit<TKMMultiLED>();
  Enter("Leuchtfarbe", "255");
  EXPECT_EQ(FieldText("Nachtfarbe"), "$00000066");
}

TEST_F(DisplayPages, TheRemoteLabelShowsItsInitialTextAtOnce) {
  const auto& label = Edit<TKMRemoteLabel>();
  Enter("Initialwert", "waiting");
  // Nothing was connected or received, so the text comes from the setting alone.
  EXPECT_THAT(Captions(label), ElementsAre("waiting"));
}

TEST_F(DisplayPages, ThePictureLocksTheMeasuresThatFollowItsFile) {
  QImage image(400, 100, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(Path("p.png").c_str()));
  Edit<TKMPicture>();
  EXPECT_THAT(Rows(), Contains(StartsWith("Bilddatei")).Times(1));
  Enter("Anzahl Bilder", "2");
  Enter("Bilddatei (=2)", Path("p.png").c_str());
  // Makes the second picture the one shown, so that its size decides the measures below.
  Enter("Anfangswert", "2");

  // The border adds 12, so the picture at full size makes 100 + 12 = 112. Fitted, 59 - 12 = 47
  // keeps its ratio of 4 to 1 at a width of 188. The cases run in order on one element: the last
  // two keep the size that full size left, and differ in which measure can still be edited.
  const struct {
    const char* mode;
    bool width, height;
    const char* shownHeight;
  } kCases[] = {{"Einpassen", true, true, "59"},
                {"Originalgröße", false, false, "112"},
                {"Feste Breite", true, false, "112"},
                {"Feste Höhe", false, true, "112"}};
  for (const auto& c : kCases) {
    Select("Bildmodus", c.mode);
    EXPECT_EQ(Field("Abmaße", 0).isEnabled(), c.width) << c.mode;
    EXPECT_EQ(Field("Abmaße", 1).isEnabled(), c.height) << c.mode;
    EXPECT_EQ(FieldText("Abmaße", 1), c.shownHeight) << c.mode;
  }
}

}  // namespace
