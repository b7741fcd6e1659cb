#pragma once
// Bitmap resources by number, as packed device-independent bitmaps (info
// header, colour table, bits).  The resource part of the program registers
// its pictures at start-up; code without Qt reads them from here.
#include <cstdint>
#include <vector>

void RegisterBitmapResource(int id, std::vector<std::uint8_t> packedDib);
// Null when no bitmap of that number is registered.
const std::vector<std::uint8_t>* FindBitmapResource(int id);
