/*
 * Builds, splits and checks the strings in which the type list keeps attributes, parameters and
 * enumeration values. The join and split functions form pairs that agree on their separators, so a
 * change to one side needs the same change on the other. The name checks share one keyword table,
 * and the accessor maker takes a declaration apart with the same split and hands finished
 * operations to its caller, who owns them. Nothing here keeps state between calls.
 */
#include "model/TypeListEntries.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/TypeList.h"

namespace {
const std::string kStatic = "static ";

// The keywords of C++, in byte order; none of them names anything.
constexpr std::string_view kKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return", "co_yield", "compl", "concept", "const",
    "const_cast", "consteval", "constexpr", "constinit", "continue", "decltype", "default", "delete", "do", "double",
    "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return", "short",
    "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual",
    "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
};

// The binary search in IsCppIdentifier needs this order, so a keyword added in the wrong place
// stops the build. "_" sorts before the small letters, which puts "const_cast" ahead of
// "consteval".
static_assert(std::is_sorted(std::begin(kKeywords), std::end(kKeywords)), "searched by halving");

// Plain range tests do not depend on the locale, and the bytes of a UTF-8 letter beyond ASCII fall
// outside them.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsCppIdentifier(const std::string& name) {
  if (name.empty() || !IsAsciiLetter(name.front())) return false;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }))
    return false;
  return !std::binary_search(std::begin(kKeywords), std::end(kKeywords), std::string_view(name));
}

bool IsCppOperationName(const std::string& name) {
  if (IsCppIdentifier(name)) return true;
  // The length test turns away a lone "~"; the rest must be an identifier itself, so "~int" and
  // "~~X" fail.
  if (name.size() > 1 && name.front() == '~') return IsCppIdentifier(name.substr(1));
  // "operator" and a symbol ("operator==", "operator[]", "operator bool").
  const std::string op = "operator";
  // "operator" alone fails here, having failed above as a keyword. A name like "operatorNew" has
  // already passed as a plain identifier.
  if (name.compare(0, op.size(), op) != 0 || name.size() == op.size()) return false;
  const char next = name[op.size()];
  return !IsAsciiLetter(next) && !IsAsciiDigit(next);
}

TypeAndName SplitTypeAndName(const std::string& text) {
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return {std::string(), text};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

std::string AttributeDeclaration(bool isStatic, const std::string& type, const std::string& name) {
  return (isStatic ? kStatic : std::string()) + type + " " + name;
}

AttributeParts SplitAttributeDeclaration(const std::string& text) {
  AttributeParts parts;
  std::string rest = text;
  // The flag must come off before the split, or "static int m_n" would give the type "static int".
  // The blank in kStatic keeps a type such as "staticInt" from matching.
  if (rest.compare(0, kStatic.size(), kStatic) == 0) {
    parts.isStatic = true;
    rest.erase(0, kStatic.size());
  }
  parts.typeAndName = SplitTypeAndName(rest);
  return parts;
}

EnumEntryParts SplitEnumEntry(const std::string& text) {
  // Later equals signs stay in the value: "A = B == C" gives "A" and "B == C".
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos) return {text, std::string()};
  std::string name = text.substr(0, eq);
  std::string value = text.substr(eq + 1);
  if (!name.empty() && name.back() == ' ') name.pop_back();
  if (!value.empty() && value.front() == ' ') value.erase(0, 1);
  return {name, value};
}

std::string EnumEntry(const std::string& name, const std::string& value) {
  return value.empty() ? name : name + " = " + value;
}

bool IsBlankEntry(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::vector<std::string> WithoutBlankEntries(const std::vector<std::string>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries)
    if (!IsBlankEntry(e)) out.push_back(e);
  return out;
}

std::vector<std::unique_ptr<CElementaryOperation>> MakeAccessors(const std::string& attribute) {
  std::vector<std::unique_ptr<CElementaryOperation>> out;
  if (attribute.compare(0, kStatic.size(), kStatic) == 0) return out;
  const TypeAndName tn = SplitTypeAndName(attribute);
  if (tn.type.empty() || tn.name.empty()) return out;
  // The prefix is dropped from the operation names only; the bodies need the attribute's full
  // name. "unsigned int m_nCount" gives "GetnCount" with "return m_nCount;" and "SetnCount" with
  // "m_nCount = Init;".
  const std::string n = tn.name.compare(0, 2, "m_") == 0 ? tn.name.substr(2) : tn.name;

  auto getter = std::make_unique<CElementaryOperation>(false);
  getter->SetName("Get" + n);
  getter->SetReturnType(tn.type);
  getter->SetBody("return " + tn.name + ";");
  out.push_back(std::move(getter));

  auto setter = std::make_unique<CElementaryOperation>(false);
  setter->SetName("Set" + n);
  setter->SetReturnType("void");
  setter->SetBody(tn.name + " = Init;");
  setter->GetParameters().push_back(tn.type + " Init");
  out.push_back(std::move(setter));
  return out;
}
