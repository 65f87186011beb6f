/*
 * Builds the program in two steps and takes it down again. The constructor plugs the objects into
 * each other's interfaces before GlobalInit makes the first project and shows the window.
 * SecondInit, called from the event loop, then loads the settings and the last steps of the start.
 * GlobalClose hangs on the main form's OnClose and saves, while the destructor clears the project.
 */
#include "app/uInit.h"

#include "channels/ports/uComPort.h"
#include "channels/ports/uPortRegistry.h"
#include "common/uProjectPaths.h"
#include "elements/uElementRegistry.h"

namespace {

// Runs while the members of TGlobal are still being built, before anything is plugged.
TFLSetList ProjectSections() {
  TFLSetList sections{&TSheet::Kind(), &TTerminal::CommentSection(),
                      &TProjectGeneralSettings::Kind()};
  std::ranges::copy(RegisterPortClasses(), std::back_inserter(sections));
  std::ranges::copy(RegisterAllElementFileSets(), std::back_inserter(sections));
  return sections;
}

}  // namespace

TGlobal::TGlobal(const std::string& settingsFile)
    : globalSettings_(settingsFile), fileLoad_(ProjectSections()) {
  // clang-format off
  plugs_ = {
      ProjectContents.Plug(fileHandling_),
      ProgressDisplay.Plug(progress_),
      StatusDisplay.Plug(mainForm_),
      LossDisplay.Plug(mainForm_),
      TrayHost.Plug(windowMode_),
      ConsoleSink.Plug(cons_),
      TrafficMonitor.Plug(term_),
      PortObserver.Plug(interfaceSheet_),
      ElementRunner.Plug(allElements_),
      SheetSelector.Plug(sheets_),
      ElementHost.Plug(sheets_),
      ElementObserver.Plug(editor_.Observer()),
      EditTools.Plug(editor_),
      WebScene.Plug(webScene_),
      ValueObserver.Plug(webScene_),
  };
  // clang-format on
  GlobalInit();
}

// Members outlive this body, and plugs_, declared after the objects it connects, is destroyed
// before them.
TGlobal::~TGlobal() {
  // The project goes while all who watch it are still plugged in.
  terminal_.Disconnect();
  TKMPort::FreeAll();
  sheets_.Clear();
}

void TGlobal::GlobalInit() {
  mainForm_.ViewArea().addWidget(&runSheet_);
  mainForm_.ViewArea().addWidget(&cons_.View());
  mainForm_.ViewArea().addWidget(&interfaceSheet_);
  mainForm_.OnClose.Subscribe([this] { GlobalClose(); });

  SetProjectDirectory("");
  fileHandling_.New();
  TKMPort::CreatePort<TComPort>();
  mainForm_.show();
}

// The command line comes last, so its language and window options override what the settings file
// says.
void TGlobal::SecondInit(const TCmdArgs& arguments) {
  globalSettings_.LoadSettings();
  fileHandling_.AutoLoadProject();
  settingsLoaded_ = true;
  arguments.Proceed();
}

void TGlobal::GlobalClose() {
  terminal_.Disconnect();
  // Closing in the very first moment must not replace the user's settings by the defaults.
  if (settingsLoaded_) globalSettings_.SaveSettings();
}
