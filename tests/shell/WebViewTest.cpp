// The web view as a browser sees it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

#include "channels/webview/uWebMoraPort.h"
#include "elements/controls/uKMButton.h"
#include "elements/displays/uKMNumericDisp.h"
#include "gui_support/uAppTest.h"
#include "shell/interfaces/uPortBox.h"
#include "support/uLoopback.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the browser: Serve puts the program behind a web port, and Poll and Picture fetch over
// HTTP what it offers. Poll leaves the latest state in `pictures`, which the tests inspect and the
// next Poll compares with.
class WebView : public TAppTest {
 protected:
  // After FreeAll the web port is the sole interface, and it gets its settings before Connect
  // opens it.
  void Serve() {
    TKMPort::FreeAll();
    auto& webView = TKMPort::CreatePort<TWebMoraPort>();
    webView.SetListenIp(kLoopback);
    webView.SetListenPort(port_.Number());
    webView.SetAjaxTimeout(TWebMoraPort::kMaxAjaxTimeout);
    MainForm().SelectTab(TMainTab::Run);
    Terminal().Connect();
  }

  // Asks for the state, and gives the indexes of the pictures that differ from the last time.
  std::vector<int> Poll() {
    const QJsonArray before = std::exchange(pictures, {});
    pictures = QJsonDocument::fromJson(Get("/state"))["pictures"].toArray();
    std::vector<int> changed;
    for (int index = 0; index < pictures.size(); ++index) {
      // Past its end `before` gives an undefined value, so a new picture counts as changed. One
      // that has vanished is not reported.
      if (pictures.at(index) != before.at(index)) changed.push_back(index);
    }
    return changed;
  }

  QImage Picture(int index) {
    const QImage image = QImage::fromData(Get("/picture/" + std::to_string(index)));
    // QImage treats images of different formats as unequal, so both sides of a comparison are
    // brought to this one.
    return image.convertToFormat(QImage::Format_RGB32);
  }

  QJsonArray pictures;

 private:
  // Each time on a new connection.
  QByteArray Get(const std::string& path) {
    TPeer browser = port_.Connect();
    browser.Write("GET " + path + " HTTP/1.0\r\n\r\n");
    // Takes the header and leaves the body, which ends when the server closes the connection.
    browser.ReadUntil("\r\n\r\n");
    return QByteArray::fromStdString(browser.ReadToEnd());
  }

  TLoopbackPort port_;
};

TEST_F(WebView, FollowsTheElementsOfTheSheetOnScreen) {
  auto& button = Add<TKMButton>("position x=300 y=900");
  Add<TKMNumericDisp>("disabled true");
  auto& display = Add<TKMNumericDisp>("source \"#1\"\nposition x=10 y=20");
  Sheets().Tabs().AddTab();
  Sheets().Tabs().SelectTab(0);
  Serve();

  // Picture 0 is the sheet, 1 the button and 2 the enabled display; the disabled one has none.
  EXPECT_THAT(Poll(), ElementsAre(0, 1, 2));
  EXPECT_EQ(pictures.at(2)["left"], 10);
  EXPECT_EQ(pictures.at(2)["top"], 20);
  EXPECT_GT(Picture(0).height(), 950) << "also what is scrolled out of view";
  EXPECT_THAT(Poll(), IsEmpty());

  Receive("#1F5;");
  EXPECT_THAT(Poll(), ElementsAre(2));
  EXPECT_EQ(Picture(2), display.grab().toImage().convertToFormat(QImage::Format_RGB32));
  Receive("#1F5;");
  EXPECT_THAT(Poll(), IsEmpty());

  // Brings the button into view, as Qt does not paint a widget that is out of sight. The Poll
  // after it absorbs the move, so that the press is the next change.
  button.move(300, 0);
  Poll();
  Find<QPushButton>({}, button).setDown(true);
  EXPECT_TRUE(WaitUntil([&] { return Poll() == std::vector{1}; })) << "once it is repainted";

  MainForm().hide();
  Receive("#1F6;");
  EXPECT_THAT(Poll(), testing::Contains(2));

  Sheets().Tabs().SelectTab(1);
  EXPECT_THAT(Poll(), ElementsAre(0));
  EXPECT_EQ(pictures.size(), 1);
}

TEST_F(WebView, BoundsThePicturesOfAnAbsurdProject) {
  Add<TKMButton>("size x=0 y=0");
  // Each of the 30 covers 9000 * 9000 = 81 million pixels, yet the state ends at picture 1.
  for (int i = 0; i < 30; ++i) Add<TKMButton>("position x=9000 y=9000\nsize x=9000 y=9000");
  Serve();
  EXPECT_THAT(Poll(), ElementsAre(0, 1));
}

TEST_F(WebView, ItsFrameTakesTheTimesInSeconds) {
  TKMPort::FreeAll();
  const auto& webView = TKMPort::CreatePort<TWebMoraPort>();
  MainForm().SelectTab(TMainTab::Interfaces);
  Find<TPortBox>().OnClick();
  // Typed in seconds, kept in milliseconds: "0,05" is 50 ms and is raised to 100, shown as 0.1,
  // while "90" is cut to 60. The cases share one port, so the 1001 of the third still holds in the
  // last two.
  const struct {
    const char* field;
    const char* typed;
    const char* shown;
    int refresh;
    int timeout;
  } kCases[] = {
      {"EditUpdateRate", "0,05", "0.1", 100, 4000},
      {"EditUpdateRate", "1e308", "3600", 3'600'000, 4000},
      {"EditUpdateRate", "1,001", "1.001", 1001, 4000},
      {"EditUpdateTimeout", "90", "60", 1001, 60'000},
      {"EditUpdateTimeout", "abc", "0.1", 1001, 100},
  };
  for (const auto& c : kCases) {
    auto& edit = Find<QLineEdit>(c.field);
    edit.setText(c.typed);
    // Return commits the text; setText alone does not finish an edit.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text().toStdString(), c.shown);
    EXPECT_EQ(webView.GetRefresh(), c.refresh) << c.typed;
    EXPECT_EQ(webView.GetAjaxTimeout(), c.timeout) << c.typed;
  }
}

}  // namespace
