// A setting is one getter and one setter. TProperty binds such a pair without naming an object, so
// that the project file, cloning and the property editor can all use it. GUI thread only.
#pragma once

#include <functional>
#include <type_traits>

class TFLSet;

// An object whose settings a file set describes.
class TPersistent {
 public:
  virtual ~TPersistent() = default;
  virtual const TFLSet& FileSet() const = 0;
};

// `index` picks the member of an indexed setting (the fourth curve); other settings ignore it.
template <class Value>
struct TProperty {
  std::function<Value(const TPersistent&, int index)> get;
  std::function<void(TPersistent&, int index, const Value&)> set;
};

// Binds accessors of `Owner`, as member pointers or as callables that take the owner first: either
// get() and set(value), or get(index) and set(index, value). An enumeration binds as an int.
template <class Value, class Owner, class Get, class Set>
TProperty<Value> BindProperty(Get get, Set set) {
  const auto read = [get](const TPersistent& object, [[maybe_unused]] int index) {
    const auto& owner = static_cast<const Owner&>(object);
    if constexpr (std::is_invocable_v<Get, const Owner&>) {
      return std::invoke(get, owner);
    } else {
      return std::invoke(get, owner, index);
    }
  };
  using Native = std::invoke_result_t<decltype(read), const TPersistent&, int>;
  static_assert(
      std::is_same_v<Native, Value> || (std::is_enum_v<Native> && std::is_same_v<Value, int>),
      "the getter does not give a value of this kind");

  return {[read](const TPersistent& object, int index) {
            return static_cast<Value>(read(object, index));
          },
          [set](TPersistent& object, [[maybe_unused]] int index, const Value& value) {
            auto& owner = static_cast<Owner&>(object);
            if constexpr (std::is_invocable_v<Get, const Owner&>) {
              std::invoke(set, owner, static_cast<Native>(value));
            } else {
              std::invoke(set, owner, index, static_cast<Native>(value));
            }
          }};
}
