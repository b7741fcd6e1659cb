/*
 * Hit-tests, drags and draws a selection frame held in client pixels. Begin records the press
 * point, the part hit and the starting rectangle; Move and End compute the new rectangle from
 * these through Tracked, and Cancel goes back to the start. Hit testing and drawing take their
 * handles from the same mask and rectangles, so a handle that is not drawn cannot be grabbed.
 */
#include "views/SelectionTracker.h"

#include <algorithm>
#include <cstdlib>

void CSelectionTracker::SetRect(const Rect& pixels) {
  m_rect = pixels;
  m_rect.NormalizeRect();
}

// Bit h of the mask stands for handle h of the Hit enumeration, so bits 0 to 3 are the corners and
// 4 to 7 the sides.
int CSelectionTracker::GetHandleMask() const {
  if (!(m_style & (trackerstyle::ResizeInside | trackerstyle::ResizeOutside))) return 0;
  int mask = 0x0F;  // the four corners
  // A side handle needs room only to keep clear of the corner handles of its
  // edge.  Where the element shows none of them it stays however narrow the
  // frame gets at a small zoom, or the frame could no longer be resized.
  const int room = m_handleSize * 3;
  // Three handles share an edge, and more than 4 pixels must remain between them: with handles of
  // 6 pixels the room is 18, so a side handle appears from a width of 23 on.
  const bool wide = std::abs(m_rect.Width()) - room > 4;
  const bool tall = std::abs(m_rect.bottom - m_rect.top) - room > 4;
  auto clearOf = [this](int corners) { return (m_handleMask & corners) == 0; };
  if (wide || clearOf(0x03)) mask |= 0x10;  // top: top-left, top-right
  if (tall || clearOf(0x06)) mask |= 0x20;  // right: top-right, bottom-right
  if (wide || clearOf(0x0C)) mask |= 0x40;  // bottom: bottom-right, bottom-left
  if (tall || clearOf(0x09)) mask |= 0x80;  // left: top-left, bottom-left
  return mask & m_handleMask;
}

Rect CSelectionTracker::GetHandleRect(int handle) const {
  const int s = m_handleSize;
  const Rect& r = m_rect;
  // Inside handles sit within the frame, outside ones beyond its edges.
  const bool outside = (m_style & trackerstyle::ResizeOutside) != 0;
  const int l = outside ? r.left - s : r.left;
  const int t = outside ? r.top - s : r.top;
  const int rr = outside ? r.right : r.right - s;
  const int b = outside ? r.bottom : r.bottom - s;
  // Subtracting the handle size before halving centres the handle itself: edges 10 and 50 with
  // size 6 give 27, so the handle covers 27 to 33 around the middle, 30.
  const int cx = (r.left + r.right - s) / 2;
  const int cy = (r.top + r.bottom - s) / 2;
  Point p;
  switch (handle) {
    case HitTopLeft: p = {l, t}; break;
    case HitTopRight: p = {rr, t}; break;
    case HitBottomRight: p = {rr, b}; break;
    case HitBottomLeft: p = {l, b}; break;
    case HitTop: p = {cx, t}; break;
    case HitRight: p = {rr, cy}; break;
    case HitBottom: p = {cx, b}; break;
    case HitLeft: p = {l, cy}; break;
    default: return Rect();
  }
  return Rect(p.x, p.y, p.x + s, p.y + s);
}

// Handles are tested before the area, and the corners before the sides, so a corner wins where
// handles overlap in a small frame.
int CSelectionTracker::HitTest(Point p) const {
  const int mask = GetHandleMask();
  for (int h = 0; h < 8; ++h)
    if ((mask & (1 << h)) && GetHandleRect(h).PtInRect(p)) return h;
  Rect area = m_rect;
  // The band around the frame counts as part of it, so a press on the hatching moves the frame.
  if (m_style & (trackerstyle::HatchedBorder | trackerstyle::ResizeOutside)) area.InflateRect(m_handleSize, m_handleSize);
  if (area.IsRectEmpty()) return HitNothing;
  // The right and bottom edges belong to the frame as they are drawn.
  if (p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom) return HitMiddle;
  return HitNothing;
}

CursorShape CSelectionTracker::GetCursorShape(Point p) const {
  switch (HitTest(p)) {
    case HitTopLeft:
    case HitBottomRight: return CursorShape::SizeNWSE;
    case HitTopRight:
    case HitBottomLeft: return CursorShape::SizeNESW;
    case HitTop:
    case HitBottom: return CursorShape::SizeNS;
    case HitLeft:
    case HitRight: return CursorShape::SizeWE;
    case HitMiddle: return CursorShape::SizeAll;
    default: return CursorShape::Arrow;
  }
}

bool CSelectionTracker::Begin(Point p) {
  const int hit = HitTest(p);
  if (hit == HitNothing) return false;
  m_hit = hit;
  m_start = p;
  m_original = m_rect;
  m_state = State::Pressed;
  return true;
}

// The rectangle is computed from the one at the press and the total distance, not from the
// previous move. Overshoot past the minimum size therefore does not add up, and the edge follows
// the pointer again once it returns.
Rect CSelectionTracker::Tracked(Point p) const {
  const int dx = p.x - m_start.x, dy = p.y - m_start.y;
  Rect r = m_original;
  if (m_hit == HitMiddle) {
    r.OffsetRect(dx, dy);
    return r;
  }
  // The minimum size may come with a negative height, hence the absolute values; at least one
  // pixel remains. With left 10, right 50 and a minimum width of 20, a pull of 35 to the right
  // stops the left edge at 30, not 45.
  const int minW = std::max(1, std::abs(m_minSize.cx));
  const int minH = std::max(1, std::abs(m_minSize.cy));
  const bool left = m_hit == HitTopLeft || m_hit == HitBottomLeft || m_hit == HitLeft;
  const bool right = m_hit == HitTopRight || m_hit == HitBottomRight || m_hit == HitRight;
  const bool top = m_hit == HitTopLeft || m_hit == HitTopRight || m_hit == HitTop;
  const bool bottom = m_hit == HitBottomLeft || m_hit == HitBottomRight || m_hit == HitBottom;
  // An edge stops where the frame would become smaller than the minimum
  // size; it never passes the opposite edge.
  if (left) r.left = std::min(r.left + dx, r.right - minW);
  if (right) r.right = std::max(r.right + dx, r.left + minW);
  if (top) r.top = std::min(r.top + dy, r.bottom - minH);
  if (bottom) r.bottom = std::max(r.bottom + dy, r.top + minH);
  return r;
}

bool CSelectionTracker::Move(Point p) {
  if (m_state == State::Idle) return false;
  if (m_state == State::Pressed) {
    // A press without movement stays Pressed, so End can report a click. Once the pointer has left
    // the press point the state stays Dragging, even if the pointer comes back.
    if (p == m_start) return false;
    m_state = State::Dragging;
  }
  const Rect r = Tracked(p);
  if (r == m_rect) return false;
  m_rect = r;
  return true;
}

CSelectionTracker::Result CSelectionTracker::End(Point p) {
  if (m_state == State::Idle) return Result::None;
  // The release point may differ from the last move, so it is applied before the result is judged.
  Move(p);
  const bool dragged = m_state == State::Dragging;
  m_state = State::Idle;
  if (!dragged || m_rect == m_original) {
    m_rect = m_original;
    return Result::Click;
  }
  return Result::Changed;
}

void CSelectionTracker::Cancel() {
  if (m_state == State::Idle) return;
  m_rect = m_original;
  m_state = State::Idle;
}

void CSelectionTracker::Draw(DrawContext& dc, int tx, int ty) const {
  // Factors are per 1000 pixels to keep fractions of a twip in integers: at 96 dpi tx is 15000, so
  // 10 pixels give 150 twips. The product is formed in 64 bits so that it cannot overflow an int.
  auto X = [tx](int px) { return int(static_cast<long long>(px) * tx / 1000); };
  auto Y = [ty](int py) { return int(static_cast<long long>(py) * ty / 1000); };
  const LogPen oldPen = dc.GetPen();
  const LogBrush oldBrush = dc.GetBrush();
  const Rect& r = m_rect;

  if (m_style & trackerstyle::HatchedBorder) {
    // The hatched band around the frame, one handle wide.
    const int s = m_handleSize;
    dc.SelectPen(LogPen{penstyle::Null, {0, 0}, 0});
    dc.SelectBrush(LogBrush{brushstyle::Hatched, RGB(0, 0, 0), 4});
    // The top and bottom bands take in the corners and the side bands fill the height between
    // them, so the hatching does not overlap.
    const Rect bands[4] = {{r.left - s, r.top - s, r.right + s, r.top},
                           {r.left - s, r.bottom, r.right + s, r.bottom + s},
                           {r.left - s, r.top, r.left, r.bottom},
                           {r.right, r.top, r.right + s, r.bottom}};
    for (const Rect& b : bands) dc.Rectangle(X(b.left), Y(b.top), X(b.right), Y(b.bottom));
  }
  // A drag shows the dotted outline even when the style asks for no line.
  const bool dotted = IsDragging() || (m_style & trackerstyle::DottedLine);
  if (dotted || (m_style & trackerstyle::SolidLine) || IsDragging()) {
    dc.SelectPen(LogPen{dotted ? penstyle::Dot : penstyle::Solid, {0, 0}, RGB(0, 0, 0)});
    dc.SelectBrush(LogBrush{brushstyle::Null, 0, 0});
    dc.Rectangle(X(r.left), Y(r.top), X(r.right), Y(r.bottom));
  }
  const int mask = GetHandleMask();
  if (mask) {
    dc.SelectPen(LogPen{penstyle::Null, {0, 0}, 0});
    dc.SelectBrush(LogBrush{brushstyle::Solid, RGB(0, 0, 0), 0});
    for (int h = 0; h < 8; ++h) {
      if (!(mask & (1 << h))) continue;
      const Rect hr = GetHandleRect(h);
      dc.Rectangle(X(hr.left), Y(hr.top), X(hr.right), Y(hr.bottom));
    }
  }
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}
