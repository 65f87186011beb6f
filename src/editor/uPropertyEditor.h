// The panel in which the user edits the settings of one element, or of a sheet's background.
// GUI thread only.
#pragma once

#include <map>
#include <memory>

#include "common/uSingleton.h"
#include "editor/uFramePanel.h"
#include "editor/uListing.h"
#include "editor/uSidePanel.h"
#include "shell/controls/uRibbonButton.h"

class TPropertyEditor final : public TSidePanel, public TSingleton<TPropertyEditor> {
 public:
  TPropertyEditor();

  // Does nothing for an object whose kind has no page.
  void Show(TPersistent& object);
  // A page gets its listing when it is first shown, and must live as long as the editor.
  void Show(const TEditorPage& page, TPersistent& object);
  // Forgets the object. A text that was typed without Enter is lost.
  void Hide();
  // Reads the values anew, after the object has changed.
  void Refresh();
  // As Enter would in the edit that had the keyboard last, if something was typed there.
  void ApplyTypedText();

  // Both are null while the panel is hidden.
  TPersistent* Object() const { return object_; }
  TEEListing* ShownListing() const { return open_.empty() ? nullptr : open_.back(); }

  // Covers the shown listing with a sub-listing, until the user goes back.
  void Open(TEEListing& listing);

 private:
  void BackClick();
  void ShowTopListing();
  void Arrange();
  void resizeEvent(QResizeEvent*) override { Arrange(); }

  TFramePanel backBar_{this};
  TRibbonButton backButton_{"ArrowLeft", &backBar_};
  std::map<const TEditorPage*, std::unique_ptr<TEEListing>> listings_;
  TPtrList<TEEListing> open_;  // the object's listing, then the sub-listings that cover it
  TPersistent* object_ = nullptr;
};

inline TPropertyEditor& PropertyEditor() { return TPropertyEditor::Instance(); }
