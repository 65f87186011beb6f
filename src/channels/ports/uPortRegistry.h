// The kinds of interface.
#pragma once

#include "common/uFileSet.h"

// Their file sets, each of which can create an interface of its kind.
TFLSetList RegisterPortClasses();
