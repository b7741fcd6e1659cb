#pragma once
// Points, sizes and rectangles in logical units (twips, y grows upward, so a
// laid-out rectangle's top is greater than its bottom), and the integer
// scaling that every zoom computation uses.
#include <cstdint>

// a * b / c with a 64-bit product, rounded half away from zero; -1 when c is 0
// or the result does not fit into 32 bits (as the Windows routine answers).
int MulDiv(int a, int b, int c);

using COLORREF = std::uint32_t;  // 0x00BBGGRR
constexpr COLORREF RGB(int r, int g, int b) {
  return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

struct Point {
  int x = 0;
  int y = 0;
  constexpr Point() = default;
  constexpr Point(int px, int py) : x(px), y(py) {}
  constexpr bool operator==(const Point&) const = default;
  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Size {
  int cx = 0;
  int cy = 0;
  constexpr Size() = default;
  constexpr Size(int w, int h) : cx(w), cy(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr Rect() = default;
  constexpr Rect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr int Width() const { return right - left; }
  // Signed as the coordinates are: negative for a y-upward rectangle.
  constexpr int Height() const { return bottom - top; }
  constexpr Point TopLeft() const { return {left, top}; }
  constexpr Point BottomRight() const { return {right, bottom}; }
  constexpr Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Empty as the class library means it: no width or no height in
  // y-downward terms (right <= left or bottom <= top).
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

  // Makes left <= right and top <= bottom (y-downward normal form).
  void NormalizeRect();
  // Left and top edges inside, right and bottom outside, on a normalised rectangle.
  bool PtInRect(Point p) const;
  void OffsetRect(int dx, int dy);
  void InflateRect(int dx, int dy);
  // Both work on normalised rectangles and give an empty (all-zero) result
  // when nothing remains.
  bool IntersectRect(const Rect& a, const Rect& b);
  bool UnionRect(const Rect& a, const Rect& b);

  // Helpers for y-upward logical rectangles (top > bottom).
  constexpr bool ContainsLogical(Point p) const {
    return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
  }
};
