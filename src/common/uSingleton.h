// Base of the classes that have one object at a time. It is owned like any other, by start-up or by
// a test; the base only lets the rest of the program find it.
#pragma once

#include <cassert>

template <class T>
class TSingleton {
 public:
  TSingleton(const TSingleton&) = delete;
  TSingleton& operator=(const TSingleton&) = delete;

  static T& Instance() {
    assert(instance_);
    return static_cast<T&>(*instance_);
  }

 protected:
  TSingleton() {
    assert(!instance_);
    instance_ = this;
  }
  ~TSingleton() { instance_ = nullptr; }

 private:
  static inline TSingleton* instance_ = nullptr;
};
