#pragma once
// A device-independent bitmap held as a packed DIB in memory (the 40-byte
// (or longer) info header, the colour table, the pixel bits), drawn
// stretched into a rectangle so that its white pixels leave the background
// unchanged (AND).  Uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits per
// pixel are understood; anything else, or a header whose sizes do not fit
// the data, is refused and leaves the bitmap empty.
//
// The palette is kept as the colour table's colours only: a true-colour
// display has no palette to realise.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/DrawContext.h"

class CDib {
 public:
  CDib() = default;
  ~CDib() { Release(); }
  CDib(const CDib&) = delete;
  CDib& operator=(const CDib&) = delete;

  // Takes a copy of a packed bitmap; 1 on success, 0 (and empty) when the
  // data is no bitmap this class understands.
  int AttachHeader(const std::uint8_t* packed, std::size_t size);
  int AttachHeader(const std::vector<std::uint8_t>& packed) { return AttachHeader(packed.data(), packed.size()); }
  void Release();

  bool IsEmpty() const { return m_data.empty(); }
  // Width and height in pixels; (0, 0) when empty.
  Size GetSize() const;
  int GetColorCount() const { return m_colorCount; }
  int GetImageSize() const { return m_imageSize; }
  int GetBitCount() const { return m_bitCount; }
  const std::vector<COLORREF>& GetPalette() const { return m_palette; }
  // The decoded pixels, top row first.
  const PixelImage& GetPixels() const { return m_pixels; }

  // Nothing to realise on a true-colour display: always 0.
  int ApplyPalette(DrawContext& dc, bool background) const;
  // Draws the whole bitmap stretched into the rectangle whose top-left
  // corner is (x, y) in drawing coordinates and that extends width to the
  // right and height downward (both positive); 0 when empty, else 1.
  int Draw(DrawContext& dc, int x, int y, int width, int height) const;
  int Draw(DrawContext& dc, const Rect& dest) const;

 private:
  bool Decode();

  std::vector<std::uint8_t> m_data;  // the packed bitmap
  std::size_t m_headerSize = 0;
  std::size_t m_bitsOffset = 0;
  int m_width = 0;
  int m_height = 0;  // as stored: positive bottom-up, negative top-down
  int m_bitCount = 0;
  int m_colorCount = 0;
  int m_imageSize = 0;
  std::vector<COLORREF> m_palette;
  PixelImage m_pixels;
};
