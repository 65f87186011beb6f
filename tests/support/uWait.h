// Tests wait for a condition, never for a time.
#pragma once

#include <functional>

// Runs the event loop until the condition holds. False if it still does not after a long while.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
