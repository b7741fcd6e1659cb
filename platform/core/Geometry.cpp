/*
 * Scales integers and changes rectangles in place. MulDiv works on unsigned magnitudes and puts
 * the sign back last, so rounding is the same on both sides of zero. The rectangle methods treat
 * top as the smaller y, and the two combining ones overwrite the object they are called on.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = std::int64_t(a) * std::int64_t(b);
  const bool negative = (product < 0) != (c < 0);
  // Adding 1 before negating and again afterwards gives the magnitude without ever negating the
  // lowest 64-bit value.
  const std::uint64_t num = product < 0 ? std::uint64_t(-(product + 1)) + 1 : std::uint64_t(product);
  const std::uint64_t den = c < 0 ? std::uint64_t(-(std::int64_t(c))) : std::uint64_t(c);
  std::uint64_t q = num / den;
  const std::uint64_t r = num % den;
  // MulDiv(-7, 1, 2): 7 / 2 leaves q = 3, r = 1, so q becomes 4 and the result is -4.
  if (r * 2 >= den) ++q;  // half away from zero
  if (negative) {
    // The negative side reaches one further, since -2147483648 still fits.
    if (q > std::uint64_t(std::numeric_limits<int>::max()) + 1) return -1;
    return int(-std::int64_t(q));
  }
  if (q > std::uint64_t(std::numeric_limits<int>::max())) return -1;
  return int(q);
}

void Rect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

bool Rect::PtInRect(Point p) const {
  return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

void Rect::OffsetRect(int dx, int dy) {
  left += dx;
  right += dx;
  top += dy;
  bottom += dy;
}

void Rect::InflateRect(int dx, int dy) {
  left -= dx;
  right += dx;
  top -= dy;
  bottom += dy;
}

bool Rect::IntersectRect(const Rect& a, const Rect& b) {
  // Built apart from *this, so a or b may be the object itself.
  Rect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom));
  if (r.IsRectEmpty()) {
    *this = Rect();
    return false;
  }
  *this = r;
  return true;
}

bool Rect::UnionRect(const Rect& a, const Rect& b) {
  if (a.IsRectEmpty()) {
    *this = b.IsRectEmpty() ? Rect() : b;
  } else if (b.IsRectEmpty()) {
    *this = a;
  } else {
    *this = Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
  }
  return !IsRectEmpty();
}
