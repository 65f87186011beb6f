/*
 * Applies the command line to the running program. Language and window options work in any
 * position, while the run tab, the tray and connecting also need a first argument that is not an
 * option. The project is opened before the terminal connects, so that its interfaces are the ones
 * in use.
 */
#include "app/uCmdArgs.h"

#include <QFileInfo>

#include "channels/uTerminal.h"
#include "common/uGlobalSettings.h"
#include "common/uStringScan.h"
#include "shell/dialogs/uStandardDialogs.h"
#include "shell/uFileHandling.h"
#include "shell/uMain.h"
#include "shell/uWindowMode.h"

namespace {

const TText kOpenError("ucmdargs.sopenerror", "Fehler beim Öffnen der Datei");

void OpenProject(const std::string& name) {
  if (FileHandling().OpenFile(name)) return;
  const QString path = QFileInfo(QString::fromStdString(name)).absoluteFilePath();
  ShowError(Tr(kOpenError) + " \"" + path + '"');
}

}  // namespace

void TCmdArgs::Proceed() const {
  if (arguments_.empty()) return;
  for (const std::string code : {"de", "en", "zh"}) {
    if (HasOption("-lang=" + code)) GlobalSettings().SetLanguage(code);
  }
  if (HasOption("-windowmaximized")) WindowMode().Maximize();
  if (HasOption("-windowminimized")) WindowMode().Minimize();
  if (HasOption("-fullscreen")) WindowMode().FullScreenOn();
  if (HasOption("-fullwindow")) WindowMode().FullWindowOn();

  const std::string& first = arguments_.front();
  // "-connect" alone stops here, whereas "panel.mora -connect" opens the project and then
  // connects.
  if (first.empty() || first.starts_with('-')) return;
  // A first argument with another ending opens nothing, but the options below still count.
  if (first.ends_with(".mora")) OpenProject(first);
  if (HasOption("-windowminimized") || HasOption("-runmode") || HasOption("-connect")) {
    MainForm().SelectTab(TMainTab::Run);
  }
  if (HasOption("-windowminimized")) WindowMode().HideToTray();
  if (HasOption("-connect")) Terminal().Connect();
}

bool TCmdArgs::HasOption(std::string_view option) const {
  return std::ranges::any_of(arguments_, [option](const auto& a) { return MatchAtCI(a, option); });
}
