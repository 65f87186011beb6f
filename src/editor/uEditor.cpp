/*
 * Gives new sheets their overlay and shows the current background's settings.
 */
#include "editor/uEditor.h"

#include "editor/uEditPanel.h"
#include "shell/uSheetList.h"

void TEditor::SheetCreated(TSheet& sheet) { new TEditPanel(sheet); }

void TEditor::ShowBackgroundListing() { propertyEditor_.Show(Sheets().Current()); }
