/*
 * Tests the two entry elements, one for texts and one for numbers, by typing into their line edit
 * and pressing Return or the button. What was typed is checked by the frames sent, by the
 * animation and by the text kept. Running gives a connected element for the sending tests, while
 * Add gives one that is not connected, for the tests of layout, editing and the failed send.
 */
#include <QClipboard>

#include "elements/controls/uControlTest.h"
#include "elements/controls/uKMNumericOut.h"
#include "elements/controls/uKMStringSend.h"

namespace {

using testing::ElementsAre;

class Entry : public TControlTest {
 protected:
  static QLineEdit& Field(TKMEntry& entry) { return Find<QLineEdit>({}, entry); }
  static QPushButton& Button(TKMEntry& entry) { return Find<QPushButton>({}, entry); }
  // Types key by key, so that the text passes through the element's key filter, which a call of
  // setText would bypass.
  static void Enter(TKMEntry& entry, const char* text) {
    Field(entry).clear();
    QTest::keyClicks(&Field(entry), text);
    QTest::keyClick(&Field(entry), Qt::Key_Return);
  }
};

TEST_F(Entry, WritesItsKeysInOrder) {
  EXPECT_EQ(Keys(Add<TKMStringSend>()),
            "KMSTRINGSEND disabled denom source showName showSource position size font bckGndColor "
            "editBackColor frameColor framewidth edittext showAnim");
  EXPECT_EQ(Keys(Add<TKMNumericOut>()),
            "KMNUMERICOUT disabled denom source unit position size showName showSource showUnit "
            "intOnly font bckGndColor frameColor framewidth edittext showAnim");
}

// An empty text is sent too, and blanks at either end are kept. Return sends once, and the double
// click on the button sends twice more.
TEST_F(Entry, SendsATextAsItStands) {
  auto& entry = Running<TKMStringSend>();
  Enter(entry, "");
  Enter(entry, " Test12 ");
  DoubleClick(Button(entry));
  EXPECT_THAT(Sent(), ElementsAre("#5S;", "#5S Test12 ;", "#5S Test12 ;", "#5S Test12 ;"));
}

// Keys that do not fit are dropped while typing: "+4 x2" leaves 42, and with intOnly "-1.5e2"
// loses the point and the e and becomes -152. What remains must be a finite number, so "-", an
// empty field and 1e999 send nothing. The source "x" follows the "#5" that Running writes and
// takes its place.
TEST_F(Entry, FiltersAndSendsANumber) {
  const struct {
    const char* keys;
    const char* typed;
    TFrames frames;
    TSendState animation;
  } kCases[] = {
      {"", "12,30", {"#5F12.3;"}, TSendState::Sent},
      {"", "1e3", {"#5F1000;"}, TSendState::Sent},
      {"", "+4 x2", {"#5F42;"}, TSendState::Sent},
      {"intOnly true", "-1.5e2", {"#5F-152;"}, TSendState::Sent},
      {"", "-", {}, TSendState::Invalid},
      {"", "", {}, TSendState::Invalid},
      {"", "1e999", {}, TSendState::Invalid},
      {"source \"x\"", "1", {}, TSendState::Invalid},
  };
  for (const auto& c : kCases) {
    auto& entry = Running<TKMNumericOut>(c.keys);
    Enter(entry, c.typed);
    EXPECT_THAT(TakeAnimations(entry), ElementsAre(c.animation)) << c.typed;
    EXPECT_EQ(Sent(), c.frames) << c.typed;
  }
}

// A lone "-" would be invalid with a connection, but without one the state is NotSent.
TEST_F(Entry, IsYellowWhileDisconnectedWhateverItHolds) {
  auto& entry = Add<TKMNumericOut>("source \"#5\"");
  Enter(entry, "-");
  EXPECT_THAT(TakeAnimations(entry), ElementsAre(TSendState::NotSent));
}

// The filter works on typed keys alone: pasted letters get in, and Ctrl+V and Backspace are not
// swallowed. Backspace leaves "ab", which has to outlast ResetValues.
TEST_F(Entry, LetsEditingKeysAndPastedTextPass) {
  auto& entry = Add<TKMNumericOut>("edittext \"\"");
  QGuiApplication::clipboard()->setText("abc");
  QTest::keyClick(&Field(entry), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&Field(entry), Qt::Key_Backspace);
  AllElements().ResetValues();
  EXPECT_EQ(entry.GetEditText(), "ab");
}

TEST_F(Entry, MakesRoomForItsCaptions) {
  const std::string shown = "denom \"U\"\nsource \"#5\"\nshowName true\nshowSource true\n";
  auto& text = Add<TKMStringSend>("editBackColor $0000FFFF");
  EXPECT_EQ(Field(text).geometry(), QRect(7, 7, 159, 26));
  EXPECT_EQ(Button(text).geometry(), QRect(165, 5, 30, 30));
  // The point lies inside the field, which covers x from 7 to 165, and the colour $0000FFFF is
  // yellow.
  EXPECT_EQ(Pixel(text, 100, 20), kYellow);
  auto& captioned = Add<TKMStringSend>(shown + "size x=200 y=70");
  EXPECT_THAT(Captions(captioned), ElementsAre("U >> #5"));
  // The caption has its own line, and the field has to start below it.
  EXPECT_GT(Field(captioned).y(), Find<QLabel>({}, captioned).geometry().bottom());

  EXPECT_EQ(Field(Add<TKMNumericOut>()).geometry(), QRect(6, 6, 160, 28));
  auto& number = Add<TKMNumericOut>(shown + "unit \"mV\"\nshowUnit true");
  EXPECT_THAT(Captions(number), ElementsAre("U=#5=", "mV"));
  for (const QLabel* label : number.findChildren<QLabel*>()) {
    EXPECT_FALSE(label->geometry().intersects(Field(number).geometry()));
  }
}

}  // namespace
