#include "shell/ribbon/uRibbonParts.h"

#include "channels/uTerminal.h"
#include "shell/dialogs/uEmbeddedModalForm.h"
#include "shell/uLangStrings.h"
#include "shell/uMain.h"

namespace {

const TText kInterfaceGroup("tmainform.labelinterface.caption", "Schnittstelle");
const TText kConnect("tmainform.buttonconnect.caption", "Verbinden");
const TText kDisconnect("tmainform.buttondisconnect.caption", "Trennen");

}  // namespace

void AddConnectionGroup(TRibbonPage& page, const char* connectName, const char* disconnectName) {
  page.AddGroup(kInterfaceGroup);
  page.AddButton(connectName, kConnect, "connect", [] { Terminal().Connect(); });
  page.AddButton(disconnectName, kDisconnect, "disconnect", [] { Terminal().Disconnect(); });
}

TShape* NewStatusFrame(TRibbonPage& page, const char* name, QCheckBox* active) {
  TShape* const frame = page.NewFrame(name, active);
  const auto showState = [frame, active] {
    const TColor on = Terminal().Connected() ? kLime : kYellow;
    frame->SetOutline(active->isChecked() ? on : TShape::kDefaultOutline);
  };
  QObject::connect(active, &QCheckBox::toggled, showState);
  MainForm().OnStatusChange.Subscribe(showState);
  return frame;
}

TRibbonPage::TCommand ShowHelp(const TText& text) {
  return [&text] { Dialogs().ShowMessageBox(Tr(kHelp), Tr(text)); };
}

QCheckBox* BindToSetting(QCheckBox* box, bool (TProjectGeneralSettings::*get)() const,
                         void (TProjectGeneralSettings::*set)(bool)) {
  const auto show = [box, get] { box->setChecked((ProjectSettings().*get)()); };
  show();
  ProjectSettings().OnChange.Subscribe(show);
  QObject::connect(box, &QCheckBox::toggled,
                   [set](bool checked) { (ProjectSettings().*set)(checked); });
  return box;
}
