// A notification with any number of listeners, which must outlive its last use. GUI thread only.
#pragma once

#include <functional>
#include <vector>

class TEvent {
 public:
  void Subscribe(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  void operator()() const {
    for (const auto& listener : listeners_) listener();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};
