// The settings of the program as a whole, and their file. GUI thread only.
#pragma once

#include "common/uEvent.h"
#include "common/uFileSet.h"
#include "common/uSingleton.h"

enum class TSeparatorMode { System, Point, Komma };

class TGlobalSettings final : public TSingleton<TGlobalSettings>, public TPersistent {
 public:
  static constexpr const char* kNoLanguage = "nn";  // the German defaults stand

  // Puts the platform's decimal separator into effect.
  explicit TGlobalSettings(std::string fileName);

  const TFLSet& FileSet() const override;

  // Neither reports a failure: the program runs on with the settings that it has.
  void LoadSettings();
  void SaveSettings() const;

  // After a language has been chosen.
  TEvent OnLanguageChange;

  const std::string& GetLanguage() const { return language_; }
  void SetLanguage(const std::string& code);
  TSeparatorMode GetDecimalSeparator() const { return separatorMode_; }
  // System keeps the separator that is in effect; the platform's returns with the next start.
  void SetDecimalSeparator(TSeparatorMode mode);
  bool GetAutoLoadProject() const { return autoLoadProject_; }
  void SetAutoLoadProject(bool load) { autoLoadProject_ = load; }
  bool GetStartInRunMode() const { return startInRunMode_; }
  void SetStartInRunMode(bool run) { startInRunMode_ = run; }

 private:
  const std::string fileName_;
  std::string language_ = kNoLanguage;
  TSeparatorMode separatorMode_ = TSeparatorMode::System;
  bool autoLoadProject_ = false;
  bool startInRunMode_ = false;
};

inline TGlobalSettings& GlobalSettings() { return TGlobalSettings::Instance(); }
