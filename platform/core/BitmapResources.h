#pragma once
// Bitmap resources by number, as packed device-independent bitmaps (info
// header, colour table, bits).  The resource part of the program registers
// its pictures at start-up; code without Qt reads them from here.
#include <cstdint>
#include <vector>

#include "platform/core/DrawContext.h"

void RegisterBitmapResource(int id, std::vector<std::uint8_t> packedDib);
// Null when no bitmap of that number is registered.
const std::vector<std::uint8_t>* FindBitmapResource(int id);

// A packed 24-bit bitmap of pixels (top row first), for the pictures that
// the program draws itself; empty for an empty image.
std::vector<std::uint8_t> MakePackedDib24(const PixelImage& image);
