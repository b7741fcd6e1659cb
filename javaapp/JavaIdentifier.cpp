/*
 * Turns free text into pieces of Java source: names into identifiers, other text into the inside
 * of a string literal. The same character and keyword tests serve the repair in MakeJavaIdentifier
 * and the check in IsJavaIdentifier, so a repaired name passes the check unless nothing is left of
 * it.
 */
#include "javaapp/JavaIdentifier.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Codec1252.h"

namespace javaapp {

namespace {

// Java's keywords and literals.
constexpr std::string_view kReserved[] = {
    "abstract", "assert",     "boolean",   "break",     "byte",         "case",      "catch",    "char",
    "class",    "const",      "continue",  "default",   "do",           "double",    "else",     "enum",
    "extends",  "final",      "finally",   "float",     "for",          "goto",      "if",       "implements",
    "import",   "instanceof", "int",       "interface", "long",         "native",    "new",      "package",
    "private",  "protected",  "public",    "return",    "short",        "static",    "strictfp", "super",
    "switch",   "synchronized", "this",    "throw",     "throws",       "transient", "try",      "void",
    "volatile", "while",      "true",      "false",     "null"};
// Names that cannot name a type.
constexpr std::string_view kRestrictedTypes[] = {"var", "yield", "record", "sealed", "permits"};

bool IsReserved(std::string_view name, bool asType) {
  // A lone underscore counts as reserved, although the character may start a longer name.
  if (name == "_") return true;
  if (std::find(std::begin(kReserved), std::end(kReserved), name) != std::end(kReserved)) return true;
  return asType && std::find(std::begin(kRestrictedTypes), std::end(kRestrictedTypes), name) != std::end(kRestrictedTypes);
}

bool IsAsciiLetter(long c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(long c) { return c >= '0' && c <= '9'; }

// The letters among the characters that a generated file can hold
// (Windows-1252): the Latin-1 letters and the few letters of 0x80..0x9F.
bool IsOtherLetter(long c) {
  // 0xD7 and 0xF7 are the multiplication and division signs, which stand among the letters of this
  // range.
  if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
  switch (c) {
    case 0xAA: case 0xB5: case 0xBA:
    case 0x152: case 0x153: case 0x160: case 0x161: case 0x178: case 0x17D: case 0x17E: case 0x192:
      return true;
    default:
      return false;
  }
}

bool IsIdentifierStart(long c) { return IsAsciiLetter(c) || c == '_' || c == '$' || IsOtherLetter(c); }
bool IsIdentifierPart(long c) { return IsIdentifierStart(c) || IsDigit(c); }

// The search resumes behind the inserted text, so a replacement that contains from is not replaced
// again. An empty from would keep the loop from ending.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string MakeJavaIdentifier(const std::string& name) {
  std::string text = name;
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  // The filter below would keep underscores, so they go here. As a result "a b" and "a_b" both
  // give "ab", and a caller that needs distinct names must see to that itself.
  text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
  const std::pair<std::string_view, std::string_view> letters[] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
                                                                   {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
  for (const auto& [from, to] : letters) ReplaceAll(text, from, to);
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const long c = DecodeUtf8(text, pos);
    // A negative code marks bytes that do not decode, and they are dropped. An accepted character
    // is copied with its original bytes.
    if (c >= 0 && IsIdentifierPart(c)) out.append(text, start, pos - start);
  }
  // "2. Name" gives "_2Name" and "class" gives "_class". The stricter type rules apply to every
  // name, so "record" becomes "_record" for a member too.
  if (!out.empty() && (IsDigit(out[0]) || IsReserved(out, true))) out.insert(out.begin(), '_');
  return out;
}

bool IsJavaIdentifier(std::string_view name, bool asType) {
  if (name.empty() || IsReserved(name, asType)) return false;
  bool first = true;
  for (std::size_t pos = 0; pos < name.size();) {
    const long c = DecodeUtf8(name, pos);
    if (c < 0 || !(first ? IsIdentifierStart(c) : IsIdentifierPart(c))) return false;
    first = false;
  }
  return true;
}

// The caller adds the surrounding quotes. Working in one pass keeps the inserted backslashes from
// being escaped again.
std::string JavaStringText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace javaapp
