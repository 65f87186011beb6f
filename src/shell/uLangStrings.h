// The texts that several parts of the window share.
#pragma once

#include "common/uText.h"

inline const TText kOk("ulangstrings.sok", "OK");
inline const TText kCancel("ulangstrings.sabbrechen", "Abbrechen");
inline const TText kClose("ulangstrings.sschliessen", "Schließen");
inline const TText kFile("ulangstrings.sdatei", "Datei");
inline const TText kHelp("ulangstrings.shelp", "Hilfe");
