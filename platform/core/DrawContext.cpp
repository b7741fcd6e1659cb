/*
 * Measures text of several lines: the widest line gives the width, the summed line heights the
 * height.
 */
#include "platform/core/DrawContext.h"

#include <algorithm>

Size DrawContext::GetMultiLineTextExtent(const std::string& text) const {
  Size total;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const Size s = GetTextExtent(line);
    total.cx = std::max(total.cx, s.cx);
    total.cy += s.cy;
    // A final line feed adds no line, so "a\n" measures as one.
    start = end + 1;
  }
  return total;
}
