#include "codegen/java/JavaComment.h"

#include "platform/core/TextWriter.h"

namespace javagen {

std::string JavaCommentText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      // A run of backslashes before "u" starts an escape when it is odd:
      // one more backslash makes it even.
      std::size_t end = i;
      while (end < text.size() && text[end] == '\\') ++end;
      out.append(end - i, '\\');
      if (end < text.size() && text[end] == 'u' && (end - i) % 2 == 1) out += '\\';
      i = end - 1;
      continue;
    }
    out += c;
    if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') out += ' ';
  }
  return out;
}

CTextWriter& JavaCommentLines(CTextWriter& out, std::string_view text, int tabs) {
  return out.TextLines(JavaCommentText(text), tabs);
}

}  // namespace javagen
