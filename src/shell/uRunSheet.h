// The view of the run and edit tabs: the sheets above their tabs. It also sees every key of the
// window first, for the editor and the file shortcuts. GUI thread only.
#pragma once

#include <QWidget>

#include "common/uSingleton.h"
#include "shell/uSheetTabs.h"

class TRunSheet final : public QWidget, public TSingleton<TRunSheet> {
 public:
  static constexpr int kTabsRoom = TSheetTabs::kHeight + 1;

  TRunSheet();

  TSheetTabs& Tabs() { return tabs_; }
  // Keeps the sheet filling the room above the tabs.
  void Place(QWidget& sheet);

 private:
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FormKeyDown(const QKeyEvent& key);

  TSheetTabs tabs_{this};
};

inline TRunSheet& RunSheet() { return TRunSheet::Instance(); }
