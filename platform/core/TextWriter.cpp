/*
 * Builds generated text with plain line feeds and converts it to file bytes at the end. TextLines
 * breaks a text into indented lines, CommentLines first passes it through CommentSafe, and
 * EncodeTextFile adds the carriage returns. Two helpers join and split paths at "/".
 */
#include "platform/core/TextWriter.h"

#include "platform/core/Codec1252.h"

CTextWriter& CTextWriter::TextLines(std::string_view text, int tabs) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::size_t lineEnd = end;
    // With one tab, "a\r\nb" becomes "\ta\n\tb\n". A carriage return at the very end of the text,
    // with no line feed after it, is kept.
    if (!last && lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
    Tabs(tabs);
    m_text.append(text.substr(start, lineEnd - start));
    m_text += '\n';
    // After a final line feed this equals the size and ends the loop, so no extra empty line
    // appears.
    start = end + 1;
  }
  return *this;
}

CTextWriter& CTextWriter::CommentLines(std::string_view text, int tabs) { return TextLines(CommentSafe(text), tabs); }

std::string CommentSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/') out += ' ';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> EncodeTextFile(std::string_view text, std::string* badChar) {
  std::string bad;
  auto bytes = Utf8ToCp1252(text, &bad);
  if (!bytes) {
    if (badChar) *badChar = bad;
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  out.reserve(bytes->size() + bytes->size() / 16);
  for (char c : *bytes) {
    // Expects bare line feeds: a carriage return already in the text is kept and a second one
    // added.
    if (c == '\n') out.push_back('\r');
    out.push_back(std::uint8_t(c));
  }
  return out;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ParentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return path.substr(0, slash);
}
