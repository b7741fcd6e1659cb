#pragma once
// Lists that own their entries through unique_ptr.
#include <algorithm>
#include <memory>
#include <vector>

// Takes the entry out of the list and hands it over; null when the object
// is null or not in the list.  The others keep their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* object) {
  if (!object) return nullptr;
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<T> taken = std::move(*it);
  list.erase(it);
  return taken;
}
