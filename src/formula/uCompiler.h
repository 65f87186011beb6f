// Compiles the sources of a whole project and subscribes them to their channels. GUI thread only.
#pragma once

#include "formula/uBinding.h"

// Does nothing while connected. A channel's subscribers are called in the order given here.
void CompileAndInit(const TPtrList<TBinding>& bindings);
