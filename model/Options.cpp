/*
 * Fills, changes, scales, compares and stores the table of fonts and pens that diagrams are drawn
 * with. Two constant tables supply the starting entries, and the setters overwrite single entries
 * in the member arrays. GetLogFont and GetLogPen turn an entry into a drawing object at a given
 * zoom without changing it. Entries go to the archive as raw memory, so their layout is the file
 * format. An index outside the arrays is ignored by the setters and the two scaling methods, and
 * gives null from the entry getters.
 */
#include "model/Options.h"

#include <cstring>

#include "platform/core/Codec1252.h"

namespace {
// Holds no face or colour, because SetDefaultFont gives each entry Arial and colour 0.
struct FontDefault {
  int size, bold, italic, underline;
};
// The row number is the TextCategory. Row 7, kTextRole, is size 10, bold and underlined. Rows and
// enumerators must be reordered together; a missing row would compile and leave a font of size 0.
constexpr FontDefault kFontDefaults[COptions::kFontCount] = {
    {10, 1, 1, 0}, {10, 1, 0, 0}, {7, 0, 0, 0},  {7, 0, 0, 0},  {7, 1, 0, 0},  {10, 1, 0, 0},
    {8, 0, 0, 0},  {10, 1, 0, 1}, {10, 0, 0, 0}, {8, 0, 0, 0},  {12, 1, 0, 0}, {8, 1, 0, 0},
    {8, 0, 0, 0},  {10, 1, 0, 0}, {10, 1, 0, 0}, {8, 0, 0, 0}};

struct LineDefault {
  int style, width;
  COLORREF color;
};
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The row number is the LineCategory: row 5, kLineSelectedObject, is a solid red line of width 3.
constexpr LineDefault kLineDefaults[COptions::kLineCount] = {
    {penstyle::Solid, 1, kBlack}, {penstyle::Dot, 1, kBlack},   {penstyle::Solid, 1, kBlack},
    {penstyle::Solid, 1, kBlack}, {penstyle::Solid, 1, kBlack}, {penstyle::Solid, 3, RGB(255, 0, 0)},
    {penstyle::Solid, 3, RGB(0, 255, 0)}, {penstyle::Solid, 1, kBlack}, {penstyle::Dot, 1, kBlack},
    {penstyle::Solid, 1, kBlack}, {penstyle::Dot, 1, kBlack},   {penstyle::Solid, 3, kBlack},
    {penstyle::Solid, 1, kBlack}, {penstyle::Solid, 1, RGB(192, 192, 192)}, {penstyle::Solid, 1, kBlack},
    {penstyle::Dot, 1, kBlack},   {penstyle::Solid, 3, kBlack}, {penstyle::Solid, 4, kBlack},
    {penstyle::Solid, 2, kBlack}, {penstyle::Solid, 2, kBlack}, {penstyle::Solid, 2, kBlack}};

// size * factor with the two's-complement wrap of 32-bit arithmetic: sizes
// come from files, and an absurd one must give an absurd font, not undefined
// behaviour.
int WrappingProduct(std::int32_t value, std::int32_t factor) {
  // Unsigned multiplication wraps modulo 2^32 where signed overflow is undefined: 214748365 * -20
  // is -4294967300, which comes out as -4.
  return std::int32_t(std::uint32_t(value) * std::uint32_t(factor));
}
}  // namespace

std::string FontEntry::GetFaceName() const {
  // The bound of 31 keeps the read inside the array even when no terminator is there.
  return Cp1252ToUtf8(std::string(face, strnlen(face, sizeof(face) - 1)));
}

void FontEntry::SetFaceName(const std::string& utf8) {
  // A name for which the conversion yields no value becomes an empty face. The cut below works on
  // single-byte characters, so it can't split one.
  std::string bytes = Utf8ToCp1252(utf8).value_or(std::string());
  if (bytes.size() > sizeof(face) - 1) bytes.resize(sizeof(face) - 1);
  std::memset(face, 0, sizeof(face));
  std::memcpy(face, bytes.data(), bytes.size());
}

void COptions::SetDefaults() {
  for (int i = 0; i < kFontCount; ++i) SetDefaultFont(i);
  for (int i = 0; i < kLineCount; ++i) SetDefaultLine(i);
  m_visibilityAsSymbol = 0;
}

void COptions::SetDefaultFont(int index) {
  if (index < 0 || index >= kFontCount) return;
  const FontDefault& d = kFontDefaults[index];
  FontEntry e;
  e.SetFaceName("Arial");
  e.size = d.size;
  e.bold = d.bold;
  e.italic = d.italic;
  e.underline = d.underline;
  e.color = 0;
  m_fonts[index] = e;
}

void COptions::SetDefaultLine(int index) {
  if (index < 0 || index >= kLineCount) return;
  const LineDefault& d = kLineDefaults[index];
  // The third value is the reserved field, which a default resets to 0.
  m_lines[index] = LineEntry{d.style, d.width, 0, d.color};
}

void COptions::SetFont(int index, const std::string& face, int size, int bold, int italic, int underline,
                       COLORREF color) {
  if (index < 0 || index >= kFontCount) return;
  FontEntry& e = m_fonts[index];
  e.SetFaceName(face);
  // The values are taken as given; GetLogFont later treats a style flag as set only when it is
  // exactly 1.
  e.size = size;
  e.bold = bold;
  e.italic = italic;
  e.underline = underline;
  e.color = color;
}

// Width comes before style here, the reverse of the order in LineEntry. The reserved field keeps
// its value.
void COptions::SetLine(int index, int width, int style, COLORREF color) {
  if (index < 0 || index >= kLineCount) return;
  m_lines[index].style = style;
  m_lines[index].width = width;
  m_lines[index].color = color;
}

// The pointer leads into the member array, so writing through it changes these options at once,
// and it must not outlive them.
FontEntry* COptions::GetFontEntry(int index) {
  return (index < 0 || index >= kFontCount) ? nullptr : &m_fonts[index];
}
const FontEntry* COptions::GetFontEntry(int index) const {
  return (index < 0 || index >= kFontCount) ? nullptr : &m_fonts[index];
}
LineEntry* COptions::GetLineEntry(int index) {
  return (index < 0 || index >= kLineCount) ? nullptr : &m_lines[index];
}
const LineEntry* COptions::GetLineEntry(int index) const {
  return (index < 0 || index >= kLineCount) ? nullptr : &m_lines[index];
}

void COptions::SetFontEntry(int index, const FontEntry* entry) {
  if (entry && index >= 0 && index < kFontCount) m_fonts[index] = *entry;
}

// Copies the whole entry, reserved field included, unlike SetLine.
void COptions::SetLineEntry(int index, const LineEntry* entry) {
  if (entry && index >= 0 && index < kLineCount) m_lines[index] = *entry;
}

void COptions::GetLogFont(int index, LogFont* out, int zoom) const {
  if (!out || index < 0 || index >= kFontCount) return;
  // Zoom is a percentage. A negative one means unscaled, while 0 is used as it is and gives height
  // 0.
  if (zoom < 0) zoom = 100;
  const FontEntry& e = m_fonts[index];
  LogFont f;
  // Size 10 gives -200 at zoom 100 and -100 at zoom 50. In the Windows convention a negative
  // height measures the characters, not the cell.
  f.height = MulDiv(WrappingProduct(e.size, -20), zoom, 100);
  f.weight = e.bold == 1 ? 700 : 400;
  f.italic = e.italic == 1 ? 1 : 0;
  f.underline = e.underline == 1 ? 1 : 0;
  f.faceName = e.GetFaceName();
  *out = f;
}

void COptions::GetLogPen(int index, LogPen* out, int zoom) const {
  if (!out || index < 0 || index >= kLineCount) return;
  if (zoom < 0) zoom = 100;
  const LineEntry& e = m_lines[index];
  out->style = e.style;
  out->color = e.color;
  // Width 3 gives -30 at zoom 100. Styles other than solid get 0, since GDI shows dots and dashes
  // only in pens at most one device unit wide.
  out->width.x = e.style == penstyle::Solid ? MulDiv(WrappingProduct(e.width, -10), zoom, 100) : 0;
}

// A new field has to be added here, in the comparison and in both halves of Serialize.
void COptions::CopyFrom(const COptions& source) {
  for (int i = 0; i < kFontCount; ++i) m_fonts[i] = source.m_fonts[i];
  for (int i = 0; i < kLineCount; ++i) m_lines[i] = source.m_lines[i];
  m_visibilityAsSymbol = source.m_visibilityAsSymbol;
}

bool COptions::operator==(const COptions& other) const {
  if (m_visibilityAsSymbol != other.m_visibilityAsSymbol) return false;
  for (int i = 0; i < kFontCount; ++i) {
    const FontEntry &a = m_fonts[i], &b = other.m_fonts[i];
    // Faces are compared up to their end, so leftovers behind a terminator don't make equal
    // options differ.
    const std::size_t length = strnlen(a.face, sizeof(a.face) - 1);
    if (length != strnlen(b.face, sizeof(b.face) - 1) || std::memcmp(a.face, b.face, length) != 0 ||
        a.size != b.size || a.bold != b.bold || a.italic != b.italic || a.underline != b.underline ||
        a.color != b.color)
      return false;
  }
  for (int i = 0; i < kLineCount; ++i) {
    const LineEntry &a = m_lines[i], &b = other.m_lines[i];
    if (a.style != b.style || a.width != b.width || a.reserved != b.reserved || a.color != b.color) return false;
  }
  return true;
}

void COptions::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt(kFontCount);
    for (const FontEntry& e : m_fonts) {
      // Bytes after the face's terminator are written as zeros, so that the
      // same options always give the same bytes.
      FontEntry clean = e;
      clean.SetFaceName(e.GetFaceName());
      ar.WriteRaw(&clean, sizeof(clean));
    }
    ar.WriteInt(kLineCount);
    for (const LineEntry& e : m_lines) ar.WriteRaw(&e, sizeof(e));
    ar.WriteInt(m_visibilityAsSymbol);
    return;
  }
  // The stored count decides how many entries are read. With 18 fonts the last two are read and
  // dropped, which keeps the archive in step; with 12, entries 12 to 15 keep the values they had
  // before loading.
  const int fonts = ar.ReadCount(sizeof(FontEntry));
  for (int i = 0; i < fonts; ++i) {
    FontEntry e;
    ar.ReadRaw(&e, sizeof(e));
    e.face[sizeof(e.face) - 1] = '\0';  // a face without terminator is cut to 31 characters
    if (i < kFontCount) m_fonts[i] = e;
  }
  const int lines = ar.ReadCount(sizeof(LineEntry));
  for (int i = 0; i < lines; ++i) {
    LineEntry e;
    ar.ReadRaw(&e, sizeof(e));
    if (i < kLineCount) m_lines[i] = e;
  }
  m_visibilityAsSymbol = ar.ReadInt();
}
