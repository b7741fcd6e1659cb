/*
 * Turns a packed bitmap in memory into an array of colours, top row first, from which all drawing
 * is done. AttachHeader empties the object, copies the bytes and runs Decode, which checks the
 * sizes the header implies against the data before it reads the colour table or the pixels. A
 * refusal empties the object again, so it ends up holding a decoded bitmap or nothing. The drawing
 * and size calls test for that through the byte copy.
 */
#include "model/Dib.h"

#include <cstdlib>
#include <cstring>

namespace {
// Keeps the size arithmetic within int: 16384 by 16384 pixels at 32 bits take 65536 * 16384 =
// 1073741824 bytes.
constexpr int kMaxDimension = 16384;

// Assembles the value low byte first, independent of the host's byte order and of alignment. The
// casts come before the shifts so that a high top byte is not shifted into a sign bit.
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
}  // namespace

void CDib::Release() {
  m_data.clear();
  m_data.shrink_to_fit();
  m_headerSize = m_bitsOffset = 0;
  m_width = m_height = m_bitCount = m_colorCount = m_imageSize = 0;
  m_palette.clear();
  m_pixels = PixelImage();
}

int CDib::AttachHeader(const std::uint8_t* packed, std::size_t size) {
  Release();
  // Decode reads fixed header fields up to byte 35 without further tests and relies on this
  // minimum.
  if (!packed || size < 40) return 0;
  m_data.assign(packed, packed + size);
  if (!Decode()) {
    Release();
    return 0;
  }
  return 1;
}

bool CDib::Decode() {
  const std::uint8_t* d = m_data.data();
  const std::size_t size = m_data.size();
  const std::uint32_t headerSize = U32(d);
  if (headerSize < 40 || headerSize > size) return false;
  const std::int32_t width = std::int32_t(U32(d + 4));
  const std::int32_t height = std::int32_t(U32(d + 8));
  const int planes = U16(d + 12);
  const int bits = U16(d + 14);
  const std::uint32_t compression = U32(d + 16);
  const std::uint32_t sizeImage = U32(d + 20);
  const std::uint32_t clrUsed = U32(d + 32);
  if (planes != 1 || compression != 0) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  // The range test also precedes std::abs below, which has no valid result for the smallest int.
  if (width <= 0 || width > kMaxDimension || height == 0 || height < -kMaxDimension || height > kMaxDimension)
    return false;

  // Colour count: the header's count of used colours, else what the depth gives.
  std::uint32_t colors = clrUsed;
  if (colors == 0) colors = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
  if (bits <= 8 && colors > (1u << bits)) return false;
  // Matters for 16 bits and up, where the table is optional and is merely stepped over to find the
  // pixels.
  if (colors > 256) return false;
  const std::size_t tableOffset = headerSize;
  const std::size_t bitsOffset = tableOffset + std::size_t(colors) * 4;
  if (bitsOffset > size) return false;

  const int rows = std::abs(height);
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
  // = 4 words, so 16 bytes with one unused.
  const std::size_t stride = ((std::size_t(bits) * std::size_t(width) + 31) / 32) * 4;
  const std::size_t needed = stride * std::size_t(rows);
  // The subtraction cannot wrap, because an offset beyond the data was refused above.
  if (needed > size - bitsOffset) return false;

  m_headerSize = headerSize;
  m_bitsOffset = bitsOffset;
  m_width = width;
  m_height = height;
  m_bitCount = bits;
  m_colorCount = int(colors);
  // Only reported to callers; the pixel loop goes by the stride instead.
  m_imageSize = sizeImage != 0 ? int(sizeImage) : int(needed);

  // The table stores blue, green, red, reserved.
  m_palette.clear();
  for (std::uint32_t i = 0; i < colors; ++i) {
    const std::uint8_t* e = d + tableOffset + i * 4;
    m_palette.push_back(RGB(e[2], e[1], e[0]));
  }

  m_pixels.width = width;
  m_pixels.height = rows;
  m_pixels.pixels.assign(std::size_t(width) * std::size_t(rows), 0);
  for (int row = 0; row < rows; ++row) {
    // Rows are stored bottom-up unless the height is negative.
    const int stored = height > 0 ? rows - 1 - row : row;
    const std::uint8_t* line = d + bitsOffset + stride * std::size_t(stored);
    COLORREF* out = &m_pixels.pixels[std::size_t(row) * std::size_t(width)];
    for (int x = 0; x < width; ++x) {
      COLORREF c = 0;
      if (bits <= 8) {
        const int perByte = 8 / bits;
        const std::uint8_t byte = line[x / perByte];
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 4 gives shift 4 and x = 5
        // gives shift 0, both in byte 2.
        const int shift = 8 - bits * (x % perByte + 1);
        const std::uint32_t index = (byte >> shift) & ((1u << bits) - 1);
        // A table may be shorter than the depth allows, so an index past its end becomes 0, black.
        c = index < m_palette.size() ? m_palette[index] : 0;
      } else if (bits == 16) {
        const std::uint16_t v = U16(line + x * 2);  // 5-5-5
        // Scales 0..31 to 0..255 with truncation: 31 gives 255 and 16 gives 131.
        c = RGB(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
      } else {
        const std::uint8_t* p = line + x * (bits / 8);
        // Steps 3 or 4 bytes per pixel; the fourth byte of a 32-bit pixel is ignored.
        c = RGB(p[2], p[1], p[0]);
      }
      out[x] = c;
    }
  }
  return true;
}

Size CDib::GetSize() const { return IsEmpty() ? Size() : Size(m_width, std::abs(m_height)); }

int CDib::ApplyPalette(DrawContext&, bool) const { return 0; }

int CDib::Draw(DrawContext& dc, int x, int y, int width, int height) const {
  // y decreases downward, so y = -100 with height 50 puts the bottom at -150.
  return Draw(dc, Rect(x, y, x + width, y - height));
}

int CDib::Draw(DrawContext& dc, const Rect& dest) const {
  if (IsEmpty()) return 0;
  dc.DrawPixelsAnd(m_pixels, dest);
  return 1;
}
