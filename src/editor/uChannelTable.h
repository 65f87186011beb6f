// The list of the channels that the project uses, each with a comment. A click on a row selects the
// elements that use its channel. GUI thread only.
#pragma once

#include <QScrollArea>

#include "common/uSingleton.h"
#include "editor/uSidePanel.h"

class TChannelSet;

class TChannelTable final : public TSidePanel, public TSingleton<TChannelTable> {
 public:
  TChannelTable();

  // Compiles the project, and lists its channels anew.
  void Show();
  void Hide() { HidePanel(); }

 private:
  void RowClick(TChannelSet& row);
  void resizeEvent(QResizeEvent*) override { scrollBox_.resize(size()); }

  QScrollArea scrollBox_{this};
  TChannelSet* highlighted_ = nullptr;
};

inline TChannelTable& ChannelTable() { return TChannelTable::Instance(); }
