/*
 * Converts text between UTF-8 and Windows-1252 by way of Unicode code points. One direction looks
 * bytes up in kHigh and writes them with AppendUtf8; the other reads code points with DecodeUtf8
 * and searches the same table backwards in ToByte. Pure ASCII is copied without decoding. The
 * check and the length both run the full conversion, so they agree with it on what is
 * representable.
 */
#include "platform/core/Codec1252.h"

namespace {
// Unicode code points of the bytes 0x80..0x9F.  Undefined bytes map to the
// C1 control of their own value.
constexpr unsigned short kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ToByte(unsigned long cp) {
  // Code points 0x80 to 0x9F must go through the table: 0x81 is found there and keeps its value,
  // while 0x80 has no entry and gives -1, because that byte means 0x20AC.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

// Most names and texts are plain ASCII, which both encodings write alike.
bool IsAscii(std::string_view s) {
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}
}  // namespace

void AppendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}

// The caller must pass pos below s.size(), as the first byte is read unchecked. Every path
// advances pos, so a loop over the text ends.
long DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto c0 = static_cast<unsigned char>(s[pos]);
  if (c0 < 0x80) {
    ++pos;
    return c0;
  }
  int extra = 0;
  unsigned long cp = 0;
  if ((c0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = c0 & 0x1F;
  } else if ((c0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = c0 & 0x0F;
  } else if ((c0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = c0 & 0x07;
  } else {
    ++pos;
    return -1;
  }
  // A sequence cut off by the end of the text is malformed.
  if (pos + extra >= s.size()) {
    ++pos;
    return -1;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + i]);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return -1;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr unsigned long kMin[4] = {0, 0x80, 0x800, 0x10000};
  // Overlong forms are refused, so C0 80 does not pass as zero, and so are surrogates and values
  // beyond Unicode.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return -1;
  }
  pos += extra + 1;
  return long(cp);
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : b);
  }
  return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string* badChar) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const long cp = DecodeUtf8(utf8, pos);
    const int b = cp < 0 ? -1 : ToByte(static_cast<unsigned long>(cp));
    if (b < 0) {
      // After a malformed sequence this is the one byte that DecodeUtf8 stepped over.
      if (badChar) *badChar = std::string(utf8.substr(start, pos - start));
      return std::nullopt;
    }
    out.push_back(char(b));
  }
  return out;
}

bool IsCp1252Representable(std::string_view utf8) { return Utf8ToCp1252(utf8).has_value(); }

long Cp1252Length(std::string_view utf8) {
  auto b = Utf8ToCp1252(utf8);
  return b ? long(b->size()) : -1;
}
