/*
 * Checks the saved keys of a remote label and the text it shows before, during and after a run.
 */
#include "elements/displays/uKMRemoteLabel.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::ElementsAre;

using RemoteLabel = TAppTest;

TEST_F(RemoteLabel, WritesItsKeysInOrder) {
  EXPECT_EQ(Saved(Add<TKMRemoteLabel>()), R"(KMREMOTELABEL
disabled false
denom ""
source ""
position x=0 y=0
size x=200 y=40
initVal "leer"
font name="default" size=12 color=$00000000
bckGndColor $00FFFFFF
frameColor $00C0C0C0
framewidth 6
)");
}

TEST_F(RemoteLabel, ShowsTheLastTextUntilTheValuesAreReset) {
  auto& label = Add<TKMRemoteLabel>("source \"#7\"\ninitVal \"waiting\"");
  EXPECT_THAT(Captions(label), ElementsAre("waiting"));
  Connect();
  // The number behind the texts does not replace the last one.
  Receive("#7Sone;#7S<b>two;#7F3;");
  EXPECT_THAT(Captions(label), ElementsAre("<b>two"));
  // With Qt's automatic format the <b> could be taken for markup and vanish from the screen.
  EXPECT_EQ(Find<QLabel>({}, label).textFormat(), Qt::PlainText);
  AllElements().ResetValues();
  EXPECT_THAT(Captions(label), ElementsAre("waiting"));
}

}  // namespace
