// The list of the editor pages. GUI thread only.
#pragma once

#include "editor/uEditorPage.h"

// Null if the object's kind has none.
const TEditorPage* FindEditorPage(const TPersistent& object);
