// Keeps the texts of the program, and those of Qt's own dialogs, in the language that the settings
// name. GUI thread only.
#pragma once

#include <QTranslator>

#include <string>
#include <vector>

#include "platform/uPoFile.h"

class TLanguage {
 public:
  TLanguage();

  // Empty for a language that is not built in.
  static std::vector<TPoEntry> BuiltInTranslation(const std::string& code);

 private:
  // A language that is not built in changes nothing.
  void SetLanguage(const std::string& code);
  void TranslateStandardDialogs(const std::string& code);

  QTranslator standardDialogs_;
};
