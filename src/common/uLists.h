// The lists of the program are vectors; these are the few operations that the library lacks.
#pragma once

#include <algorithm>
#include <vector>

using TIntList = std::vector<int>;
using TRealList = std::vector<double>;

// Refers to objects without owning them.
template <class T>
using TPtrList = std::vector<T*>;

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return std::ranges::find(list, item) != list.end();
}

template <class T>
void AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (!Contains(list, item)) list.push_back(item);
}

// The items of `a`, followed by those of `b` that `a` lacks.
template <class T>
std::vector<T> Union(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> both = a;
  std::ranges::copy_if(b, std::back_inserter(both), [&](const T& x) { return !Contains(a, x); });
  return both;
}
