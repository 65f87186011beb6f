// The settings of a project that belong to no element or interface. GUI thread only.
#pragma once

#include "common/uEvent.h"
#include "common/uFileSet.h"
#include "common/uSingleton.h"

class TProjectGeneralSettings final : public TSingleton<TProjectGeneralSettings>,
                                      public TPersistent {
 public:
  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }

  // After any of the settings has taken a new value.
  TEvent OnChange;

  bool GetShowCompileState() const { return showCompileState_; }
  void SetShowCompileState(bool show) { Change(showCompileState_, show); }
  bool GetConsoleActive() const { return consoleActive_; }
  void SetConsoleActive(bool active) { Change(consoleActive_, active); }
  bool GetConsoleRecActive() const { return consoleRecActive_; }
  void SetConsoleRecActive(bool active) { Change(consoleRecActive_, active); }
  const std::string& GetConsoleRecFile() const { return consoleRecFile_; }
  void SetConsoleRecFile(const std::string& name) { Change(consoleRecFile_, name); }
  const TFont& GetConsoleFont() const { return consoleFont_; }
  void SetConsoleFont(const TFont& font) { Change(consoleFont_, font); }
  TColor GetConsoleBackColor() const { return consoleBackColor_; }
  void SetConsoleBackColor(TColor color) { Change(consoleBackColor_, color); }

 private:
  template <class T>
  void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    OnChange();
  }

  bool showCompileState_ = true;
  bool consoleActive_ = false;
  bool consoleRecActive_ = false;
  std::string consoleRecFile_ = "ConsoleLog.txt";
  TFont consoleFont_{.name = "Lucida Console", .size = 11, .color = 0xECFFFF};
  TColor consoleBackColor_ = 0x474747;
};

inline TProjectGeneralSettings& ProjectSettings() { return TProjectGeneralSettings::Instance(); }
