// How a lower floor reaches a higher one. It declares a role, a class whose virtual operations do
// nothing, and calls it through a hook; start-up plugs in the object that plays the role.
// Plug and unplug in the GUI thread, while no other thread runs.
#pragma once

#include <memory>

// Unplugs when it is destroyed.
using TPlug = std::shared_ptr<void>;

template <class Role>
class THook {
 public:
  Role* operator->() const { return player_; }

  [[nodiscard]] TPlug Plug(Role& player) {
    Role* const previous = player_;
    player_ = &player;
    return TPlug(&player, [this, previous](void*) { player_ = previous; });
  }

 private:
  Role idle_;
  Role* player_ = &idle_;
};
