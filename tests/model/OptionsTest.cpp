/*
 * Checks that the options keep their 16 font entries, 21 line entries and one symbol setting in a
 * fixed byte record, and that they turn entries into fonts and pens for a zoom. Most tests go
 * through Store and Load, which run the same Serialize in opposite directions, and compare whole
 * records so that no field is missed. Some patch the bytes in between, using the offsets defined
 * below, to imitate foreign or damaged files. The others check defaults, indices outside the
 * tables and the scaling.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/Options.h"
#include "support/Fakes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The parameter is not const because Serialize also reads into the object. An archive made without
// bytes is the writing one.
Bytes Store(COptions& o) {
  Archive ar;
  o.Serialize(ar);
  return ar.GetBytes();
}

// A record must be used up exactly; a wrong entry size or count would leave bytes over.
void Load(COptions& o, const Bytes& bytes) {
  Archive ar(bytes);
  o.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u);
}

// Puts the number together from the low byte up, whatever the byte order of the machine. The work
// is done unsigned so that shifting into the top bit is well defined, and at() throws if the
// offset is too large.
std::int32_t IntAt(const Bytes& b, std::size_t offset) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= std::uint32_t(b.at(offset + i)) << (8 * i);
  return std::int32_t(u);
}

// The counterpart of IntAt. It overwrites four existing bytes and never lengthens the record, so
// later offsets stay valid.
void PutInt(Bytes& b, std::size_t offset, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.at(offset + i) = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

// The record is a font count, 16 fonts of 52 bytes, a line count, 21 lines of 16 bytes and the
// symbol setting. That puts the line count at 4 + 832 = 836, the lines at 840 and the symbol at
// 840 + 336 = 1176; with its 4 bytes the total is 1180.
constexpr std::size_t kFontsAt = 4, kFontSize = 52, kLineCountAt = 4 + 16 * 52, kLinesAt = kLineCountAt + 4,
                      kLineSize = 16, kSymbolAt = kLinesAt + 21 * 16;

TEST(OptionsRecord, DefaultsGiveTheExactBytes) {
  COptions o;
  const Bytes b = Store(o);
  // Stops the test on a wrong size, since everything below reads at fixed offsets.
  ASSERT_EQ(b.size(), 1180u);
  EXPECT_EQ(IntAt(b, 0), 16);
  EXPECT_EQ(IntAt(b, kLineCountAt), 21);
  EXPECT_EQ(IntAt(b, kSymbolAt), 0);

  struct Font {
    int size, bold, italic, underline;
  } fonts[16] = {{10, 1, 1, 0}, {10, 1, 0, 0}, {7, 0, 0, 0},  {7, 0, 0, 0}, {7, 1, 0, 0},  {10, 1, 0, 0},
                 {8, 0, 0, 0},  {10, 1, 0, 1}, {10, 0, 0, 0}, {8, 0, 0, 0}, {12, 1, 0, 0}, {8, 1, 0, 0},
                 {8, 0, 0, 0},  {10, 1, 0, 0}, {10, 1, 0, 0}, {8, 0, 0, 0}};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const std::size_t at = kFontsAt + kFontSize * std::size_t(i);
    char face[32] = "Arial";  // the rest zero
    // All 32 bytes are compared, so the padding after the name must be zero too. Five words of 4
    // bytes follow and complete the 52.
    EXPECT_EQ(std::memcmp(b.data() + at, face, 32), 0);
    EXPECT_EQ(IntAt(b, at + 32), fonts[i].size);
    EXPECT_EQ(IntAt(b, at + 36), fonts[i].bold);
    EXPECT_EQ(IntAt(b, at + 40), fonts[i].italic);
    EXPECT_EQ(IntAt(b, at + 44), fonts[i].underline);
    EXPECT_EQ(IntAt(b, at + 48), 0);
  }

  constexpr int S = 0, D = 2;  // solid, dot
  // Colours have red in the lowest byte, so 0x0000FF is red and 0x00FF00 is green.
  struct Line {
    int style, width;
    std::uint32_t color;
  } lines[21] = {{S, 1, 0}, {D, 1, 0},        {S, 1, 0},        {S, 1, 0}, {S, 1, 0}, {S, 3, 0x0000FF},
                 {S, 3, 0x00FF00}, {S, 1, 0}, {D, 1, 0},        {S, 1, 0}, {D, 1, 0}, {S, 3, 0},
                 {S, 1, 0}, {S, 1, 0xC0C0C0}, {S, 1, 0},        {D, 1, 0}, {S, 3, 0}, {S, 4, 0},
                 {S, 2, 0}, {S, 2, 0},        {S, 2, 0}};
  for (int j = 0; j < 21; ++j) {
    SCOPED_TRACE(j);
    const std::size_t at = kLinesAt + kLineSize * std::size_t(j);
    EXPECT_EQ(IntAt(b, at), lines[j].style);
    EXPECT_EQ(IntAt(b, at + 4), lines[j].width);
    // This is the reserved word, which lies between width and colour.
    EXPECT_EQ(IntAt(b, at + 8), 0);
    EXPECT_EQ(std::uint32_t(IntAt(b, at + 12)), lines[j].color);
  }
}

TEST(OptionsRecord, WrittenReadAndWrittenAgainIsIdentical) {
  COptions o;
  o.SetFont(kTextRole, "Times New Roman", 14, 0, 1, 1, RGB(1, 2, 3));
  // Umlauts and the euro sign must survive the way into the 32-byte face field and back.
  o.SetFont(kTextInfo, "Schön Ä€", 9, 1, 0, 0, RGB(200, 100, 50));
  o.SetLine(kLineCross, 7, penstyle::Dash, RGB(9, 8, 7));
  o.SetVisibilityAsSymbol(1);
  const Bytes first = Store(o);

  COptions back;
  Load(back, first);
  EXPECT_EQ(back.GetFontEntry(kTextInfo)->GetFaceName(), "Schön Ä€");
  EXPECT_EQ(back.GetVisibilityAsSymbol(), 1);
  // Comparing the bytes covers every entry at once, including those the test never touched.
  EXPECT_EQ(Store(back), first);

  COptions copy;
  copy.CopyFrom(back);
  EXPECT_EQ(Store(copy), first);
}

TEST(OptionsRecord, FaceBytesAfterTheTerminatorAreWrittenAsZeros) {
  COptions o;
  Bytes b = Store(o);
  // Garbage behind "Arial\0" in font 3, and a face of 32 characters without terminator in font 4.
  std::memcpy(b.data() + kFontsAt + 3 * kFontSize + 6, "junk", 4);
  std::memset(b.data() + kFontsAt + 4 * kFontSize, 'W', 32);
  COptions read;
  Load(read, b);
  EXPECT_EQ(read.GetFontEntry(3)->GetFaceName(), "Arial");
  // One of the 32 bytes is kept for the terminator, so 31 characters remain.
  EXPECT_EQ(read.GetFontEntry(4)->GetFaceName(), std::string(31, 'W'));

  const Bytes again = Store(read);
  COptions clean;
  // Size 7 and bold are the defaults of font 4, so only the face differs from a fresh object. Font
  // 3 needs no change, because its garbage must have turned into zeros.
  clean.SetFont(4, std::string(31, 'W'), 7, 1, 0, 0, 0);
  EXPECT_EQ(again, Store(clean));
}

TEST(OptionsRecord, CountsOtherThanTheTables) {
  // 20 font entries: the first 16 are taken, the rest read and dropped.
  COptions source;
  // The sizes run from 20 to 35, so each entry shows which position it was read from.
  for (int i = 0; i < 16; ++i) source.SetFont(i, "F" + std::to_string(i), 20 + i, 0, 0, 0, 0);
  Bytes stored = Store(source);
  // The long record is put together in pieces: the count and 16 fonts, four extra fonts, then
  // everything from the line count on.
  Bytes twenty(stored.begin(), stored.begin() + std::ptrdiff_t(kLineCountAt));
  PutInt(twenty, 0, 20);
  for (int extra = 0; extra < 4; ++extra) {
    FontEntry e;
    e.SetFaceName("Extra");
    e.size = 99;
    // The entry is appended as it lies in memory, which works only while FontEntry has exactly the
    // 52-byte layout of the record.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&e);
    twenty.insert(twenty.end(), p, p + sizeof e);
  }
  twenty.insert(twenty.end(), stored.begin() + std::ptrdiff_t(kLineCountAt), stored.end());

  COptions twentyRead;
  twentyRead.SetFont(0, "Vorher", 1, 0, 0, 0, 0);
  Load(twentyRead, twenty);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(twentyRead.GetFontEntry(i)->size, 20 + i);
  // Writing gives 16 entries again, so the four extra ones have left no trace.
  EXPECT_EQ(Store(twentyRead), stored);

  // 10 line entries: lines 10..20 keep what they had.
  COptions lines;
  // Widths from 50 up differ from those in the record, so kept and replaced lines can be told
  // apart.
  for (int j = 0; j < 21; ++j) lines.SetLine(j, 50 + j, penstyle::Dash, RGB(j, 0, 0));
  // Cut after the tenth line entry. The symbol setting is then added directly behind it, where a
  // reader that follows the count expects it.
  Bytes ten(stored.begin(), stored.begin() + std::ptrdiff_t(kLinesAt + 10 * kLineSize));
  PutInt(ten, kLineCountAt, 10);
  const Bytes symbol{1, 0, 0, 0};
  ten.insert(ten.end(), symbol.begin(), symbol.end());
  Load(lines, ten);
  for (int j = 0; j < 10; ++j) EXPECT_EQ(lines.GetLineEntry(j)->width, source.GetLineEntry(j)->width) << j;
  for (int j = 10; j < 21; ++j) EXPECT_EQ(lines.GetLineEntry(j)->width, 50 + j) << j;
  EXPECT_EQ(lines.GetVisibilityAsSymbol(), 1);
}

TEST(OptionsRecord, DamagedRecordsEndInAnArchiveError) {
  COptions o;
  const Bytes full = Store(o);
  // Every shorter length from 0 to 1179 bytes is tried, so a record may break off within any field
  // and must still raise the exception.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    COptions read;
    Archive ar(Bytes(full.begin(), full.begin() + std::ptrdiff_t(cut)));
    EXPECT_THROW(read.Serialize(ar), ArchiveException) << cut;
  }
  // A negative count, the largest one, and one whose byte size wraps: 0x40000000 entries of 16 or
  // 52 bytes come to 0 in 32-bit arithmetic, so a size check done that way would let it pass.
  for (std::int32_t count : {-1, 0x7FFFFFFF, 0x40000000}) {
    for (std::size_t at : {std::size_t(0), kLineCountAt}) {
      Bytes bad = full;
      PutInt(bad, at, count);
      COptions read;
      Archive ar(bad);
      EXPECT_THROW(read.Serialize(ar), ArchiveException) << count << " at " << at;
    }
  }
}

TEST(OptionsDefaults, AfterConstruction) {
  COptions o;
  const FontEntry* role = o.GetFontEntry(kTextRole);
  EXPECT_EQ(role->GetFaceName(), "Arial");
  EXPECT_EQ(role->size, 10);
  EXPECT_EQ(role->bold, 1);
  EXPECT_EQ(role->underline, 1);
  EXPECT_EQ(o.GetFontEntry(kTextAbstractClasses)->italic, 1);
  EXPECT_EQ(o.GetFontEntry(kTextAbstractClasses)->bold, 1);
  const LineEntry* selected = o.GetLineEntry(kLineSelectedObject);
  EXPECT_EQ(selected->style, penstyle::Solid);
  EXPECT_EQ(selected->width, 3);
  EXPECT_EQ(selected->color, RGB(255, 0, 0));

  o.SetFont(kTextRole, "Courier", 30, 0, 0, 0, RGB(1, 1, 1));
  o.SetLine(kLineSelectedObject, 9, penstyle::Dot, 0);
  o.SetDefaultFont(kTextRole);
  o.SetDefaultLine(kLineSelectedObject);
  COptions fresh;
  // Equal records show that both resets restored every field, not just those checked above.
  EXPECT_EQ(Store(o), Store(fresh));
}

TEST(OptionsIndices, OutsideTheTablesNothingHappens) {
  COptions o;
  const Bytes before = Store(o);
  FontEntry f;
  f.size = 77;
  LineEntry l;
  l.width = 77;
  // The tables differ in length: 16 is outside the fonts but a valid line, so the line calls run
  // only for indices below 0 or from 21 on.
  for (int bad : {-1, 16, 21, 1000}) {
    o.SetFont(bad, "X", 1, 1, 1, 1, 1);
    o.SetFontEntry(bad, &f);
    o.SetDefaultFont(bad);
    if (bad >= 21 || bad < 0) {
      o.SetLine(bad, 1, 1, 1);
      o.SetLineEntry(bad, &l);
      o.SetDefaultLine(bad);
      EXPECT_EQ(o.GetLineEntry(bad), nullptr);
    }
    EXPECT_EQ(o.GetFontEntry(bad), nullptr);
    LogFont lf;
    // An arbitrary mark that shows whether the call wrote to the structure.
    lf.height = 1234;
    o.GetLogFont(bad, &lf, 100);
    EXPECT_EQ(lf.height, 1234);
  }
  // Null pointers at a valid index must be ignored as well.
  o.SetFontEntry(0, nullptr);
  o.SetLineEntry(0, nullptr);
  o.GetLogFont(0, nullptr, 100);
  o.GetLogPen(0, nullptr, 100);
  EXPECT_EQ(Store(o), before);

  // SetLine leaves the reserved word as the file had it.
  LineEntry withReserved{penstyle::Solid, 1, 42, 0};
  // SetLineEntry takes over the whole entry including the reserved word, while SetLine below
  // changes only width, style and colour.
  o.SetLineEntry(3, &withReserved);
  o.SetLine(3, 2, penstyle::Dot, RGB(0, 0, 255));
  EXPECT_EQ(o.GetLineEntry(3)->reserved, 42);
  EXPECT_EQ(o.GetLineEntry(3)->width, 2);
}

TEST(OptionsZoom, FontsAndPensForAZoom) {
  COptions o;
  // The height is size * -20, scaled by zoom / 100, so 10 points give -200 and at zoom 50 -100. A
  // zoom of -1 counts as 100. Fractions are cut off towards zero.
  struct FontCase {
    int category, zoom, height;
  } fonts[] = {
      {kTextRole, 100, -200}, {kTextRole, 50, -100}, {kTextRole, 200, -400}, {kTextRole, -1, -200},
      {kTextClassMembers, 100, -140}, {kTextClassMembers, 33, -46},  // -140 * 33 / 100 = -46.2
  };
  for (const auto& c : fonts) {
    SCOPED_TRACE(testing::Message() << c.category << " at " << c.zoom);
    LogFont f;
    o.GetLogFont(c.category, &f, c.zoom);
    EXPECT_EQ(f.height, c.height);
  }
  LogFont role, at100;
  o.GetLogFont(kTextRole, &role, -1);
  o.GetLogFont(kTextRole, &at100, 100);
  EXPECT_EQ(role, at100);
  EXPECT_EQ(role.weight, 700);
  EXPECT_EQ(role.underline, 1);
  EXPECT_EQ(role.italic, 0);
  EXPECT_EQ(role.faceName, "Arial");

  // Only the value 1 counts as set.
  o.SetFont(0, "Arial", 10, 2, 2, 2, 0);
  LogFont odd;
  o.GetLogFont(0, &odd, 100);
  EXPECT_EQ(odd.weight, 400);
  EXPECT_EQ(odd.italic, 0);
  EXPECT_EQ(odd.underline, 0);

  // The width is the entry's width * -10, scaled by the zoom: 3 gives -30, and 4 at zoom 150 gives
  // -60. The lines for kLineSubStates stay 0 at every zoom, which is a pen one pixel wide at any
  // scale.
  struct PenCase {
    int category, zoom, width;
  } pens[] = {
      {kLineSelectedObject, 100, -30}, {kLineSelectedObject, 50, -15}, {kLineSelectedObject, -1, -30},
      {kLineFigure, 150, -60},        {kLineSubStates, 100, 0},       {kLineSubStates, 400, 0},
      {kLineSubStates, -1, 0},
  };
  for (const auto& c : pens) {
    SCOPED_TRACE(testing::Message() << c.category << " at " << c.zoom);
    LogPen p;
    p.width.y = 0;
    o.GetLogPen(c.category, &p, c.zoom);
    EXPECT_EQ(p.width.x, c.width);
    EXPECT_EQ(p.width.y, 0);
    EXPECT_EQ(p.style, o.GetLineEntry(c.category)->style);
    EXPECT_EQ(p.color, o.GetLineEntry(c.category)->color);
  }

  // Sizes from a damaged file must not overflow into undefined arithmetic.
  FontEntry huge;
  huge.SetFaceName("Arial");
  huge.size = 0x7FFFFFFF;
  o.SetFontEntry(1, &huge);
  LogFont wrapped;
  o.GetLogFont(1, &wrapped, 100);
  // 0x7FFFFFFF * -20 is -10 * 2^32 + 20, so the low 32 bits hold 20, and zoom 100 leaves that
  // unchanged.
  EXPECT_EQ(wrapped.height, 20);  // the 32-bit wrap of size * -20
}

}  // namespace
