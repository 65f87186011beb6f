/*
 * Loads the web port from project text, connects it through the terminal and calls it as a browser
 * would. The fixture is also the scene that the port asks for pictures: it plugs itself into
 * WebScene and counts the captures. That count shows which paths cause painting and which are
 * answered without it.
 */
#include <thread>

#include "channels/webview/uWebMoraPort.h"
#include "channels/webview/uWebScene.h"
#include "support/uEngineTest.h"
#include "support/uLoopback.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class WebMoraPort : public TEngineTest, public TWebScene {
 protected:
  void Load(const std::string& keys) {
    LoadSections("KMWEBMORA\n" + keys, {&TWebMoraPort::Kind()});
  }
  void LoadOnLoopback() {
    Load("ip \"127.0.0.1\"\najaxTimeout 60000\nport \"" + port.Number() + '"');
  }

  std::string Get(const std::string& path) {
    TPeer browser = port.Connect();
    browser.Write("GET " + path + " HTTP/1.0\r\n\r\n");
    return browser.ReadToEnd();
  }

  std::vector<TScenePicture> Capture() override {
    ++captures;
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    // There is just one picture, so index 0 exists and index 1 must give 404.
    return {{{}, image}};
  }

  TLoopbackPort port;
  int captures = 0;

 private:
  // Declared last, so the plug goes before the counter that Capture() uses.
  TPlug plug_ = WebScene.Plug(*this);
};

TEST_F(WebMoraPort, ExistsOnceAndClampsItsTimes) {
  Load("refresh 50\najaxTimeout 70000");
  // A second section is ignored while a port exists: the saved text keeps port 80, not 81.
  Load("port \"81\"");
  ASSERT_EQ(TKMPort::PortList().size(), 1u);
  std::string saved;
  TWebMoraPort::Kind().Save(*TKMPort::PortList().front(), saved);
  EXPECT_THAT(saved, HasSubstr("KMWEBMORA\ndisabled false\nip \"0.0.0.0\"\nport \"80\"\n"
                               "refresh 100\najaxTimeout 60000\n"));
  TKMPort::FreeAll();
  // Freeing the port makes room for a new one.
  Load("");
  EXPECT_EQ(TKMPort::PortList().size(), 1u);
}

TEST_F(WebMoraPort, DoesNotConnectOnAPortThatIsTaken) {
  port.Listen();
  LoadOnLoopback();
  terminal.Connect();
  EXPECT_FALSE(terminal.Connected());
}

TEST_F(WebMoraPort, ServesItsOwnPathsAndPaintsOnlyWhenAsked) {
  LoadOnLoopback();
  terminal.Connect();
  EXPECT_THAT(Get("/"), HasSubstr("<title>Kelmora</title>"));
  for (const char* path : {"/paused", "/favicon.ico"}) EXPECT_THAT(Get(path), HasSubstr("\x89PNG"));
  EXPECT_EQ(captures, 0);

  EXPECT_THAT(Get("/state"), HasSubstr("\"refresh\":500"));
  // The query after the question mark does not belong to the picture's number.
  EXPECT_THAT(Get("/picture/0?1"), HasSubstr("\x89PNG"));
  for (const char* path : {"/picture/1", "/picture/-1", "/picture/99999999999", "/State",
                           "/../../etc/passwd", "/picture/../index.html"}) {
    EXPECT_THAT(Get(path), StartsWith("HTTP/1.0 404\r\nContent-length: 0\r\n")) << path;
  }
}

TEST_F(WebMoraPort, StopsWhileBrowsersWaitForThisThread) {
  LoadOnLoopback();
  for (int round = 0; round < 20; ++round) {
    terminal.Connect();
    TPeer browser = port.Connect();
    // The reply to /x proves that the server is busy with this connection. /state then needs this
    // thread, which is about to wait in Disconnect(), so the two must not wait for each other.
    browser.Write("GET /x\r\nGET /state\r\n");
    while (!browser.HasInput()) std::this_thread::yield();  // without running the event loop
    terminal.Disconnect();
    browser.ReadToEnd();
  }
  EXPECT_EQ(captures, 0);
}

}  // namespace
