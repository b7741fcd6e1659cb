/*
 * Holds what diagram elements share: a rectangle whose top is its larger y, layout flags, and
 * plain pointers to attached connections. Connections are elements too and can carry further
 * connections, so invalidating a layout walks outward through that graph. Attaching and detaching
 * change only this element's list; the connection itself is not told.
 */
#include "model/ElementBase.h"

#include "model/ConnectionBase.h"

#include <algorithm>

Point ClampStoredPoint(Point p) {
  return {std::clamp(p.x, -kStoredCoordinateLimit, kStoredCoordinateLimit),
          std::clamp(p.y, -kStoredCoordinateLimit, kStoredCoordinateLimit)};
}

Rect ClampStoredRect(const Rect& r) {
  // Clamping each corner separately keeps their order, though a rectangle wholly beyond the limit
  // collapses onto it.
  const Point topLeft = ClampStoredPoint({r.left, r.top});
  const Point bottomRight = ClampStoredPoint({r.right, r.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

CElementBase::~CElementBase() { m_connections.clear(); }

CElementBase* CElementBase::HitTest(int x, int y) {
  return (m_rect.left <= x && x <= m_rect.right && m_rect.bottom <= y && y <= m_rect.top) ? this : nullptr;
}

// Flags this element alone; attached connections are flagged only by InvalidateLayout.
void CElementBase::SetRect(int left, int top, int right, int bottom) {
  m_rect = Rect(left, top, right, bottom);
  m_needsLayout = true;
  m_moved = true;
}

Rect& CElementBase::GetRect(Rect& out) const {
  out = m_rect;
  return out;
}

int CElementBase::AttachConnection(CConnectionBase* connection) {
  if (!connection) return 0;
  // Duplicates are kept on purpose of the count: a connection with both ends here is listed twice.
  m_connections.push_back(connection);
  return 1;
}

int CElementBase::DetachConnection(CConnectionBase* connection) {
  auto it = std::find(m_connections.begin(), m_connections.end(), connection);
  if (it == m_connections.end()) return 0;
  // Removes one entry, so a connection attached twice needs two calls.
  m_connections.erase(it);
  return 1;
}

CConnectionBase* CElementBase::GetConnection(int index) const {
  if (index < 0 || index >= int(m_connections.size())) return nullptr;
  return m_connections[std::size_t(index)];
}

int CElementBase::IsLargerThan(const CElementBase& other) const {
  const Rect& o = other.m_rect;
  // Compares width plus height, not area: (3000, -1000, 8000, -9000) counts 5000 + 8000 = 13000.
  // Equal sums answer 0.
  const long mine = long(m_rect.right) - m_rect.left + m_rect.top - m_rect.bottom;
  const long theirs = long(o.right) - o.left + o.top - o.bottom;
  return theirs < mine ? 1 : 0;
}

void CElementBase::InvalidateLayout() {
  // Each walk has its own mark, so every element is taken up once however
  // many ways lead to it (a lattice of subset connections, a cycle).
  static unsigned walks = 0;
  const unsigned walk = ++walks;
  m_needsLayout = true;
  m_layoutWalk = walk;
  std::vector<CElementBase*> pending{this};
  while (!pending.empty()) {
    CElementBase* from = pending.back();
    pending.pop_back();
    for (CConnectionBase* c : from->m_connections) {
      if (!c) continue;
      // Stands before the mark test so that a connection reached from both of its ends is told
      // about each, although it is queued once.
      c->OnEndLayoutInvalidated(*from);
      if (c->m_layoutWalk == walk) continue;
      c->m_layoutWalk = walk;
      c->m_needsLayout = true;
      pending.push_back(c);
    }
  }
}
