/*
 * Keeps the program-wide settings and stores them as a single section in their own file. FileSet
 * describes that section once; LoadSettings and SaveSettings run through it, so loading calls the
 * same setters as the rest of the program, side effects included. Project path and last project
 * file are not members here but pass through to the project paths.
 */
#include "common/uGlobalSettings.h"

#include <QLocale>

#include <tuple>

#include "common/uConversions.h"
#include "common/uProjectPaths.h"
#include "common/uStringScan.h"
#include "common/uVersion.h"
#include "platform/uFiles.h"

namespace {

using T = TGlobalSettings;

constexpr int kLanguageCodeLength = 2;

std::string GetProjectPath(const T&) { return ProjectDirectory(); }

void SetProjectPath(T&, const std::string& directory) {
  // An empty entry leaves the present directory alone instead of clearing it.
  if (!directory.empty()) SetProjectDirectory(directory);
}

std::string GetLastProjectFile(const T&) { return RelativeFileName(ProjectFileName()); }

void SetLastProjectFile(T&, const std::string& name) {
  if (!name.empty()) SetProjectFileName(AbsoluteFileName(name));
}

}  // namespace

// The leading :: reaches the global function; without it the member of the same name would be
// meant.
TGlobalSettings::TGlobalSettings(std::string fileName) : fileName_(std::move(fileName)) {
  ::SetDecimalSeparator(QLocale::system().decimalPoint() == "," ? ',' : '.');
}

const TFLSet& TGlobalSettings::FileSet() const {
  // Static, because LoadSections receives its address and the entries need building just once.
  // projectPath must stay ahead of lastProjectFile: a bare "a.txt" is completed with the directory
  // set just before. The separator items follow the order of TSeparatorMode.
  static const TFLSet set =
      Section<T>("KMGLOBALGENERAL", []() -> TPersistent* { return &GlobalSettings(); })
          .Text("kmVersion", kWriteVersion, kIgnoreVersion)
          .Text("language", &T::GetLanguage, &T::SetLanguage)
          .Text("projectPath", GetProjectPath, SetProjectPath)
          .Text("lastProjectFile", GetLastProjectFile, SetLastProjectFile)
          .Choice("decimalSeparator", {"system", "point", "komma"}, &T::GetDecimalSeparator,
                  &T::SetDecimalSeparator)
          .Flag("autoLoadProject", &T::GetAutoLoadProject, &T::SetAutoLoadProject)
          .Flag("startInRunMode", &T::GetStartInRunMode, &T::SetStartInRunMode);
  return set;
}

void TGlobalSettings::LoadSettings() {
  // An unreadable file counts as an empty text, which has no section, so no setter runs.
  LoadSections(ReadWholeFile(fileName_).value_or(""), {&FileSet()});
}

void TGlobalSettings::SaveSettings() const {
  std::string text;
  FileSet().Save(*this, text);
  std::ignore = TFileReplacer(fileName_).Commit(text);
}

void TGlobalSettings::SetLanguage(const std::string& code) {
  language_ = CutToCharacters(code, kLanguageCodeLength);
  // Compared after the cut, so "de_DE" is stored as "de" and raises the event. The event also
  // comes when the same language is set again.
  if (language_ != kNoLanguage) OnLanguageChange();
}

void TGlobalSettings::SetDecimalSeparator(TSeparatorMode mode) {
  separatorMode_ = mode;
  if (mode == TSeparatorMode::Point) ::SetDecimalSeparator('.');
  if (mode == TSeparatorMode::Komma) ::SetDecimalSeparator(',');
}
