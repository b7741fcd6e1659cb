#include "model/NameNormalize.h"

#include "platform/core/Codec1252.h"

namespace {
// Upper case of the letters that an identifier of the 8-bit code page can
// hold: ASCII and the Latin-1 and 1252 letters that have a capital.
unsigned long ToUpper(unsigned long cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  switch (cp) {
    case 0x0161: return 0x0160;  // š
    case 0x0153: return 0x0152;  // œ
    case 0x017E: return 0x017D;  // ž
    case 0x00FF: return 0x0178;  // ÿ
    default: return cp;
  }
}

// Upper-cases the UTF-8 character that starts at byte `pos`, if any.
void UpperCaseAt(std::string& text, std::size_t pos) {
  if (pos >= text.size()) return;
  std::size_t end = pos;
  const long cp = DecodeUtf8(text, end);
  if (cp < 0) return;
  const unsigned long upper = ToUpper((unsigned long)cp);
  if (upper == (unsigned long)cp) return;
  std::string encoded;
  AppendUtf8(encoded, upper);
  text.replace(pos, end - pos, encoded);
}
}  // namespace

void CapitalizeAfterSeparators(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  const bool separator = from == " " || from == "_";
  std::size_t pos = text.find(from);
  while (pos != std::string::npos) {
    text.replace(pos, from.size(), to);
    const std::size_t next = pos + to.size();
    if (separator) UpperCaseAt(text, next);
    // Search on after the replacement, so that a replacement that contains
    // what it replaces cannot loop.
    pos = text.find(from, next);
  }
}

std::string NormalizeDesignName(const std::string& name) {
  static const char* const kLetters[][2] = {
      {"ä", "ae"}, {"Ä", "Ae"}, {"ü", "ue"}, {"Ü", "Ue"}, {"ö", "oe"}, {"Ö", "Oe"}, {"ß", "ss"},
  };
  std::string result = name;
  for (const auto& pair : kLetters) CapitalizeAfterSeparators(result, pair[0], pair[1]);
  CapitalizeAfterSeparators(result, " ", "");
  CapitalizeAfterSeparators(result, "_", "");
  return result;
}
