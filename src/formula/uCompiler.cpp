/*
 * Compiles in three passes: all bindings drop their old results, then the offered functions are
 * collected, then the sources are compiled against that list. The passes cannot be merged, because
 * a formula may call a function of a later binding, and because Unsubscribe would clear the flag
 * that publishing sets.
 */
#include "formula/uCompiler.h"

#include <algorithm>

#include "channels/uLossFlags.h"
#include "channels/uTerminal.h"
#include "common/uStringScan.h"

namespace {

constexpr int kMaxFunctionNameLength = 20;

// Collects the functions that the bindings offer. A name that is offered twice is given to nobody.
std::vector<TFunctionDefins> PublishDynamicFunctions(const TPtrList<TBinding>& bindings) {
  std::vector<TFunctionDefins> functions;
  std::vector<std::string> duplicates;
  for (TBinding* binding : bindings) {
    if (binding->GetDisabled()) continue;
    std::optional<TFunctionDefins> function = binding->PrepareFunction();
    if (!function) continue;

    // Names that differ only in case or behind the 20th character are the same name here.
    const std::string name = LowerCase(CutToCharacters(function->name, kMaxFunctionNameLength));
    // The second offer removes the first. A third finds nothing to remove, but is refused because
    // the name is in `duplicates`.
    if (std::erase_if(functions, [&](const auto& f) { return f.name == name; })) {
      duplicates.push_back(name);
    }
    binding->SetCompiledOk(!Contains(duplicates, name));
    function->name = name;
    if (binding->CompiledOk()) functions.push_back(std::move(*function));
  }
  return functions;
}

}  // namespace

void CompileAndInit(const TPtrList<TBinding>& bindings) {
  if (Terminal().Connected()) return;
  ResetLossFlags();
  for (TBinding* binding : bindings) binding->Unsubscribe();
  const std::vector<TFunctionDefins> functions = PublishDynamicFunctions(bindings);
  for (TBinding* binding : bindings) {
    binding->BeforeCompile();
    binding->Compile(functions);
  }
}
