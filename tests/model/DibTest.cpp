/*
 * Feeds packed bitmaps, built in memory as a header, an optional colour table and pixel rows, to
 * CDib and checks what comes out. AttachHeader decides whether the data is accepted; size,
 * palette, pixels and drawing then depend on its result. A refused bitmap leaves the object empty,
 * even if it held a good one before.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/Dib.h"
#include "platform/core/BitmapResources.h"
#include "platform/core/RecordingDC.h"

namespace {
// Builds a 40-byte BITMAPINFOHEADER with one plane and no compression. Fields left at zero have to
// be derived by the reader: zero colours means the full table for the bit depth, zero image size
// means computing it from the rows.
std::vector<std::uint8_t> Header(int width, int height, int bits, int colors, int imageSize = 0) {
  std::vector<std::uint8_t> h(40, 0);
  auto put32 = [&](int at, std::uint32_t v) { std::memcpy(&h[std::size_t(at)], &v, 4); };
  put32(0, 40);
  put32(4, std::uint32_t(width));
  put32(8, std::uint32_t(height));
  h[12] = 1;
  h[14] = std::uint8_t(bits);
  put32(20, std::uint32_t(imageSize));
  put32(32, std::uint32_t(colors));
  return h;
}

TEST(Dib, OneBitBitmapWithColourTable) {
  // 3 x 2, bottom-up: the bottom row first; rows padded to 4 bytes.
  std::vector<std::uint8_t> d = Header(3, 2, 1, 0);
  // Four bytes per entry: blue, green, red and a reserved one.
  const std::uint8_t table[] = {0, 0, 0, 0, 255, 255, 255, 0};  // black, white
  d.insert(d.end(), table, table + 8);
  // The highest bit is the leftmost pixel. 0xA0 starts with 101, so the bottom row is white,
  // black, white; 0x40 starts with 010 for the top row.
  const std::uint8_t bits[] = {0xA0, 0, 0, 0, 0x40, 0, 0, 0};
  d.insert(d.end(), bits, bits + 8);
  CDib dib;
  ASSERT_EQ(dib.AttachHeader(d), 1);
  EXPECT_EQ(dib.GetSize(), Size(3, 2));
  EXPECT_EQ(dib.GetColorCount(), 2);
  // Three bits round up to 4 bytes a row, times two rows.
  EXPECT_EQ(dib.GetImageSize(), 8);
  EXPECT_EQ(dib.GetPalette(), (std::vector<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)}));
  const PixelImage& p = dib.GetPixels();
  const COLORREF W = RGB(255, 255, 255), B = 0;
  // Pixels come out top row first, the reverse of the stored order.
  EXPECT_EQ(p.pixels, (std::vector<COLORREF>{B, W, B, W, B, W}));
}

TEST(Dib, TwentyFourBitHasNoPaletteAndDraws) {
  PixelImage img{2, 2, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)}};
  CDib dib;
  ASSERT_EQ(dib.AttachHeader(MakePackedDib24(img)), 1);
  EXPECT_EQ(dib.GetColorCount(), 0);
  EXPECT_TRUE(dib.GetPalette().empty());
  EXPECT_EQ(dib.GetPixels().pixels, img.pixels);
  RecordingDC dc;
  EXPECT_EQ(dib.ApplyPalette(dc, true), 0);
  // Width and height are positive, but y decreases downwards: the lower edge is -100 - 150 = -250.
  EXPECT_EQ(dib.Draw(dc, 100, -100, 150, 150), 1);
  const auto ops = dc.OpsNamed("DrawPixelsAnd");
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].args, (std::vector<int>{2, 2, 100, -100, 250, -250}));
}

TEST(Dib, EmptyDrawsNothing) {
  CDib dib;
  RecordingDC dc;
  EXPECT_EQ(dib.Draw(dc, 0, 0, 10, 10), 0);
  EXPECT_TRUE(dc.Ops().empty());
  EXPECT_EQ(dib.GetSize(), Size(0, 0));
}

TEST(Dib, DamagedDataIsRefused) {
  const std::vector<std::uint8_t> good = MakePackedDib24(PixelImage{4, 4, std::vector<COLORREF>(16, 0)});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> data;
  };
  std::vector<Case> cases;
  cases.push_back({"too short", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)});
  cases.push_back({"bits cut off", std::vector<std::uint8_t>(good.begin(), good.end() - 1)});
  auto huge = good;
  // Bytes 4 to 7 are the little-endian width, here 0x7FFFFFFF. Computing the row size from it in
  // 32 bits would overflow.
  huge[4] = 0xFF, huge[5] = 0xFF, huge[6] = 0xFF, huge[7] = 0x7F;
  cases.push_back({"huge width", huge});
  auto compressed = good;
  // Byte 16 starts the compression field; zero stands for plain pixels.
  compressed[16] = 1;
  cases.push_back({"compressed", compressed});
  // 100000 entries of 4 bytes cannot fit into the 60 bytes supplied.
  auto colours = Header(1, 1, 8, 100000);
  colours.resize(60, 0);
  cases.push_back({"colour table past the end", colours});
  auto header = good;
  header[0] = 0xFF;
  header[1] = 0xFF;
  cases.push_back({"header size past the end", header});
  for (const Case& c : cases) {
    CDib dib;
    EXPECT_EQ(dib.AttachHeader(c.data), 0) << c.what;
    EXPECT_TRUE(dib.IsEmpty()) << c.what;
  }
  CDib dib;
  ASSERT_EQ(dib.AttachHeader(good), 1);
  EXPECT_EQ(dib.AttachHeader(cases[0].data), 0);
  EXPECT_TRUE(dib.IsEmpty());  // the old bitmap was released
}
}  // namespace
