// The functions of the formula language. Their bodies run under the channel lock.
#pragma once

#include <climits>
#include <functional>
#include <span>
#include <string>

#include "common/uHook.h"

struct TArguments {
  double operator[](std::size_t i) const { return values[i]; }

  std::span<const double> values;  // in written order
  double ans;                      // the element's value before this evaluation
};

// Each occurrence in a formula gets a copy of the body, so a body with state has a memory of its
// own.
using TFunctionBody = std::function<double(const TArguments&)>;

struct TFunctionDefins {
  static constexpr int kUnlimited = INT_MAX;

  std::string name;  // in lower case
  int minArguments;
  int maxArguments;
  TFunctionBody body;
};

// In the order in which the lexer tries them.
std::span<const TFunctionDefins> StandardFunctionTable();

// Serves the function "sheet", in whatever thread evaluates.
class TSheetSelector {
 public:
  virtual ~TSheetSelector() = default;
  // Gives the index of the sheet that is shown from now on. An index without a sheet changes
  // nothing.
  virtual int RequestSheet(int /*index*/) { return 0; }
};

inline THook<TSheetSelector> SheetSelector;
