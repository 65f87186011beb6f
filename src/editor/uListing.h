// The rows of a page as widgets, one below the other. A listing belongs to no object: it shows
// whichever one the property editor holds. GUI thread only.
#pragma once

#include <QScrollArea>

#include "common/uLists.h"
#include "editor/uEditorPage.h"

// What becomes of a text that was typed but has not been applied.
enum class TTypedText { Discard, Keep };

class TEEListing final : public QScrollArea {
 public:
  // The page must outlive it. `index` is for the rows that have none of their own.
  TEEListing(const TEditorPage& page, int index);

  const TPtrList<TEEEintrag>& Rows() const { return rows_; }

  // Reads the values, and with them which rows are shown and enabled. Never writes.
  void LoadValues(const TPersistent& object, TTypedText typed);
  // For the rows below the title and its line.
  void SetEntriesEnabled(bool enabled) { entriesEnabled_ = enabled; }

 private:
  void Arrange();
  void resizeEvent(QResizeEvent* event) override;

  TPtrList<TEEEintrag> rows_;
  bool entriesEnabled_ = true;
};
