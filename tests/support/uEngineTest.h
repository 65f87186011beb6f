// The fixture of tests that need the channel store and no window.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "formula/uCompiler.h"
#include "support/uProbes.h"
#include "support/uWait.h"

class TEngineTest : public testing::Test {
 protected:
  // Fixes the separator, so that numbers read the same whatever was set before.
  TEngineTest() { SetDecimalSeparator('.'); }
  ~TEngineTest() override {
    // Disconnects first, so that no interface is freed while the terminal is connected.
    terminal.Disconnect();
    TKMPort::FreeAll();
  }

  // Adds a compiled input.
  TProbeInput& Input(const std::string& source, TBindingMode mode = TBindingMode::NumberOrText) {
    // A deque does not move its elements when it grows at the end, so the pointers in bindings_
    // and the references handed out stay valid.
    bindings_.push_back(&inputs_.emplace_back(source, mode));
    CompileAndInit(bindings_);
    return inputs_.back();
  }

  bool Receive(std::string_view frame) { return terminal.Receive(frame, nullptr, true); }

  TTerminal terminal;
  TProbeLosses losses;

 private:
  std::deque<TProbeInput> inputs_;
  TPtrList<TBinding> bindings_;
};
