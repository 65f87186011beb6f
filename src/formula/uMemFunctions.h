// The functions that remember something from one evaluation to the next.
#pragma once

#include "formula/uFunctions.h"

// In the order in which the lexer tries them.
std::span<const TFunctionDefins> MemFunctionTable();
