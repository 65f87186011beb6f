/*
 * Drives the property editor as a user would, by typing, toggling, selecting and opening rows by
 * their captions, and then compares the fields with the element behind them. Edit creates an
 * element and shows its page; the later helpers act on whatever listing is shown at that moment,
 * so the order of the steps matters. One test brings its own object and page, to reach indexed
 * rows and nested sub-listings. Others answer the dialogs that a row opens, or check where the
 * panel lies and what a language switch does to it.
 */
#include <QColorDialog>
#include <QFileDialog>
#include <QTableView>

#include "common/uProjectPaths.h"
#include "editor/pages/uPage.h"
#include "elements/controls/uKMButton.h"
#include "elements/displays/uKMNumericDisp.h"
#include "gui_support/uPageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using PropertyEditorTest = TPageTest;

// Has indexed settings, for the rows that the simple elements lack.
struct TRack final : TPersistent {
  // Borrows the kind of the sheet, as the test hands the page to Show itself.
  const TFLSet& FileSet() const override { return TSheet::Kind(); }

  int GetCount() const { return count; }
  // The limits keep each slot in use within the arrays below: an entry of 7 becomes 3, the last
  // index.
  void SetCount(int value) { count = std::clamp(value, 1, 3); }
  std::string GetName(int slot) const { return names[slot]; }
  void SetName(int slot, const std::string& name) { names[slot] = name; }
  TColor GetColor(int slot) const { return colors[slot]; }
  void SetColor(int slot, TColor color) { colors[slot] = color; }
  double GetGain(int slot) const { return gains[slot]; }
  void SetGain(int slot, double gain) { gains[slot] = gain; }
  std::string GetTitle() const { return "Gains"; }

  int count = 2;
  // Slots count from 1, so three of them take four entries and entry 0 stays untouched.
  std::string names[4];
  TColor colors[4] = {};
  TRealList gains{0, 0, 0, 0};
};

const TEditorPage& RackPage() {
  using T = TRack;
  // The family can have slots 1 to 3, and GetCount says how many of them show: a count of 2 gives
  // "Slot 1" and "Slot 2".
  static const TEditorPage page =
      Page<T>()
          .Integer("Count", &T::GetCount, &T::SetCount)
          .Family({1, 3}, &T::GetCount,
                  [](auto& each) {
                    // The index of the slot replaces each {} and is passed on to the getters and
                    // setters, also in the nested pages, which have no index of their own in
                    // "More".
                    each.Curve(
                        "Slot {}", &T::GetName, &T::SetName, &T::GetColor, &T::SetColor,
                        Page<T>()
                            .Title("Settings {}")
                            .SubListing("More", Page<T>().Real("Gain", &T::GetGain, &T::SetGain)));
                  })
          .SubListing("Table", Page<T>().Table(&T::GetTitle, &T::gains, &T::gains));
  return page;
}

// The cases run on one display, so each starts from what the one before left. That is why 9500,
// which converts but is not accepted, still saves y=30 and puts the field back to 0. Text that
// does not convert, such as "3x" or "green", stays in the field while the element keeps its value.
TEST_F(PropertyEditorTest, EnterWritesWhatConvertsAndLeavesTheRestAsTyped) {
  const struct {
    const char* row;
    int field;
    const char* typed;
    const char* shown;
    const char* saved;
  } kCases[] = {
      {"Eingang", 0, "#5+1", "#5+1", "source \"#5+1\""},
      {"Position", 1, "30", "30", "position x=0 y=30"},
      {"Position", 0, "9500", "0", "position x=0 y=30"},
      {"Rahmenbreite", 0, "3x", "3x", "framewidth 6"},
      {"Rahmenfarbe", 0, "255", "$000000FF", "frameColor $000000FF"},
      {"Rahmenfarbe", 0, "green", "green", "frameColor $000000FF"},
  };
  const auto& display = Edit<TKMNumericDisp>();
  for (const auto& c : kCases) {
    Enter(c.row, c.typed, c.field);
    EXPECT_EQ(FieldText(c.row, c.field), c.shown);
    EXPECT_THAT(Saved(display), testing::HasSubstr(c.saved));
  }
}

// Enter in the second field writes that field alone: y becomes 80, while the 70 typed for x stays
// unconfirmed in its field and the element keeps x at 0.
TEST_F(PropertyEditorTest, MovingTheFocusWritesNothing) {
  const auto& display = Edit<TKMNumericDisp>();
  Type("Position", "70", 0);
  Enter("Position", "80", 1);
  EXPECT_EQ(display.pos(), QPoint(0, 80));
  EXPECT_EQ(FieldText("Position", 0), "70");
}

TEST_F(PropertyEditorTest, AFontKeepsAUsableSize) {
  const auto& display = Edit<TKMNumericDisp>();
  Enter("Schriftart", "0", 1);
  EXPECT_EQ(display.GetFont().size, 9);

  // Unlike the position, the font writes both fields on one Enter: the name typed before is taken
  // over, although the size "abc" does not convert and falls back to 9.
  Type("Schriftart", "Serif", 0);
  Enter("Schriftart", "abc", 1);
  EXPECT_EQ(display.GetFont().name, "Serif");
  EXPECT_EQ(FieldText("Schriftart", 1), "9");
}

TEST_F(PropertyEditorTest, OnlyAConfirmedDialogWrites) {
  const auto& display = Edit<TKMNumericDisp>();
  // The rejected run has to come first, as it expects the silver that the display starts with; the
  // confirmed one then turns it red.
  for (const bool confirm : {false, true}) {
    WithDialogs([] { Open("Rahmenfarbe"); },
                [&](QWidget& shown) {
                  auto& dialog = dynamic_cast<QColorDialog&>(shown);
                  dialog.setCurrentColor(Qt::red);
                  confirm ? dialog.accept() : dialog.reject();
                });
    EXPECT_EQ(display.GetFrameColor(), confirm ? kRed : kSilver);
  }
  // Red is the lowest byte of a colour, hence FF at the end.
  EXPECT_EQ(FieldText("Rahmenfarbe"), "$000000FF");
}

TEST_F(PropertyEditorTest, TheFontDialogStartsWithTheStyleOfTheFont) {
  auto& display = Edit<TKMNumericDisp>();
  // Accepting the dialog unchanged must give back the same font, so whatever the dialog failed to
  // take over would show as a difference. The two fonts differ in size, weight and colour, so a
  // leftover from the first would be noticed in the second.
  for (const TFont& font : {TFont{.name = "DejaVu Sans", .color = kRed},
                            TFont{.name = "DejaVu Sans", .size = 14, .bold = true}}) {
    display.SetFont(font);
    WithDialogs([] { Open("Schriftart"); },
                [](QWidget& dialog) { dynamic_cast<QDialog&>(dialog).accept(); });
    EXPECT_EQ(display.GetFont(), font);
  }
}

TEST_F(PropertyEditorTest, RowsFollowTheElementThatIsShown) {
  auto& first = Edit<TKMButton>("mode freeNumber\n");
  EXPECT_THAT(Rows(), testing::Contains("Ausgabewert (F):"));
  Enter("Ausgabewert (F):", "2,5");
  EXPECT_EQ(first.GetFreeNumber(), 2.5);
  Select("Modus", "Freitext Zeichen (S)");
  EXPECT_THAT(Rows(), Not(testing::Contains("Ausgabewert (F):")));
  // The rows are laid out anew as well, not just shown or hidden, so the distance is checked too.
  EXPECT_EQ(Row("Ausgabetext (S):").y(), Row("Modus").y() + 40);

  // The first button stays alive while the second is shown; the checks at the end prove that
  // neither took over the mode of the other.
  const auto& second = Edit<TKMButton>("disabled true\n");
  EXPECT_THAT(Rows(), Not(testing::Contains("Ausgabetext (S):")));
  EXPECT_FALSE(Row("Name").isEnabled());
  // The toggle in the title row stands for the opposite of disabled: switching it on enables the
  // remaining rows.
  Toggle("Taster");
  EXPECT_TRUE(Row("Name").isEnabled());
  EXPECT_FALSE(second.GetDisabled());
  EXPECT_EQ(first.GetMode(), TButtonMode::FreeText);
  EXPECT_EQ(second.GetMode(), TButtonMode::Standard);
}

TEST_F(PropertyEditorTest, SubListingsKeepTheIndexOfTheRowThatOpenedThem) {
  TRack rack;
  PropertyEditor().Show(RackPage(), rack);
  EXPECT_THAT(Rows(), ElementsAre("Count", "Slot 1", "Slot 2", "Table"));
  // The count has to come first: 7 is cut to 3, and that brings up the row "Slot 3" which the next
  // line fills.
  Enter("Count", "7");
  Enter("Slot 3", "#3");
  EXPECT_THAT(rack.names, ElementsAre("", "", "", "#3"));

  Open("Slot 2");
  Open("More");
  // Two levels below "Slot 2" the index is still 2, so the value lands in gains[2].
  Enter("Gain", "1.5");
  EXPECT_THAT(rack.gains, ElementsAre(0, 0, 1.5, 0));
  Back();
  EXPECT_THAT(Rows(), ElementsAre("Settings 2", "More"));
  // One step back leads to the listing of the slot, which is itself a sub-listing; the second step
  // reaches the main page, where the button goes.
  EXPECT_TRUE(Find("BackButton").isVisible());
  Back();
  EXPECT_FALSE(Find("BackButton").isVisible());

  Open("Table");
  const QAbstractItemModel& table = *Find<QTableView>({}, PropertyEditor()).model();
  // The table counts its rows from 0 like the list, so row 2 shows the gain entered above.
  EXPECT_EQ(table.index(2, 1).data(), "1.5");
  // Showing another element from within a sub-listing starts at its main page again, with nothing
  // to go back to.
  Edit<TKMButton>();
  EXPECT_FALSE(Find("BackButton").isVisible());
}

TEST_F(PropertyEditorTest, ThePanelKeepsClearOfTheElement) {
  MainForm().resize(1000, 600);
  Edit<TKMButton>("position x=450 y=0\nsize x=200 y=50\n");
  // Lets the pending resize and layout events run before positions are read.
  QCoreApplication::processEvents();
  // At the right edge the panel, 400 wide, would begin at 1000 - 400 = 600 and cover part of the
  // button, which reaches from 450 to 650. On the left it ends at 400, clear of it. The second
  // button spans 400 to 900, and there the panel takes the right edge.
  EXPECT_EQ(PropertyEditor().x(), 0);
  Edit<TKMButton>("position x=400 y=0\nsize x=500 y=50\n");
  EXPECT_EQ(PropertyEditor().geometry(), QRect(600, 0, 400, MainForm().ViewArea().height()));
}

TEST_F(PropertyEditorTest, TheBackgroundShowsTheSizeOfItsPicture) {
  // With the test directory as the project directory, the picture is stored by its bare name.
  SetProjectDirectory(Path(""));
  ASSERT_TRUE(QImage(400, 200, QImage::Format_Mono).save(Path("plant.png").c_str()));
  Click("ButtonHintergrund");
  WithDialogs([] { Open("Bilddatei"); },
              [](QWidget& dialog) {
                // This is the name that Qt's own file dialog gives to its entry field.
                Find<QLineEdit>("fileNameEdit", dialog).setText("plant.png");
                dynamic_cast<QDialog&>(dialog).accept();
              });
  EXPECT_EQ(Sheets().Current().Background().GetPicFile(), "plant.png");

  Select("Bildmodus", "Feste Höhe");
  // The picture is twice as wide as high, so a height of 100 makes the width 200, and the width is
  // locked because it follows.
  Enter("Abmaße", "100", 1);
  EXPECT_EQ(FieldText("Abmaße", 0), "200");
  EXPECT_FALSE(Field("Abmaße", 0).isEnabled());
}

TEST_F(PropertyEditorTest, ALanguageSwitchHidesItAndBringsNewCaptionsThatFit) {
  auto& button = Edit<TKMButton>();
  ApplyTranslation({{"ukmelementbasis.skmfont", "The typeface of the lettering"},
                    {"ukmelementbasis.skmshow", "make visible"}});
  EXPECT_FALSE(PropertyEditor().isVisible());

  // The page has to be shown again to get the new captions. This one is longer than the usual
  // ones, so it tests the fit.
  PropertyEditor().Show(button);
  EXPECT_THAT(Rows(), testing::Contains("The typeface of the lettering"));
  EXPECT_THAT(ClippedCaptions(PropertyEditor()), IsEmpty());
}

}  // namespace
