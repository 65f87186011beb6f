/*
 * Operates the pages of buttons, switches, sliders and entry fields, and checks both the element
 * and the rows that remain on the page. Many settings decide which rows exist or what size is
 * shown, so a test first changes the mode, count or direction and then reads the page again
 * without reopening it. Where the saved text is compared over several lines, the neighbours that
 * were not edited are checked as well.
 */
#include "elements/controls/uKMBMPButton.h"
#include "elements/controls/uKMBMPSlider.h"
#include "elements/controls/uKMBMPSwitch.h"
#include "elements/controls/uKMNumericOut.h"
#include "elements/controls/uKMStringSend.h"
#include "elements/controls/uKMSwitch.h"
#include "gui_support/uPageTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ControlPages : public TPageTest {
 protected:
  // Keeps the order of the page, so the callers can compare the result in sequence.
  static std::vector<std::string> RowsWith(std::string_view part) {
    std::vector<std::string> rows = Rows();
    std::erase_if(rows, [&](const std::string& row) { return row.find(part) == row.npos; });
    return rows;
  }
};

TEST_F(ControlPages, EditTheEntryFields) {
  auto& text = Edit<TKMStringSend>();
  Toggle("Name");
  Enter("Farbe Schriftfeld", "255");
  // Toggling the name must leave the flag next to it off.
  EXPECT_THAT(Saved(text), HasSubstr("showName true\nshowSource false\n"));
  EXPECT_EQ(text.GetEditBackColor(), kRed);

  auto& number = Edit<TKMNumericOut>();
  Enter("Einheit", "V");
  // The row has a field and a toggle: Enter sets the text of the unit, and the toggle makes it
  // appear on the element.
  Toggle("Einheit");
  Toggle("Nur Ganzzahlen");
  EXPECT_THAT(Captions(number), ElementsAre("", "V"));
  EXPECT_TRUE(number.GetIntOnly());
}

TEST_F(ControlPages, ShowACaptionRowForEachSwitch) {
  auto& bar = Edit<TKMSwitch>("switchQty 3");
  EXPECT_THAT(RowsWith("Beschriftung"),
              ElementsAre("Beschriftung (=0)", "Beschriftung (=1)", "Beschriftung (=2)"));
  // The count is cut to its limit, which still leaves a switch for the value 9. Captions are
  // numbered by value from 0, so the least count of one leaves "(=0)".
  Enter("Schaltflächen", "99");
  Enter("Beschriftung (=9)", "last");
  EXPECT_EQ(bar.GetCaption(9), "last");
  Enter("Schaltflächen", "0");
  EXPECT_THAT(RowsWith("Beschriftung"), ElementsAre("Beschriftung (=0)"));
}

TEST_F(ControlPages, FollowTheSwitchBarAsItTurnsAndReachItsControlChannel) {
  auto& bar = Edit<TKMSwitch>();
  Select("Ausrichtung", "Vertikal");
  // Turning the bar changes its measures, and the fields must follow while the page stays open.
  EXPECT_EQ(FieldText("Abmaße", 0), "66");
  EXPECT_EQ(FieldText("Abmaße", 1), "88");
  Open("Steuerkanal");
  Enter("Eingang", "#6");
  EXPECT_EQ(bar.GetControlSource(), "#6");
}

TEST_F(ControlPages, ShowOnlyTheValueThatTheModeSends) {
  // Expects the element to start in the number mode. The name of the standard mode is passed in
  // because the button and the switch call it differently. In that mode neither output row may
  // remain.
  const auto check = [](const TKMElement& element, const char* standard) {
    EXPECT_THAT(RowsWith("Ausgabe"), ElementsAre("Ausgabewert (F):"));
    Select("Modus", "Freitext Zeichen (S)");
    EXPECT_THAT(RowsWith("Ausgabe"), ElementsAre("Ausgabetext (S):"));
    Enter("Ausgabetext (S):", "go");
    EXPECT_THAT(Saved(element), HasSubstr("mode freeText\nfreeText \"go\"\n"));
    Select("Modus", standard);
    EXPECT_THAT(RowsWith("Ausgabe"), IsEmpty());
  };
  check(Edit<TKMBmpButton>("mode freeNumber"), "Standard (F1)");
  check(Edit<TKMBmpSwitch>("mode freeNumber"), "Standard (F)");
}

TEST_F(ControlPages, EditThePicturesAndTheTravelOfTheSlider) {
  ASSERT_TRUE(QImage(200, 50, QImage::Format_Mono).save(Path("bar.png").c_str()));
  auto& slider = Edit<TKMBmpSlider>();
  Enter("Hintergrund", Path("bar.png").c_str());
  // The element takes its width from the picture plus 12 for its border: 200 + 12 = 212.
  EXPECT_EQ(FieldText("Abmaße", 0), "212");
  Enter("Schieber markiert", "glow.png");
  // Field 1 is the second end offset, which may be negative; the first one stays 0 in the saved
  // text.
  Enter("Versatz Anschlag", "-10", 1);
  // Both the entry and the saved text use a decimal comma.
  Enter("Skalenbereich", "2,5", 0);
  EXPECT_THAT(Saved(slider), HasSubstr("fileImage4 \"glow.png\"\nendOffset1 0\nendOffset2 -10\n"
                                       "axialOffset 0\nslideSteps 20\nminScale 2,5\n"));
}

}  // namespace
