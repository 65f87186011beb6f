// Bytes from a peer, through both framers and the receive parser into formulas.
#include <deque>

#include "channels/uFramer.h"
#include "channels/uTerminal.h"
#include "formula/uCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TTerminal terminal;
  // A deque leaves its elements in place as it grows, which the pointers in the list rely on.
  std::deque<TBinding> inputs;
  TPtrList<TBinding> bindings;
  for (const char* source : {"#1", "floatavg(#1; #2) mod #3", "round(#1; #2) bitxor bitnot(#2; #3)",
                             "sheet(#1) + int8(#2) + nroot(#2; #3) ^ ans()"}) {
    bindings.push_back(&inputs.emplace_back(TBindingMode::NumberOrText));
    bindings.back()->SetSource(source);
  }
  CompileAndInit(bindings);

  // Aborting is what reports a broken promise of the framers: a frame has a limited length, starts
  // with # and ends with a semicolon.
  const auto receive = [](std::string_view frame, bool forward) {
    if (frame.size() > kMaxFrameLength || frame.front() != '#' || frame.back() != ';') std::abort();
    terminal.Receive(frame, nullptr, forward);
  };
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TStreamFramer framer;
  // Feeding two halves makes frames straddle the cut: #1F5; arrives as #1 and F5; and has to be
  // joined again.
  framer.Feed(bytes.substr(0, size / 2), receive);
  framer.Feed(bytes.substr(size / 2), receive);
  FrameDatagram(bytes, receive);
  terminal.Receive(bytes, nullptr, true);  // as typed into the ribbon
  return 0;
}
