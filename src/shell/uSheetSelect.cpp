#include "shell/uSheetSelect.h"

#include "channels/uKMPorts.h"
#include "channels/uTerminal.h"
#include "common/uProjectSettings.h"
#include "elements/uAllElements.h"
#include "shell/interfaces/uInterfaceSheet.h"
#include "shell/uConsoleSheet.h"
#include "shell/uEditTools.h"
#include "shell/uMain.h"
#include "shell/uRunSheet.h"
#include "shell/uSheetList.h"
#include "shell/uTermSheet.h"

TSheetSelect::TSheetSelect() {
  MainForm().OnTabChange.Subscribe(TabChanged);
  ProjectSettings().OnChange.Subscribe(UpdateCompileStateView);
}

void TSheetSelect::TabChanged() {
  const TMainTab tab = MainForm().ActiveTab();
  QStackedWidget& views = MainForm().ViewArea();
  if (tab != TMainTab::Edit) {
    EditTools->HidePropertyEditor();
    EditTools->HideChannelTable();
  }
  if (tab != TMainTab::Interfaces) TKMPort::HideAllLEDs();

  switch (tab) {
    case TMainTab::Run:
      views.setCurrentWidget(&RunSheet());
      Sheets().SetEditMode(false);
      AllElements().SetHiddenElementsVisible(false);
      AllElements().CompileAndInit();
      UpdateCompileStateView();
      break;
    case TMainTab::Edit:
      Terminal().Disconnect();
      AllElements().HideCompileStateAll();
      views.setCurrentWidget(&RunSheet());
      AllElements().SetHiddenElementsVisible(true);
      Sheets().SetEditMode(true);
      break;
    case TMainTab::Console:
      views.setCurrentWidget(&Cons().View());
      AllElements().CompileAndInit();
      break;
    case TMainTab::Terminal:
      views.setCurrentWidget(&Term().View());
      AllElements().CompileAndInit();
      break;
    case TMainTab::Interfaces:
      InterfaceSheet().DeselectPortBox();
      views.setCurrentWidget(&InterfaceSheet());
      break;
  }
}

void TSheetSelect::UpdateCompileStateView() {
  if (!ProjectSettings().GetShowCompileState()) {
    AllElements().HideCompileStateAll();
  } else if (MainForm().ActiveTab() == TMainTab::Run) {
    AllElements().ShowCompileStateAll();
  }
}
