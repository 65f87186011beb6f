/*
 * Carries out the project commands on state that it shares with the terminal, the ports, the
 * sheets and the stored project file name. Loading goes through Load, which empties the project,
 * sets the name and then lets the file loader read. Saving goes through Write, which uses the name
 * already set. The title is derived from that name, so the commands that change it call
 * UpdateTitle afterwards.
 */
#include "shell/uFileHandling.h"

#include <QFileInfo>

#include "channels/uKMPorts.h"
#include "channels/uTerminal.h"
#include "common/uGlobalSettings.h"
#include "common/uProjectPaths.h"
#include "common/uProjectSettings.h"
#include "common/uStringScan.h"
#include "common/uVersion.h"
#include "shell/dialogs/uStandardDialogs.h"
#include "shell/uEditTools.h"
#include "shell/uMain.h"
#include "shell/uRunSheet.h"
#include "shell/uSheetList.h"

namespace {

const TText kOpenTitle("ufilehandling.sfileopen", "Öffnen");
const TText kSaveTitle("ufilehandling.sfilesave", "Speichern unter");
const TText kFileType("ufilehandling.sfiletype", "Kelmora Projekt");
const TText kOpenError("ufilehandling.sfilemsgopenerror", "Fehler beim Öffnen der Datei.");
const TText kSaveError("ufilehandling.sfilemsgsaveerror",
                       "Fehler beim Speichern: Datei kann nicht geöffnet werden.");

constexpr int kMaxNameInTitle = 32;

TFileChoice ProjectFileChoice(const TText& title) {
  return {.title = Tr(title), .filter = Tr(kFileType) + " (*.mora)", .defaultSuffix = "mora"};
}

}  // namespace

void TFileHandling::New() {
  if (FileLoad().Busy()) return;
  // The connection ends before the values, ports and sheets are cleared.
  Terminal().Disconnect();
  Terminal().ResetValues();
  EditTools->HideChannelTable();  // which ends the editing of a comment
  Terminal().ClearComments();
  TKMPort::FreeAll();
  Sheets().Clear();
  // Without a name, the next Save asks for one instead of overwriting the file of the former
  // project.
  ForgetProjectFileName();
  MainForm().SelectTab(TMainTab::Edit);
  UpdateTitle();
}

void TFileHandling::Open() {
  if (FileLoad().Busy()) return;
  const std::optional<std::string> name = ChooseFileToOpen(ProjectFileChoice(kOpenTitle));
  if (name && !OpenFile(*name)) ShowError(Tr(kOpenError));
}

void TFileHandling::Save() {
  if (FileLoad().Busy()) return;
  if (ProjectFileName().empty()) return SaveAs();
  Write();
  EditTools->HidePropertyEditor();
}

void TFileHandling::SaveAs() {
  if (FileLoad().Busy()) return;
  if (const std::optional<std::string> name = ChooseFileToSave(ProjectFileChoice(kSaveTitle))) {
    // SaveProject takes no name, so the chosen one must be set before Write.
    SetProjectFileName(*name);
    UpdateTitle();
    Write();
  }
  EditTools->HidePropertyEditor();
}

bool TFileHandling::OpenFile(const std::string& name) {
  // Load clears the current project before it reads, so a failure does not bring the old one back.
  const bool loaded = Load(name);
  // Otherwise the next Save would put an empty project in the place of the file.
  if (!loaded && QFileInfo::exists(QString::fromStdString(name))) ForgetProjectFileName();
  Sheets().Tabs().SelectTab(0);
  UpdateTitle();
  return loaded;
}

void TFileHandling::AutoLoadProject() {
  // Held as a copy, since Load begins with New, which forgets the stored name.
  const std::string last = ProjectFileName();
  if (!GlobalSettings().GetAutoLoadProject() || last.empty() || !Load(last))
    ForgetProjectFileName();
  UpdateTitle();
  if (GlobalSettings().GetStartInRunMode()) MainForm().SelectTab(TMainTab::Run);
}

void TFileHandling::UpdateTitle() {
  std::string title = kProgramName;
  if (!ProjectFileName().empty()) {
    // A relative name demo.mora puts "demo - " before the program name.
    const std::string name = RemoveExtension(RelativeFileName(ProjectFileName()));
    title = CutToCharacters(name, kMaxNameInTitle) + " - " + title;
  }
  MainForm().setWindowTitle(QString::fromStdString(title));
}

// Each sheet is followed directly by its own elements, from the bottom up, which keeps both their
// place and their stacking. The pointers own nothing and hold until a port, sheet or element is
// deleted.
std::vector<const TPersistent*> TFileHandling::ProjectObjects() {
  std::vector<const TPersistent*> objects{&ProjectSettings(), &Terminal()};
  for (const auto& port : TKMPort::PortList()) objects.push_back(port.get());
  for (const auto& sheet : Sheets().List()) {
    objects.push_back(sheet.get());
    std::ranges::copy(sheet->Elements(), std::back_inserter(objects));
  }
  return objects;
}

// Painting stays off until EndLoad, so the two calls belong together.
void TFileHandling::BeginLoad() { RunSheet().setUpdatesEnabled(false); }

void TFileHandling::EndLoad() {
  RunSheet().setUpdatesEnabled(true);
  EditTools->RefreshOverlay();
}

bool TFileHandling::Load(const std::string& name) {
  New();
  // Set after New, which would forget it again.
  SetProjectFileName(name);
  return FileLoad().LoadProject();
}

void TFileHandling::Write() {
  // Must precede saving, or text still being typed would be absent from the file.
  MainForm().FinishTyping();
  if (!FileLoad().SaveProject()) ShowError(Tr(kSaveError));
}
