// The source of an element: compiled, and run on ordinary and extreme values.
#include "channels/uTerminal.h"
#include "formula/uCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TTerminal terminal;
  TBinding input(TBindingMode::NumberOrText);
  input.SetSource(std::string(reinterpret_cast<const char*>(data), size));
  CompileAndInit({&input});
  for (const char* frame :
       {"#1F0;", "#2F-1;", "#1F1e308;", "#2F-9223372036854775808;", "#1Stext;"}) {
    terminal.Receive(frame, nullptr, true);
    terminal.Recalculate(input);
  }
  return 0;
}
