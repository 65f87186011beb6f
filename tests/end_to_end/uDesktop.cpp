/*
 * Builds a private desktop out of child processes and works the program on it through command-line
 * tools. The constructor starts the X server and then the window manager, and both the tools and
 * the program get the same environment, which leads them to that display. Start must come before
 * the calls that address the window, because it finds the window's identifier that they pass on.
 */
#include "end_to_end/uDesktop.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/uWait.h"

namespace {

// A limit for processes that hang; waiting ends as soon as the process does.
constexpr int kPatienceMilliseconds = 60'000;

}  // namespace

// The order matters: the display's number is known only once the server has printed it, and the
// window manager needs it in its environment.
TDesktop::TDesktop() {
  // The server picks a free display, and prints its number once it is ready.
  server_.start("Xvfb",
                {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
  EXPECT_TRUE(WaitUntil([this] { return server_.canReadLine(); }));
  environment_.insert("DISPLAY", ':' + server_.readLine().trimmed());
  environment_.insert("QT_QPA_PLATFORM", "xcb");
  environment_.insert("HOME", directory_.path());
  environment_.insert("XDG_RUNTIME_DIR", directory_.path());
  environment_.insert("LC_ALL", "C.UTF-8");

  windowManager_.setProcessEnvironment(environment_);
  windowManager_.start("openbox", {"--startup", "echo ready"});
  EXPECT_TRUE(WaitUntil([this] { return windowManager_.readAll().contains("ready"); }));
  EXPECT_TRUE(QFile::copy(KELMORA_PROGRAM, Path("kelmora").c_str()));
}

// The clients end before the server that they draw on. A process that was not started, such as the
// tray in many tests, costs no waiting.
TDesktop::~TDesktop() {
  for (QProcess* process : {&program_, &tray_, &windowManager_, &server_}) {
    process->terminate();
    process->waitForFinished(kPatienceMilliseconds);
  }
}

std::string TDesktop::Path(const std::string& name) const {
  return directory_.path().toStdString() + '/' + name;
}

void TDesktop::StartTray() {
  tray_.setProcessEnvironment(environment_);
  tray_.start("trayer", {"--edge", "top", "--align", "left", "--width", "5"});
  EXPECT_TRUE(WaitUntil([this] {
    return !Run("xdotool", {"search", "--onlyvisible", "--class", "trayer"}).isEmpty();
  }));
}

void TDesktop::ClickTray() { Run("xdotool", {"mousemove", "12", "12", "click", "1"}); }

void TDesktop::Start(const QStringList& arguments, const QString& title) {
  program_.setProcessEnvironment(environment_);
  program_.setWorkingDirectory(directory_.path());
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start(Path("kelmora").c_str(), arguments);
  // The search is repeated until it prints something. Trimming takes off the line end, so that the
  // identifier can serve as an argument.
  EXPECT_TRUE(WaitUntil([&] {
    window_ = Run("xdotool", {"search", "--onlyvisible", "--name", title}).trimmed();
    return !window_.isEmpty();
  }));
}

// Gives -1 when the program is still running after the wait or has crashed, so a result of 0 means
// an orderly end.
int TDesktop::Terminate() {
  program_.terminate();
  program_.waitForFinished(kPatienceMilliseconds);
  const bool exited =
      program_.state() == QProcess::NotRunning && program_.exitStatus() == QProcess::NormalExit;
  return exited ? program_.exitCode() : -1;
}

void TDesktop::Click(int x, int y) {
  Run("xdotool",
      {"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", "1"});
}

// The area is written as size and then offset: x=0, y=121, width=200 and height=40 become
// 200x40+0+121.
QByteArray TDesktop::Look(int x, int y, int width, int height) {
  const QString area = QString("%1x%2+%3+%4").arg(width).arg(height).arg(x).arg(y);
  return Run("import", {"-silent", "-window", window_, "-crop", area, "-depth", "8", "rgb:-"});
}

void TDesktop::Minimize() { Run("xdotool", {"windowminimize", window_}); }

// The property's own name has no underscore after STATE, so an empty argument asks whether there
// is a state at all.
bool TDesktop::HasState(const QByteArray& state) {
  return Run("xprop", {"-id", window_, "_NET_WM_STATE"}).contains("_NET_WM_STATE_" + state);
}

// Blocks until the tool ends. Its exit code is not looked at: a search without a match simply
// gives empty output, which the callers poll on.
QByteArray TDesktop::Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(environment_);
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(kPatienceMilliseconds)) << tool.toStdString();
  return process.readAllStandardOutput();
}
