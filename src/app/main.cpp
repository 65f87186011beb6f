/*
 * Starts the program and turns SIGTERM and SIGINT into an ordinary close. The signal handler only
 * raises terminationRequest; its descriptor wakes the event loop, where the notifier calls OnClose
 * outside the signal context.
 */
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>

#include "app/uInit.h"
#include "common/uVersion.h"
#include "platform/uCanvas.h"
#include "platform/uThread.h"

namespace {

TStopSignal terminationRequest;

void HandleSignals() {
  for (const int signal : {SIGTERM, SIGINT}) {
    std::signal(signal, [](int) { terminationRequest.Raise(); });
  }
  // A vanished peer and a file at its size limit are errors of that one write.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
  HandleSignals();
  const TCmdArgs arguments({argv + 1, argv + argc});
  QApplication application(argc, argv);
  QApplication::setApplicationName(kProgramName);
  // A window hidden in the tray must not end the program; OnClose does that.
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyProgramLook();

  TGlobal global(QApplication::applicationDirPath().toStdString() + "/kelmora.settings");
  MainForm().OnClose.Subscribe([] { QApplication::exit(0); });

  QSocketNotifier termination(terminationRequest.Descriptor(), QSocketNotifier::Read);
  QObject::connect(&termination, &QSocketNotifier::activated, [] {
    // Lowered first, or the descriptor would stay readable and the notifier would fire again.
    terminationRequest.Lower();
    MainForm().OnClose();
  });

  QTimer::singleShot(0, [&] { global.SecondInit(arguments); });
  return QApplication::exec();
}
