#pragma once
// Expected record bytes written out field by field, as the archive writes
// them (32-bit little-endian integers, short strings with a one-byte
// length, raw rectangles), and the bytes an object stores.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Archive.h"

namespace recordbytes {

using Bytes = std::vector<std::uint8_t>;

inline void Int(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t((std::uint32_t(v) >> (8 * i)) & 0xFF));
}
// A string of fewer than 255 Windows-1252 bytes.
inline void Str(Bytes& b, const std::string& s) {
  b.push_back(std::uint8_t(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}
inline void RectBytes(Bytes& b, const Rect& r) {
  for (int v : {r.left, r.top, r.right, r.bottom}) Int(b, v);
}
inline void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// The bytes with the 32-bit integer at `at` replaced.
inline Bytes Patched(Bytes b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t((std::uint32_t(v) >> (8 * i)) & 0xFF);
  return b;
}

template <class T>
Bytes Store(T& object, ArchiveContext* context = nullptr) {
  Archive ar(context);
  object.Serialize(ar);
  return ar.GetBytes();
}

}  // namespace recordbytes
