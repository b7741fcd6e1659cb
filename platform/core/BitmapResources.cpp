#include "platform/core/BitmapResources.h"

#include <map>

namespace {
std::map<int, std::vector<std::uint8_t>>& Table() {
  static std::map<int, std::vector<std::uint8_t>> table;
  return table;
}
}  // namespace

void RegisterBitmapResource(int id, std::vector<std::uint8_t> packedDib) { Table()[id] = std::move(packedDib); }

const std::vector<std::uint8_t>* FindBitmapResource(int id) {
  auto it = Table().find(id);
  return it == Table().end() ? nullptr : &it->second;
}
