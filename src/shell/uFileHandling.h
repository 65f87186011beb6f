// The project commands, and the window title that goes with them. While a project is being read or
// written they do nothing. GUI thread only.
#pragma once

#include <string>

#include "common/uFileLoader.h"
#include "common/uSingleton.h"

class TFileHandling final : public TSingleton<TFileHandling>, public TProjectContents {
 public:
  void New();
  void Open();
  void Save();
  void SaveAs();

  // Replaces the project by the one in the file, and shows its first sheet in the edit tab.
  [[nodiscard]] bool OpenFile(const std::string& name);
  // Opens the last project and selects the run tab, as far as the settings ask for it.
  void AutoLoadProject();
  void UpdateTitle();

  std::vector<const TPersistent*> ProjectObjects() override;
  void BeginLoad() override;
  void EndLoad() override;

 private:
  bool Load(const std::string& name);
  void Write();
};

inline TFileHandling& FileHandling() { return TFileHandling::Instance(); }
