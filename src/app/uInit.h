// Start-up and shut-down: owns every object that lives for the whole run, and plugs the floors
// together. GUI thread only.
#pragma once

#include <string>
#include <vector>

#include "app/uCmdArgs.h"
#include "channels/uTerminal.h"
#include "common/uFileLoader.h"
#include "common/uGlobalSettings.h"
#include "common/uProjectSettings.h"
#include "editor/uEditor.h"
#include "elements/uAllElements.h"
#include "shell/dialogs/uEmbeddedModalForm.h"
#include "shell/dialogs/uLoadSaveForm.h"
#include "shell/interfaces/uInterfaceSheet.h"
#include "shell/uConsoleSheet.h"
#include "shell/uFileHandling.h"
#include "shell/uLanguage.h"
#include "shell/uMain.h"
#include "shell/uRunSheet.h"
#include "shell/uSheetList.h"
#include "shell/uSheetSelect.h"
#include "shell/uTermSheet.h"
#include "shell/uWebSceneRenderer.h"
#include "shell/uWindowMode.h"

class TGlobal {
 public:
  // Shows the window with an empty project in the edit tab.
  explicit TGlobal(const std::string& settingsFile);
  ~TGlobal();

  // Once the event loop runs: reads the settings, and applies them and then the command line.
  void SecondInit(const TCmdArgs& arguments);

 private:
  void GlobalInit();
  void GlobalClose();

  // Each may use those above it for as long as it lives.
  TTerminal terminal_;
  TGlobalSettings globalSettings_;
  TLanguage language_;
  TProjectGeneralSettings projectSettings_;
  TAllElements allElements_;
  TFileLoad fileLoad_;
  TMainForm mainForm_;
  TWindowMode windowMode_{mainForm_};
  TEmbeddedModalFormManager dialogs_{mainForm_};
  TFormLoadSave progress_;
  TRunSheet runSheet_;
  TSheetList sheets_{runSheet_};
  TCons cons_;
  TTerm term_;
  TInterfaceSheet interfaceSheet_;
  TWebSceneRenderer webScene_;
  TSheetSelect sheetSelect_;
  TFileHandling fileHandling_;
  TEditor editor_;

  std::vector<TPlug> plugs_;
  bool settingsLoaded_ = false;
};
