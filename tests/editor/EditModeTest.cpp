/*
 * Plays a user of the editor with synthetic mouse and key events and checks selection, positions,
 * painted pixels and the property page. Mouse events go straight to the overlay that covers the
 * current sheet, while keys go to the widget that has the focus, so what a test clicked before
 * decides who gets them. Drag() is the basic gesture: a click is a drag by nothing, and with the
 * right button it opens the menu from which Choose() picks.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>

#include "common/uProjectPaths.h"
#include "editor/uEditPanel.h"
#include "elements/controls/uKMButton.h"
#include "elements/displays/uKMNumericDisp.h"
#include "gui_support/uPageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kCtrl = Qt::ControlModifier;

class EditModeTest : public TPageTest {
 protected:
  template <class Kind = TKMNumericDisp>
  Kind& At(int x, int y, const std::string& lines = "") {
    Kind& element = Add<Kind>("size x=40 y=30\n" + lines);
    element.SetPosX(x);
    element.SetPosY(y);
    return element;
  }

  static QWidget& Overlay() { return TEditPanel::Of(Sheets().Current()); }
  static QPoint Middle(const QWidget& element) { return element.geometry().center(); }

  static void Mouse(QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = {},
                    Qt::MouseButton button = Qt::LeftButton) {
    // As in real Qt events, a move names no button of its own but lists the one held down, and a
    // release names its button but no longer lists it.
    QMouseEvent event(type, point, Overlay().mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
    QApplication::sendEvent(&Overlay(), &event);
    // Lets repaints and other posted work happen before the test looks at the result.
    QApplication::processEvents();
  }
  static void Drag(QPoint from, QPoint by, Qt::KeyboardModifiers modifiers = {},
                   Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, from, modifiers, button);
    Mouse(QEvent::MouseMove, from + by, modifiers, button);
    Mouse(QEvent::MouseButtonRelease, from + by, modifiers, button);
  }
  static void ClickOn(const QWidget& element, Qt::KeyboardModifiers modifiers = {}) {
    Drag(Middle(element), {}, modifiers);
  }
  static void ChooseAt(QPoint point, const QString& item) {
    Drag(point, {}, {}, Qt::RightButton);
    Choose(item);
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Some widget must have the focus here.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  static QLineEdit& Comment(const QString& channel) { return Find<QLineEdit>({}, Find(channel)); }
};

TEST_F(EditModeTest, AClickSelectsAndOpensThePageOfASingleElement) {
  auto& first = At(20, 20);
  auto& second = At(120, 20);
  // A movement of four pixels still counts as a click, so the element stays in place. Five pixels
  // move it, as the next test shows.
  Drag(Middle(first), {4, -4});
  EXPECT_EQ(PropertyEditor().Object(), &first);
  EXPECT_EQ(first.pos(), QPoint(20, 20));
  // Three pixels to the left of the element, where the selection is marked.
  EXPECT_EQ(Pixel(Overlay(), 17, 30), 0xCFC45A);

  ClickOn(second, kCtrl);
  // The element is already selected, and a click with Ctrl does not take it out again.
  ClickOn(first, kCtrl);
  EXPECT_THAT(EditMode().Selection(), ElementsAre(&first, &second));
  EXPECT_FALSE(PropertyEditor().isVisible());

  ClickOn(second);
  EXPECT_THAT(EditMode().Selection(), ElementsAre(&second));
  Drag({300, 200}, {});
  EXPECT_THAT(EditMode().Selection(), IsEmpty());
  EXPECT_FALSE(PropertyEditor().isVisible());
}

TEST_F(EditModeTest, DraggingAndTheArrowKeysMoveTheSelection) {
  auto& element = At(23, 23);
  const struct {
    int by;
    Qt::KeyboardModifiers modifiers;
    // Ctrl cuts the new position to a multiple of ten, towards zero: 23 + 14 = 37 becomes 30, and
    // 23 - 40 = -17 becomes -10. Without it only the limit of 9000 applies.
    int left;
  } kDrags[] = {{14, {}, 37}, {14, kCtrl, 30}, {-40, kCtrl, -10}, {5, {}, 28}, {20000, {}, 9000}};
  for (const auto& drag : kDrags) {
    element.SetPosX(23);
    Drag(Middle(element), {drag.by, 0}, drag.modifiers);
    EXPECT_EQ(element.x(), drag.left);
  }

  auto& other = At(100, 100);
  ClickOn(other, kCtrl);
  const struct {
    // An arrow key goes to the next multiple of ten in its direction, so 23 becomes 20 or 30. Left
    // stops at 0, and brings an element from -5 back to it.
    int from;
    Qt::Key key;
    int to;
  } kSteps[] = {{23, Qt::Key_Left, 20}, {20, Qt::Key_Left, 10},  {0, Qt::Key_Left, 0},
                {-5, Qt::Key_Left, 0},  {23, Qt::Key_Right, 30}, {20, Qt::Key_Right, 30}};
  for (const auto& step : kSteps) {
    element.SetPosX(step.from);
    Key(step.key);
    EXPECT_EQ(element.x(), step.to);
  }
  // Each selected element steps by itself: four steps left and two right take this one from 100 to
  // 80, although the first one was stopped at 0.
  EXPECT_EQ(other.pos(), QPoint(80, 100));
  Key(Qt::Key_Delete);
  EXPECT_THAT(Sheets().Elements(), IsEmpty());
}

TEST_F(EditModeTest, ADragRepaintsOnlyWhatMoved) {
  // Watches the whole application. Returning false lets the events through, so painting goes on as
  // usual.
  struct TPaintLog final : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::Paint) return false;
      if (watched == &Overlay()) area += static_cast<QPaintEvent*>(event)->region();
      elementPaints += dynamic_cast<TKMElement*>(watched) != nullptr;
      return false;
    }
    QRegion area;
    int elementPaints = 0;
  } log;
  for (int i = 0; i < 200; ++i) At(i % 20 * 45, i / 20 * 35);
  Mouse(QEvent::MouseButtonPress, {10, 10});
  // Starts the drag before the log is installed, so that only the step from 100 to 110 is
  // measured.
  Mouse(QEvent::MouseMove, {110, 110});

  qApp->installEventFilter(&log);
  Mouse(QEvent::MouseMove, {120, 110});
  // The old and the new place together reach from 100 to 150 across and from 100 to 130 down, with
  // three pixels more on each side for the marking: 50 + 6 by 30 + 6.
  EXPECT_EQ(log.area.boundingRect(), QRect(97, 97, 56, 36));
  EXPECT_EQ(log.elementPaints, 0);
  // Until the button is released only the picture moves, not the element.
  EXPECT_EQ(Sheets().Elements().front()->pos(), QPoint(0, 0));
}

TEST_F(EditModeTest, ThePicturesFollowTheElementsHoweverLargeOrFarAway) {
  auto& element = At(0, 0);
  EXPECT_EQ(Pixel(Overlay(), 2, 20), kSilver);
  element.SetFrameColor(kRed);
  // The overlay shows pictures of the elements, so a changed property must renew the picture.
  EXPECT_EQ(Pixel(Overlay(), 2, 20), kRed);
  EXPECT_EQ(Pixel(Overlay(), 100, 50), kGrey);
  EXPECT_EQ(Pixel(Overlay(), 120, 50), kSilver);

  element.SetSizeX(9000);
  element.SetSizeY(9000);
  QWidget& view = *Sheets().Current().viewport();
  QScrollBar& bar = *Sheets().Current().verticalScrollBar();
  // The scroll bar learns of the new size in the event loop, so wait until its range and the
  // visible height add up to 9000.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bar.isVisible() && bar.maximum() + view.height() == 9000; }));
  bar.setValue(bar.maximum());
  // After scrolling, the overlay must still lie above the element, or clicks would reach the
  // element itself.
  EXPECT_EQ(view.childAt(50, 50), &Overlay());
  EXPECT_EQ(Pixel(view, 50, view.height() - 2), kRed);

  MainForm().SelectTab(TMainTab::Run);
  EXPECT_FALSE(Overlay().isVisible());
}

TEST_F(EditModeTest, TheMenuRestacksAndDeletes) {
  auto& first = At(0, 0);
  // Overlaps the first element from x = 30 to 40.
  auto& second = At(30, 0);
  ChooseAt(Middle(first), "Nach Vorne");
  // The list runs from the back to the front.
  EXPECT_THAT(Sheets().Elements(), ElementsAre(&second, &first));
  // This point lies in both elements, and the menu acts on the one in front, which is now the
  // first.
  ChooseAt({35, 10}, "Nach Hinten");
  EXPECT_THAT(Sheets().Elements(), ElementsAre(&first, &second));

  // A right button that moved does not count as a click and opens no menu.
  Drag(Middle(first), {10, 0}, {}, Qt::RightButton);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ChooseAt(Middle(first), "Löschen");
  EXPECT_THAT(Sheets().Elements(), ElementsAre(&second));

  Drag(Middle(second), {}, {}, Qt::RightButton);
  // The elements disappear while their menu is still open, so the choice must find nothing to act
  // on.
  FileHandling().New();
  Choose("Nach Vorne");
  EXPECT_THAT(EditMode().Selection(), IsEmpty());
}

TEST_F(EditModeTest, PastesOnlyALiveElementThatThisProgramCopiedLast) {
  auto& original = At(50, 50, "denom \"Boiler\"\n");
  ClickOn(original);
  Key(Qt::Key_C, kCtrl);
  Sheets().Tabs().AddTab();
  Sheets().Tabs().SelectTab(1);
  ChooseAt({200, 200}, "Einfügen");
  ASSERT_THAT(Sheets().Current().Elements(), SizeIs(1));
  TKMElement& copy = *Sheets().Current().Elements().front();
  EXPECT_EQ(copy.GetDenom(), "Boiler");
  // A copy starts in the corner, wherever the menu was opened.
  EXPECT_EQ(copy.pos(), QPoint(0, 0));

  auto* const foreign = new QMimeData;
  // The right format name with bytes of other origin must not be taken for an element.
  foreign->setData("CF_KMELEMENT", QByteArray(16, 1));
  QApplication::clipboard()->setMimeData(foreign);
  Key(Qt::Key_V, kCtrl);
  EXPECT_THAT(Sheets().Elements(), SizeIs(2));

  ChooseAt(Middle(copy), "Kopieren");
  Click("ButtonDelete");
  // Were the copied element known by its address alone, this one could be pasted in its place.
  At(0, 0);  // perhaps at the address of the copy
  Key(Qt::Key_V, kCtrl);
  EXPECT_THAT(Sheets().Elements(), SizeIs(2));
}

TEST_F(EditModeTest, ATypedTextGoesToItsOwnElementOrNowhere) {
  auto& first = At(20, 20);
  auto& second = At(120, 20);
  ClickOn(first);
  Type("Eingang", "#1");
  // Choosing another element applies the text still in the field to the element it was typed for,
  // before the page changes.
  ClickOn(second);
  EXPECT_EQ(first.GetSource(), "#1");
  EXPECT_EQ(FieldText("Eingang"), "");

  Type("Eingang", "#2");
  // A click on the empty sheet drops the text instead, so neither element gets #2.
  Drag({300, 200}, {});
  ClickOn(first);
  ClickOn(second);
  EXPECT_EQ(first.GetSource(), "#1");
  EXPECT_EQ(second.GetSource(), "");

  Type("Eingang", "#3");
  QTest::mouseClick(&Find("Name"), Qt::LeftButton, {}, {12, 12});
  EXPECT_EQ(second.GetSource(), "#3") << "a click on a caption applies it";
}

TEST_F(EditModeTest, NothingHoldsOnToADeletedSheet) {
  // The page shows an element in one round and is opened by the background button in the other.
  // Deleting the sheet must clear both.
  const std::function<void()> kOpeners[] = {[&] { ClickOn(At(20, 20)); },
                                            [] { Click("ButtonHintergrund"); }};
  TSheetTabs& tabs = Sheets().Tabs();
  for (const auto& open : kOpeners) {
    tabs.AddTab();
    tabs.SelectTab(1);
    open();
    ASSERT_NE(PropertyEditor().Object(), nullptr);
    QTest::mouseClick(&tabs, Qt::RightButton, {}, tabs.TabRect(1).center());
    Choose("Blatt Löschen");
    EXPECT_THAT(EditMode().Selection(), IsEmpty());
    EXPECT_EQ(PropertyEditor().Object(), nullptr);
  }
}

TEST_F(EditModeTest, KeysInAFieldEditItsTextAndNoneReachAnElement) {
  auto& button = At<TKMButton>(25, 25, "source \"#1\"\n");
  const auto editText = [](QLineEdit& field) {
    field.setFocus();
    field.setText("abc");
    field.selectAll();
    // Copies abc, deletes the c and pastes behind ab, which gives ababc. On the sheet the same
    // keys would copy, move and delete the selected element.
    Key(Qt::Key_C, kCtrl);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Delete}) Key(key);
    Key(Qt::Key_V, kCtrl);
    EXPECT_EQ(field.text(), "ababc");
  };
  ClickOn(button);
  editText(Field("Name"));
  Click("ButtonKanalliste");
  editText(Comment("#1"));
  ASSERT_THAT(Sheets().Elements(), ElementsAre(&button));
  EXPECT_EQ(button.x(), 25);

  Drag({300, 200}, {});
  for (int i = 0; i < 40; ++i) {
    // Tab must not lead into an element, where a key could operate it.
    Key(Qt::Key_Tab);
    EXPECT_FALSE(button.isAncestorOf(QApplication::focusWidget()));
  }
}

TEST_F(EditModeTest, TheChannelTableListsUsesAndSelectsTheUsers) {
  auto& sender = At<TKMButton>(0, 0, "source \"#7\"\n");
  auto& reader = At(50, 0, "source \"#12+#7\"\n");
  At<TKMButton>(100, 0, "source \"#3\"\n");
  At(150, 0, "source \"#4+\"\n");
  At(200, 0, "disabled true\nsource \"#5\"\n");
  Click("ButtonKanalliste");
  // A channel that is both written by the button and read by the display shows both uses. The
  // incomplete #4+ and the disabled element add no rows, and #7 comes before #12 because numbers
  // are compared, not texts.
  EXPECT_THAT(Captions(ChannelTable()), ElementsAre("Verwendete Kanäle", "Kommentar", "#3", "aus",
                                                    "#7", "ein/aus", "#12", "ein"));
  EXPECT_THAT(ClippedCaptions(ChannelTable()), IsEmpty());

  Click("#7");
  EXPECT_THAT(EditMode().Selection(), ElementsAre(&reader, &sender));
  Key(Qt::Key_Delete);
  // The row can still be clicked after its users are gone, and then selects nothing.
  Click("#7");
  EXPECT_THAT(EditMode().Selection(), IsEmpty());
}

TEST_F(EditModeTest, ACommentIsCutAndStaysWithItsProject) {
  At(0, 0, "source \"#7\"\n");
  Click("ButtonKanalliste");
  QLineEdit& comment = Comment("#7");
  comment.setFocus();
  comment.insert(QString(30, u'ä'));
  Key(Qt::Key_Return);
  // The limit of 26 counts characters, although this one takes two bytes in UTF-8.
  EXPECT_EQ(comment.text(), QString(26, u'ä'));
  EXPECT_EQ(Terminal().Channel(7).comment, comment.text().toStdString());

  SetProjectFileName(Path("panel.mora"));
  comment.selectAll();
  QTest::keyClicks(&comment, "boiler");
  // Return was not pressed, so saving has to apply the text still being edited.
  Click("IconButtonSave");
  EXPECT_THAT(ReadFile("panel.mora"), testing::HasSubstr("7 boiler\n"));

  Key(Qt::Key_Delete);
  Click("IconButtonNeu");
  // The field was still in use, and its old text must not get into the new project.
  EXPECT_EQ(Terminal().Channel(7).comment, "");
}

}  // namespace
