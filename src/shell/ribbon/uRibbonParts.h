// What several pages of the ribbon have in common. GUI thread only.
#pragma once

#include "common/uProjectSettings.h"
#include "shell/ribbon/uRibbonPage.h"

inline constexpr TColor kPanelPageColor = 0xFCF7F1;  // run and edit
inline constexpr TColor kToolPageColor = 0xFCF5EF;   // the others

inline const TText kEditGroup("tmainform.labeledit.caption", "Bearbeiten");
inline const TText kToolsGroup("tmainform.labeltools.caption", "Hilfsmittel");
inline const TText kActionGroup("tmainform.labelaction.caption", "Aktion");
inline const TText kRemove("tmainform.buttondelete.caption", "Entfernen");
inline const TText kClearDisplay("tmainform.buttonclear.caption", "Anzeige Löschen");

void AddConnectionGroup(TRibbonPage& page, const char* connectName, const char* disconnectName);

// An outline around the switch of a function: grey while that is off, yellow while it waits for the
// connection, and green while it is at work.
TShape* NewStatusFrame(TRibbonPage& page, const char* name, QCheckBox* active);

// A command that shows the help text in a message box.
TRibbonPage::TCommand ShowHelp(const TText& text);

// Keeps the check box and the setting equal, whichever of them changes.
QCheckBox* BindToSetting(QCheckBox* box, bool (TProjectGeneralSettings::*get)() const,
                         void (TProjectGeneralSettings::*set)(bool));
