// The kinds of element.
#pragma once

#include "common/uFileSet.h"

// Their file sets, each of which can create an element of its kind on the current sheet.
TFLSetList RegisterAllElementFileSets();
