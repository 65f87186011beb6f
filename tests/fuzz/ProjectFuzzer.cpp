// A project file: read into the whole program, compiled, given values, painted and written.
// It never connects, so a file name or an address in the input leads nowhere.
#include <QApplication>

#include "app/uInit.h"
#include "platform/uCanvas.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*.warning=false");
  // The fuzzer ends the process from wherever it is, so these two are never destroyed.
  new QApplication(*argc, *argv);
  ApplyProgramLook();
  new TGlobal("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FileHandling().New();
  LoadSections({reinterpret_cast<const char*>(data), size}, FileLoad().Sections());
  MainForm().SelectTab(TMainTab::Run);
  for (const char* frame : {"#1F1e308;", "#2F-3;", "#1F0.5;", "#1Sxmin;"}) {
    Terminal().Receive(frame, nullptr, true);
    AllElements().RefreshDirtyElements();
  }
  QCoreApplication::processEvents();  // paints

  std::string text;
  for (const TPersistent* object : FileHandling().ProjectObjects())
    object->FileSet().Save(*object, text);
  return 0;
}
