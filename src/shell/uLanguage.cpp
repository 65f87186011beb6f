/*
 * Switches two sets of texts together: the program's own, from built-in PO entries, and those of
 * Qt's dialogs, through a translator that lives as long as this object. After the constructor,
 * changes come through the language event of the global settings.
 */
#include "shell/uLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "common/uGlobalSettings.h"
#include "common/uText.h"
#include "platform/uFiles.h"

TLanguage::TLanguage() {
  TranslateStandardDialogs("de");
  GlobalSettings().OnLanguageChange.Subscribe(
      [this] { SetLanguage(GlobalSettings().GetLanguage()); });
}

std::vector<TPoEntry> TLanguage::BuiltInTranslation(const std::string& code) {
  return ReadPoEntries(ReadWholeFile(":/translations/Kelmora." + code + ".po").value_or(""));
}

void TLanguage::SetLanguage(const std::string& code) {
  TTranslation translation;
  for (TPoEntry& entry : BuiltInTranslation(code)) {
    // Of entries with the same key, the last one counts.
    translation[entry.key] = std::move(entry.translation);
  }
  if (translation.empty()) return;
  TranslateStandardDialogs(code);
  ApplyTranslation(std::move(translation));
}

// Where Qt's translations are not installed, its dialogs stay in English.
void TLanguage::TranslateStandardDialogs(const std::string& code) {
  // Removed first, so that a failed load does not leave the former language in the dialogs.
  QCoreApplication::removeTranslator(&standardDialogs_);
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (standardDialogs_.load(QLocale(code.c_str()), "qtbase", "_", directory)) {
    QCoreApplication::installTranslator(&standardDialogs_);
  }
}
