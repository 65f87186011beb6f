// The sheets of the project, kept in step with their tabs. GUI thread only, except RequestSheet.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "common/uSingleton.h"
#include "formula/uFunctions.h"
#include "shell/uSheet.h"
#include "shell/uSheetTabs.h"

class TRunSheet;

class TSheetList final : public TSingleton<TSheetList>, public TElementHost, public TSheetSelector {
 public:
  // Has no sheet until the first Clear.
  explicit TSheetList(TRunSheet& view);

  const std::vector<std::unique_ptr<TSheet>>& List() const { return sheets_; }
  TSheet& Current() const { return *current_; }
  int IndexOf(const TSheet& sheet) const;
  // Null if no sheet holds it.
  TSheet* SheetOf(const TKMElement& element) const;
  TSheetTabs& Tabs() const { return tabs_; }

  // Back to one empty sheet.
  void Clear();
  // The sheet that a section of a project file describes: at first the empty one, then a new one.
  TSheet& SheetForSection();

  void SetEditMode(bool active);

  TKMElement* Adopt(std::unique_ptr<TKMElement> element) override;
  TPtrList<TKMElement> Elements() const override;
  int RequestSheet(int index) override;

 private:
  static constexpr int kNoRequest = -1;

  void SheetAdd();
  void SheetDelete(int index);
  void SheetMove(int from, int to);
  void SheetChange();
  void Publish();

  TRunSheet& view_;
  TSheetTabs& tabs_;
  std::vector<std::unique_ptr<TSheet>> sheets_;
  TSheet* current_ = nullptr;
  bool firstSheetFree_ = true;

  // What other threads may know.
  std::atomic<int> count_ = 0;
  std::atomic<int> shownIndex_ = 0;
  std::atomic<int> requestedIndex_ = kNoRequest;
  TPostedCall showRequested_{[this] { tabs_.SelectTab(requestedIndex_.exchange(kNoRequest)); }};
};

inline TSheetList& Sheets() { return TSheetList::Instance(); }
