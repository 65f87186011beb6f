// What each main tab shows and starts. GUI thread only.
#pragma once

class TSheetSelect {
 public:
  // Follows the main window's tabs and the project's compile-state setting from now on.
  TSheetSelect();

 private:
  static void TabChanged();
  static void UpdateCompileStateView();
};
