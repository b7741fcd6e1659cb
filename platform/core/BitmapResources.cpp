/*
 * Keeps packed bitmaps in one map by number and builds new ones from pixels. Registering moves the
 * bytes into the shared map, and a lookup returns a pointer to the stored bytes, not a copy.
 * MakePackedDib24 does not touch the map; it returns a header followed by the rows, written low
 * byte first.
 */
#include "platform/core/BitmapResources.h"

#include <map>

namespace {
std::map<int, std::vector<std::uint8_t>>& Table() {
  static std::map<int, std::vector<std::uint8_t>> table;
  return table;
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
}  // namespace

void RegisterBitmapResource(int id, std::vector<std::uint8_t> packedDib) { Table()[id] = std::move(packedDib); }

// The pointer survives later registrations of other numbers, but registering the same number again
// replaces the bytes behind it.
const std::vector<std::uint8_t>* FindBitmapResource(int id) {
  auto it = Table().find(id);
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::uint8_t> MakePackedDib24(const PixelImage& image) {
  std::vector<std::uint8_t> out;
  if (image.IsEmpty() || image.pixels.size() < std::size_t(image.width) * std::size_t(image.height)) return out;
  // Each row is padded to a multiple of four bytes: a width of 3 gives (72 + 31) / 32 = 3 words,
  // so 12 bytes for 9 bytes of colour.
  const std::size_t stride = ((24u * std::size_t(image.width) + 31) / 32) * 4;
  Put32(out, 40);
  Put32(out, std::uint32_t(image.width));
  Put32(out, std::uint32_t(image.height));  // bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, std::uint32_t(stride * std::size_t(image.height)));
  Put32(out, 3780);
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
  for (int row = image.height - 1; row >= 0; --row) {
    for (int x = 0; x < image.width; ++x) {
      const COLORREF c = image.pixels[std::size_t(row) * std::size_t(image.width) + std::size_t(x)];
      out.push_back(std::uint8_t(GetBValue(c)));
      out.push_back(std::uint8_t(GetGValue(c)));
      out.push_back(std::uint8_t(GetRValue(c)));
    }
    for (std::size_t pad = std::size_t(image.width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}
