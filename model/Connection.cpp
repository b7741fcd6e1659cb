/*
 * Routes, draws, hit-tests, stores and reshapes the line that joins two diagram elements. The
 * methods share m_bendPoints, in logical units with y growing upward, so a rectangle's top is
 * larger than its bottom; point 0 belongs to end 1 and the last point to end 2. Loading and
 * dragging only set m_needsLayout, and the next Draw runs LayoutRoute and CleanUpRoute, which
 * decide through m_routeValid whether anything is drawn. m_customRoute selects between a computed
 * route and a user's route that merely follows its moved ends. A segment drag works on its own
 * copy of the points until EndSegmentDrag writes it back.
 */
#include "model/Connection.h"

#include "model/TwinLink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/DiagramClasses.h"
#include "model/Options.h"
#include "model/ProjectServices.h"

namespace {

int Cx(const Rect& r) { return r.left + (r.right - r.left) / 2; }
int Cy(const Rect& r) { return r.top + (r.bottom - r.top) / 2; }

// A rectangle as minimum and maximum coordinates, whatever way round it is.
struct Box {
  int minX, minY, maxX, maxY;
  explicit Box(const Rect& r)
      : minX(std::min(r.left, r.right)),
        minY(std::min(r.top, r.bottom)),
        maxX(std::max(r.left, r.right)),
        maxY(std::max(r.top, r.bottom)) {}
  Box Grown(int d) const {
    Box b = *this;
    b.minX -= d;
    b.minY -= d;
    b.maxX += d;
    b.maxY += d;
    return b;
  }
  // Left and lower edges inside, right and upper edges outside.
  bool HalfOpenContains(Point p) const { return minX <= p.x && p.x < maxX && minY <= p.y && p.y < maxY; }
  bool Contains(Point p) const { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; }
};

// Moves an end point of the route onto the border of its element.
void SnapOntoEnd(Point& f, const Point& s, const Rect& end) {
  // Here f is the end point and s its neighbour. The rectangle is widened by 1 for the test, so a
  // point lying just off the border is still caught.
  const Box r(end);
  const Box test = r.Grown(1);
  if (f.y == s.y && test.HalfOpenContains(f)) {
    if (s.x > f.x) f.x = r.maxX;
    else if (s.x < f.x) f.x = r.minX;
  }
  if (f.x == s.x && test.HalfOpenContains(f)) {
    if (s.y > f.y) f.y = r.maxY;
    else if (s.y < f.y) f.y = r.minY;
  }
  // A segment that runs along a side edge is shortened to the place where it leaves that edge.
  // With the element at x 0..1000, y -500..0, f = (1000,-250) and s = (1000,-100), f first goes to
  // y 0, then to -100. It now equals s, and CleanUpRoute drops it.
  if (f.x == s.x && (f.x == r.minX || f.x == r.maxX) && !(f.y == s.y && (f.y == r.minY || f.y == r.maxY)))
    f.y = std::clamp(s.y, r.minY, r.maxY);
  if (f.y == s.y && (f.y == r.minY || f.y == r.maxY)) f.x = std::clamp(s.x, r.minX, r.maxX);
}

// Moves the end point and its neighbour along with a moved end element so
// that the segment keeps its direction.
void FollowEnd(Point& e, Point& n, int dx, int dy) {
  // The end point takes the whole movement, the neighbour just the part across the segment. Moving
  // by (100,50) turns the vertical pair (500,0), (500,-800) into (600,50), (600,-800). A slanted
  // segment is left as it is.
  if (e.x == n.x) {
    e = e + Point(dx, dy);
    n.x += dx;
  } else if (e.y == n.y) {
    e = e + Point(dx, dy);
    n.y += dy;
  }
}

// The point that joins an end point lying off its element back onto it, or
// false when none is needed.
bool RejoinPoint(const Point& e, const Rect& end, Point& out) {
  // Works only for a point that is still in line with one of the element's edges; the result is
  // the nearer corner on that edge. For an element at x 2000..3000, y -1000..0 the point
  // (2000,-1400) yields (2000,-1000).
  const Box r(end);
  if (r.Grown(1).Contains(e)) return false;
  if (e.x == r.minX || e.x == r.maxX) {
    out = Point(e.x, e.y > r.maxY ? r.maxY : r.minY);
    return true;
  }
  if (e.y == r.minY || e.y == r.maxY) {
    out = Point(e.x > r.maxX ? r.maxX : r.minX, e.y);
    return true;
  }
  return false;
}

// Twins live in the general class diagrams of opposite models, so an analysis diagram being stored
// or loaded leads to the design one and the reverse. The result is null when there is no project
// or no diagram is being serialized.
CDiagramClasses* OtherGeneralDiagram(const Archive& ar) {
  CProjectServices* project = ProjectOf(ar);
  if (!project) return nullptr;
  const CDiagramBase* d = project->GetSerializingDiagram();
  if (!d) return nullptr;
  return project->FindGeneralClassDiagram(d->IsAnalysis() ? kModelDesign : kModelAnalysis);
}

// Restores the drawing state an element found.
class DcState {
 public:
  explicit DcState(DrawContext& dc)
      : m_dc(dc),
        m_pen(dc.GetPen()),
        m_brush(dc.GetBrush()),
        m_font(dc.GetFont()),
        m_color(dc.GetTextColor()),
        m_mode(dc.GetBkMode()) {}
  ~DcState() {
    m_dc.SelectPen(m_pen);
    m_dc.SelectBrush(m_brush);
    m_dc.SelectFont(m_font);
    m_dc.SetTextColor(m_color);
    m_dc.SetBkMode(m_mode);
  }

 private:
  DrawContext& m_dc;
  LogPen m_pen;
  LogBrush m_brush;
  LogFont m_font;
  COLORREF m_color;
  int m_mode;
};

const LogBrush kWhiteBrush{brushstyle::Solid, RGB(255, 255, 255), 0};
const LogBrush kBlackBrush{brushstyle::Solid, RGB(0, 0, 0), 0};

}  // namespace

CConnection::CConnection() = default;

CConnection::~CConnection() {
  ReleaseTwinLink(this, &CConnection::m_twin);
}

void CConnection::LinkTwins(CConnection* a, CConnection* b) {
  // Clears the back pointer of a partner that is about to be left, unless that partner is the one
  // to keep. With a-x and b-y linked, linking a to b leaves x and y without twins. Either argument
  // may be null, which just dissolves the other's link.
  auto unlinkOld = [](CConnection* c, CConnection* keep) {
    if (c && c->m_twin && c->m_twin != keep && c->m_twin->m_twin == c) c->m_twin->m_twin = nullptr;
  };
  unlinkOld(a, b);
  unlinkOld(b, a);
  if (a) a->m_twin = b;
  if (b) b->m_twin = a;
}

void CConnection::Serialize(Archive& ar) {
  // Both halves must handle the fields in the same order, since the values carry no tags.
  if (ar.IsStoring()) {
    ar.WriteString(m_name);
    ar.WriteInt(m_kind);
    ar.WriteString(m_startRole);
    ar.WriteString(m_endRole);
    ar.WriteString(m_startMultiplicity);
    ar.WriteString(m_endMultiplicity);
    ar.WriteInt(m_readingToStart);
    ar.WriteInt(m_readingToEnd);
    ar.WriteInt(m_startDiamond);
    ar.WriteInt(m_endDiamond);
    ar.WriteInt(m_startArrow);
    ar.WriteInt(m_endArrow);
    ar.WriteInt(m_derived);
    ar.WriteInt(m_inheritanceAccess);
    ar.WriteInt(m_startOrdered);
    ar.WriteInt(m_endOrdered);
    // Only a user's route is stored. A computed one is written as count 0 and is built again after
    // loading.
    if (m_customRoute) {
      ar.WriteInt(int(m_bendPoints.size()));
      for (const Point& p : m_bendPoints) ar.WritePoint(p);
    } else {
      ar.WriteInt(0);
    }
    // The twin is stored as its position in the other diagram's connection list; -1 stands for
    // none.
    int twinIndex = -1;
    if (m_twin)
      if (CDiagramClasses* other = OtherGeneralDiagram(ar)) twinIndex = ar.PositionIn(other->GetConnections(), m_twin);
    ar.WriteInt(twinIndex);
    m_event.Serialize(ar);
    return;
  }

  m_name = ar.ReadString();
  m_kind = ar.ReadInt();
  m_startRole = ar.ReadString();
  m_endRole = ar.ReadString();
  m_startMultiplicity = ar.ReadString();
  m_endMultiplicity = ar.ReadString();
  m_readingToStart = ar.ReadInt();
  m_readingToEnd = ar.ReadInt();
  m_startDiamond = ar.ReadInt();
  m_endDiamond = ar.ReadInt();
  m_startArrow = ar.ReadInt();
  m_endArrow = ar.ReadInt();
  m_derived = ar.ReadInt();
  m_inheritanceAccess = ar.ReadInt();
  m_startOrdered = ar.ReadInt();
  m_endOrdered = ar.ReadInt();
  const int count = ar.ReadCount(8);
  m_bendPoints.clear();
  m_bendPoints.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) m_bendPoints.push_back(ClampStoredPoint(ar.ReadPoint()));
  // The flag itself is not stored but follows from the count, so a custom route without points
  // comes back as a computed one.
  m_customRoute = count != 0 ? 1 : 0;
  // Read even if no twin can be found, otherwise the event data after it would be read from the
  // wrong place. LinkTwins sets both directions, so it is enough that one of the two connections
  // finds the other while loading.
  const int twinIndex = ar.ReadInt();
  if (twinIndex >= 0)
    if (CDiagramClasses* other = OtherGeneralDiagram(ar))
      if (CConnection* twin = other->GetConnection(twinIndex); twin && twin != this) LinkTwins(this, twin);
  m_event.Serialize(ar);
  // The route waits for the first Draw. Until then a connection stored without points has an empty
  // rectangle and cannot be hit.
  m_needsLayout = true;
}

CElementBase* CConnection::HitTest(int x, int y) {
  if (!HasEnds()) return nullptr;
  // A segment is hit within 100 units around its bounding box: (0,0)-(1000,0) answers for x
  // -100..1100 and y -100..100. A slanted segment therefore reacts anywhere in its box. Writing i
  // + 1 < size keeps an empty route from wrapping below zero.
  for (std::size_t i = 0; i + 1 < m_bendPoints.size(); ++i) {
    const Point& a = m_bendPoints[i];
    const Point& b = m_bendPoints[i + 1];
    if (std::min(a.x, b.x) - 100 <= x && x <= std::max(a.x, b.x) + 100 && std::min(a.y, b.y) - 100 <= y &&
        y <= std::max(a.y, b.y) + 100)
      return this;
  }
  return nullptr;
}

void CConnection::OnEndLayoutInvalidated(const CElementBase& end) {
  const bool onConnection = dynamic_cast<const CConnectionBase*>(&end) != nullptr;
  // These kinds can be attached to another connection, whose middle segment shifts whenever it is
  // routed anew. Dropping the custom route makes the next LayoutRoute compute a fresh one.
  if (onConnection && (m_kind == kConnectionLinkClass || m_kind == kConnectionSubset || m_kind == kConnectionOr))
    m_customRoute = 0;
}

bool CConnection::CanConnectFrom() const {
  return m_kind != kConnectionLinkOrTransition && m_kind != kConnectionLinkClass;
}

Rect& CConnection::GetRect(Rect& out) const {
  const std::size_t n = m_bendPoints.size();
  if (n < 2) {
    out = Rect();
    return out;
  }
  // The middle segment stands for the whole connection, the same one that DrawNameLabel labels:
  // points 1 and 2 of a route with four or five points, points 0 and 1 of one with two.
  const Point& a = m_bendPoints[n / 2 - 1];
  const Point& b = m_bendPoints[n / 2];
  out = Rect(std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y));
  return out;
}

void CConnection::SetEnd1(CElementBase* end) {
  m_end1 = end;
  // Remembers where the element stood when it was joined, which is what FollowMovedEnds later
  // measures movement against. An empty rectangle means the position is not known yet.
  m_end1Seen = end ? end->GetRect() : Rect();
}

void CConnection::SetEnd2(CElementBase* end) {
  m_end2 = end;
  m_end2Seen = end ? end->GetRect() : Rect();
}

void CConnection::CopyFrom(const CConnection& source) {
  // Takes over attributes, event and route, but not the ends, their remembered rectangles, the
  // twin or a running drag; those stay as they are in this object.
  m_readingToEnd = source.m_readingToEnd;
  m_readingToStart = source.m_readingToStart;
  m_startArrow = source.m_startArrow;
  m_endArrow = source.m_endArrow;
  m_endDiamond = source.m_endDiamond;
  m_startDiamond = source.m_startDiamond;
  m_startOrdered = source.m_startOrdered;
  m_endOrdered = source.m_endOrdered;
  m_derived = source.m_derived;
  m_kind = source.m_kind;
  m_inheritanceAccess = source.m_inheritanceAccess;
  m_name = source.m_name;
  m_endMultiplicity = source.m_endMultiplicity;
  m_startMultiplicity = source.m_startMultiplicity;
  m_endRole = source.m_endRole;
  m_startRole = source.m_startRole;
  m_customRoute = source.m_customRoute;
  m_routeValid = source.m_routeValid;
  m_event.CopyFrom(source.m_event);
  m_bendPoints = source.m_bendPoints;
}

Rect CConnection::RouteBounds() const {
  if (m_bendPoints.empty()) return Rect();
  // Starts from the first point instead of zero, because a route far from the origin would
  // otherwise get bounds that stretch to it.
  int minX = m_bendPoints[0].x, maxX = minX, minY = m_bendPoints[0].y, maxY = minY;
  for (const Point& p : m_bendPoints) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Rect(minX, maxY, maxX, minY);
}

Rect& CConnection::GetBoundsRect(Rect& out, const CDrawServices& view) const {
  if (m_bendPoints.empty()) {
    out = Rect();
    return out;
  }
  const int zoom = view.GetZoom();
  const Rect b = RouteBounds();
  const int a = MulDiv(100, zoom, 100);
  out = Rect(MulDiv(b.left - a, zoom, 100), MulDiv(b.bottom - a, zoom, 100), MulDiv(b.right + a, zoom, 100),
             MulDiv(b.top + a, zoom, 100));
  return out;
}

Point CConnection::ToViewPoint(Point p, const CDrawServices& view) {
  // Scales first and scrolls second, so the scroll origin counts in scaled units. At zoom 50 with
  // origin (100,-50), the point (1000,-600) becomes (500,-300) and then (400,-250).
  const int zoom = view.GetZoom();
  const Point origin = view.GetScrollOrigin();
  return {MulDiv(p.x, zoom, 100) - origin.x, MulDiv(p.y, zoom, 100) - origin.y};
}

// ---------------------------------------------------------------------------
// Routing

void CConnection::LayoutRoute(int zoom) {
  // The cases are tried in a fixed order: inheritance, custom route, loop on one element, elements
  // side by side, and finally elements that overlap in x. As inheritance comes first, a custom
  // route has no effect on it. The branches may produce doubled or needless points, which
  // CleanUpRoute removes.
  if (!HasEnds()) return;
  const Rect r1 = m_end1->GetRect();
  const Rect r2 = m_end2->GetRect();
  const int l1 = r1.left, t1 = r1.top, rt1 = r1.right, b1 = r1.bottom;
  const int l2 = r2.left, t2 = r2.top, rt2 = r2.right, b2 = r2.bottom;
  std::vector<Point>& pts = m_bendPoints;

  if (m_kind == kConnectionInheritance) {
    // Down from the superclass's bottom centre, across, down to the
    // subclass's top centre.
    int m = Cx(r1) - (Cx(r1) - Cx(r2)) / 2;
    // With b1 = -1000 and a subclass at t2 = -3000, y is -1500, the height of the first crossing,
    // so one horizontal run is left and subclasses placed low enough share it. With t2 = -1200, y
    // is -700 and the route climbs again to enter the subclass from above.
    const int y = std::max(t2 + 500, b1 - 500);
    // When the superclass lies wholly below the subclass, the vertical run at m would cut through
    // an element whose width covers m. It is moved 200 to the left of both.
    if (t1 < b2 && ((l1 <= m && m <= rt1) || (l2 <= m && m <= rt2))) m = std::min(l1, l2) - 200;
    pts = {{Cx(r1), b1}, {Cx(r1), b1 - 500}, {m, b1 - 500}, {m, y}, {Cx(r2), y}, {Cx(r2), t2}};
    CleanUpRoute(zoom);
  } else if (m_customRoute) {
    // Must run before the remembered rectangles are renewed at the end of this method, since the
    // movement is the difference between old and new ones.
    FollowMovedEnds();
  } else if (r1 == r2) {
    // A loop on the right and top edges; on the bottom edge instead when the
    // element stands so near the top of the diagram area that the loop would
    // rise above it, where nobody can scroll to it.
    const int y = t1 + 500 > 0 ? b1 - 500 : t1 + 500;
    // With t1 = -200 the loop would reach 300, which is above 0, so it runs 500 below the bottom
    // edge; with t1 = -2000 it reaches -1500 and ends on the top edge.
    const int edge = t1 + 500 > 0 ? b1 : t1;
    pts = {{rt1, Cy(r1)}, {rt1 + 500, Cy(r1)}, {rt1 + 500, y}, {Cx(r1), y}, {Cx(r1), edge}};
  } else if (rt1 < l2 || rt2 < l1) {
    const bool end2Right = rt1 < l2;
    const int x1 = end2Right ? rt1 : l1;
    const int x2 = end2Right ? l2 : rt2;
    const int y1 = Cy(r1);
    // A gap of more than 1400 has room for a bend in the middle. The same shape is used at any
    // distance when the centre height of element 1 falls within element 2, because a line turning
    // at element 2's centre would then already be inside it.
    if (std::abs(x1 - x2) > 1400 || (b2 < y1 && y1 < t2)) {
      const int xm = x1 + (x2 - x1) / 2;
      int y2 = Cy(r2);
      // Centres less than 200 apart in height give a straight line instead of a tiny step: y1 =
      // -500 and y2 = -600 both become -500, and the two middle points are later removed.
      if (std::abs(y1 - y2) < 200) y2 = y1;
      pts = {{x1, y1}, {xm, y1}, {xm, y2}, {x2, y2}};
    } else {
      // Across to the centre of element 2, then vertically onto its nearer edge. The last point is
      // doubled so that the route starts out with four points; CleanUpRoute takes the double away.
      const int y2 = y1 >= b2 ? t2 : b2;
      pts = {{x1, y1}, {Cx(r2), y1}, {Cx(r2), y2}, {Cx(r2), y2}};
    }
  } else {
    // The elements overlap in x here, so the line leaves through top or bottom. If they overlap in
    // y as well, element 1 uses its bottom and element 2 its top.
    int y1 = 0, y2 = 0;
    bool ok = true;
    if (b1 < t2) {
      if (b2 < t1) {
        y1 = b1;
        y2 = t2;
      } else {
        y1 = t1;
        y2 = b2;
      }
    } else if (b2 < t1) {
      y1 = b1;
      y2 = t2;
    } else {
      ok = false;
    }
    if (!ok) {
      // Reached with two flat rectangles at the same height, where no edges face each other. The
      // four equal points shrink to one in CleanUpRoute, which marks the route invalid so that it
      // is not drawn.
      pts.assign(4, Point(0, 0));
    } else {
      const int x1 = Cx(r1);
      // For a short vertical distance and a centre of element 1 outside element 2's width, one
      // bend suffices: vertically to the centre height of element 2, then into its side. Otherwise
      // the line crosses halfway, and centres less than 200 apart in x are made one straight line.
      if (std::abs(y1 - y2) <= 1400 && (x1 <= l2 || x1 >= rt2)) {
        const int x2 = x1 <= rt2 ? l2 : rt2;
        pts = {{x1, y1}, {x1, Cy(r2)}, {x2, Cy(r2)}, {x2, Cy(r2)}};
      } else {
        const int ym = y1 + (y2 - y1) / 2;
        int x2 = Cx(r2);
        if (std::abs(x1 - x2) < 200) x2 = x1;
        pts = {{x1, y1}, {x1, ym}, {x2, ym}, {x2, y2}};
      }
    }
  }
  m_end1Seen = r1;
  m_end2Seen = r2;
  CleanUpRoute(zoom);
}

void CConnection::FollowMovedEnds() {
  const Rect r1 = m_end1->GetRect();
  const Rect r2 = m_end2->GetRect();
  // An end seen without any rectangle - a connection whose route was not
  // laid out yet when this one was loaded or joined to it - has not moved:
  // its first rectangle is where the custom route was placed against.
  const bool known1 = m_end1Seen != Rect();
  const bool known2 = m_end2Seen != Rect();
  const bool moved1 = known1 && r1 != m_end1Seen;
  const bool moved2 = known2 && r2 != m_end2Seen;
  const bool same = m_end1 == m_end2;
  std::vector<Point>& pts = m_bendPoints;
  // An element joined to itself needs both ends shifted alike to keep the loop's shape. If it has
  // not moved the differences are zero and nothing changes.
  if ((moved2 || (same && known2)) && pts.size() >= 2)
    FollowEnd(pts[pts.size() - 1], pts[pts.size() - 2], r2.left - m_end2Seen.left, r2.top - m_end2Seen.top);
  if ((moved1 || (same && known1)) && pts.size() >= 2)
    FollowEnd(pts[0], pts[1], r1.left - m_end1Seen.left, r1.top - m_end1Seen.top);
  ClampRouteEnds();
  Point p;
  // In a route of two points the neighbour shifted by FollowEnd is the end point at the other
  // element, which may thereby leave that element. If element 1 moves down by 600, a horizontal
  // line drags its right end along the left edge line of element 2 until it is below it; the extra
  // point leads back up to the corner.
  if (moved1 && !same && !pts.empty() && RejoinPoint(pts.back(), r2, p)) pts.push_back(p);
  if (moved2 && !same && !pts.empty() && RejoinPoint(pts.front(), r1, p)) pts.insert(pts.begin(), p);
}

void CConnection::CleanUpRoute(int zoom) {
  if (zoom <= 0) zoom = 100;
  // Ten view units expressed in logical ones: 20 at zoom 50, 5 at zoom 200. What looks straight on
  // the screen is thus treated as straight. A zoom of zero or less would make the division
  // meaningless and counts as 100.
  const int tol = MulDiv(10, 100, zoom);
  std::vector<Point>& pts = m_bendPoints;

  // Equal points and points in the middle of a straight run.
  std::size_t i = 0;
  // After a removal i stays put, so the same point is compared with its new neighbour and whole
  // runs collapse in one pass: (0,0), (500,0), (900,0) becomes (0,0), (900,0). The point removed
  // is the second of the group, which preserves the start of the route.
  while (i + 1 < pts.size()) {
    const Point a = pts[i], b = pts[i + 1];
    bool drop = a == b;
    if (!drop && i + 2 < pts.size()) {
      const Point c = pts[i + 2];
      drop = (std::abs(a.x - b.x) < tol && std::abs(a.x - c.x) < tol) ||
             (std::abs(a.y - b.y) < tol && std::abs(a.y - c.y) < tol);
    }
    if (drop)
      pts.erase(pts.begin() + std::ptrdiff_t(i) + 1);
    else
      ++i;
  }

  // Points that run inside the end elements.
  if (HasEnds()) {
    // The first point goes as long as the second is inside as well. What remains is the last point
    // before the line leaves the element, and SnapOntoEnd then moves it to the border.
    const Box in1 = Box(m_end1->GetRect()).Grown(10);
    while (pts.size() >= 2 && in1.HalfOpenContains(pts[0]) && in1.HalfOpenContains(pts[1])) pts.erase(pts.begin());
    const Box in2 = Box(m_end2->GetRect()).Grown(10);
    while (pts.size() >= 2 && in2.HalfOpenContains(pts[pts.size() - 1]) &&
           in2.HalfOpenContains(pts[pts.size() - 2]))
      pts.pop_back();
  }

  // A route needs two points. Losing them also clears the custom flag, so that the next layout
  // computes a route instead of trying to follow an unusable one.
  auto invalid = [this] {
    if (m_bendPoints.size() >= 2) return false;
    m_customRoute = 0;
    m_routeValid = 0;
    return true;
  };
  if (invalid()) return;
  if (HasEnds()) {
    // Snapping can put an end onto its neighbour, which leaves a segment without length. The size
    // is checked again after each removal, since the next step reads two points from the other
    // end.
    SnapOntoEnd(pts[0], pts[1], m_end1->GetRect());
    if (pts[0] == pts[1]) pts.erase(pts.begin());
    if (invalid()) return;
    const std::size_t n = pts.size();
    SnapOntoEnd(pts[n - 1], pts[n - 2], m_end2->GetRect());
    if (pts[n - 1] == pts[n - 2]) pts.pop_back();
    if (invalid()) return;
  }
  m_routeValid = 1;
}

void CConnection::ClampRouteEnds() {
  // Pulls an end back when it hangs below its element on a vertical segment or beyond its right
  // edge otherwise. With the bottom at -1000, a vertical line ending at -1200 is raised to -1000.
  if (!HasEnds() || m_bendPoints.size() < 2) return;
  auto clamp = [](Point& e, const Point& n, const Rect& r) {
    if (e.x == n.x) {
      if (e.y < r.bottom) e.y = r.bottom;
    } else if (e.x > r.right) {
      e.x = r.right;
    }
  };
  const std::size_t n = m_bendPoints.size();
  clamp(m_bendPoints[0], m_bendPoints[1], m_end1->GetRect());
  clamp(m_bendPoints[n - 1], m_bendPoints[n - 2], m_end2->GetRect());
}

// ---------------------------------------------------------------------------
// Bend points

void CConnection::InsertBendPoint(int x, int y, int index, int after) {
  // Index -1 addresses the route as a whole, putting the point at its end or its beginning. Any
  // other index must name an existing point, next to which the new one is placed; otherwise
  // nothing happens. The flags m_customRoute and m_needsLayout are not touched.
  const int n = int(m_bendPoints.size());
  if (index == -1) {
    if (after)
      m_bendPoints.push_back({x, y});
    else
      m_bendPoints.insert(m_bendPoints.begin(), {x, y});
    return;
  }
  if (index < 0 || index >= n) return;
  m_bendPoints.insert(m_bendPoints.begin() + index + (after ? 1 : 0), {x, y});
}

void CConnection::RemoveBendPoint(int index) {
  if (index < 0 || index >= int(m_bendPoints.size())) return;
  m_bendPoints.erase(m_bendPoints.begin() + index);
}

// With fromEnd set the count runs backwards: in a route of four points index 1 is point 2. The
// pointer leads into the vector, so it must not be kept across a call that inserts, removes or
// lays out points.
Point* CConnection::GetBendPoint(int index, int fromEnd) {
  const int n = int(m_bendPoints.size());
  if (index < 0 || index >= n) return nullptr;
  return &m_bendPoints[std::size_t(fromEnd ? n - 1 - index : index)];
}

// ---------------------------------------------------------------------------
// Drawing

void CConnection::Draw(DrawContext& dc, CDrawServices& view) {
  if (!HasEnds()) return;  // never drawn half made
  const int zoom = view.GetZoom();
  // Layout is put off until drawing, when the zoom needed for the tolerance is at hand. The flag
  // is cleared afterwards so that later paints reuse the route.
  if (m_needsLayout) {
    LayoutRoute(zoom);
    CleanUpRoute(zoom);
    m_needsLayout = false;
  }
  if (m_routeValid != 1) return;
  ClampRouteEnds();
  if (m_bendPoints.size() < 2) return;
  // The middle segment in scaled units, without the scroll position.
  Rect mid = GetRect();
  m_deviceRect = Rect(MulDiv(mid.left, zoom, 100), MulDiv(mid.top, zoom, 100), MulDiv(mid.right, zoom, 100),
                      MulDiv(mid.bottom, zoom, 100));
  if (!view.IsRectVisible(DrawnReach(view))) return;
  // Created after the early returns, so the context is saved only if something will be drawn; its
  // destructor restores pen, brush, font, colour and mode when Draw ends.
  DcState keep(dc);
  DrawLine(dc, view);
  DrawEndLabels(dc, view);
  // Comes after the line because the filled triangle and diamond have to cover the part of it
  // beneath them.
  DrawAdornments(dc, view);
  DrawNameLabel(dc, view);
}

Rect CConnection::DrawnReach(CDrawServices& view) const {
  return DrawnReach(view.GetElementFont(kTextConnections).height, view.GetZoom());
}

Rect CConnection::DrawnReach(int labelFontHeight, int zoom) const {
  if (m_bendPoints.empty()) return Rect();
  const Rect b = RouteBounds();
  // No character is wider than the font's height; labels sit at most two
  // lines and a small offset away from the route.
  std::size_t longest = m_name.size() + 2;
  for (const std::string* s : {&m_startRole, &m_endRole, &m_startMultiplicity, &m_endMultiplicity})
    longest = std::max(longest, s->size() + 11);
  // The result is divided by the zoom below, so zero must not get through.
  zoom = std::max(1, zoom);
  const int h = std::max(std::abs(labelFontHeight), 240);
  // A generous estimate in view units, turned back into logical ones afterwards. An
  // eight-character name with empty end labels gives longest = 11, so at zoom 100 and height 240
  // the reach is 13 * 240 + 400 = 3520. The 11 added above is the length of "{ordered}" with its
  // two spaces. The wide type keeps very long names from overflowing before the limit applies.
  const long long reach = (static_cast<long long>(longest) + 2) * h + MulDiv(400, zoom, 100);
  const int r = int(std::min<long long>(reach * 100 / zoom, 120000));  // beyond the diagram area anyway
  return Rect(b.left - r, b.top + r, b.right + r, b.bottom - r);
}

void CConnection::DrawLine(DrawContext& dc, CDrawServices& view) {
  const bool sub = m_kind == kConnectionLinkClass || m_kind == kConnectionSubset || m_kind == kConnectionOr;
  dc.SelectPen(view.GetElementPen(sub ? kLineSubConnections : kLineConnections));
  for (std::size_t i = 0; i + 1 < m_bendPoints.size(); ++i) {
    const Point a = ToViewPoint(m_bendPoints[i], view);
    const Point b = ToViewPoint(m_bendPoints[i + 1], view);
    view.DrawClippedLine(dc, a.x, a.y, b.x, b.y);
  }
}

void CConnection::DrawEndLabels(DrawContext& dc, CDrawServices& view) {
  dc.SelectFont(view.GetElementFont(kTextConnections));
  dc.SetTextColor(view.GetFontColor(kTextConnections));
  dc.SetBkMode(bkmode::Transparent);
  const int d = MulDiv(100, view.GetZoom(), 100);
  const std::size_t n = m_bendPoints.size();

  // Places role and multiplicity on opposite sides of the line, a gap d away from the end and on
  // the side where the line runs. Subtracting the text width lets a label end at the gap when the
  // line leaves to the left; adding the height does the same for a label above the point.
  auto label = [&](Point e, Point nb, const std::string& role, const std::string& mult) {
    const Point ve = ToViewPoint(e, view);
    if (!view.IsPointInRange(ve)) return;
    const Point vn = ToViewPoint(nb, view);
    const Size rs = dc.GetTextExtent(role);
    const Size ms = dc.GetTextExtent(mult);
    const int x = ve.x, y = ve.y;
    Point rp, mp;
    if (ve.y == vn.y) {
      if (vn.x > ve.x) {
        rp = {x + d, y - d};
        mp = {x + d, y + d + ms.cy};
      } else {
        rp = {x - d - rs.cx, y - d};
        mp = {x - d - ms.cx, y + d + ms.cy};
      }
    } else if (vn.y >= ve.y) {
      rp = {x + d, y + d + rs.cy};
      mp = {x - d - ms.cx, y + d + ms.cy};
    } else {
      rp = {x + d, y - d};
      mp = {x - d - ms.cx, y - d};
    }
    if (!role.empty()) dc.TextOut(rp.x, rp.y, role);
    if (!mult.empty()) dc.TextOut(mp.x, mp.y, mult);
  };

  const std::string startMult = (m_startOrdered ? "{ordered}  " : "") + m_startMultiplicity;
  const std::string endMult = (m_endOrdered ? "{ordered}  " : "") + m_endMultiplicity;
  label(m_bendPoints[0], m_bendPoints[1], m_startRole, startMult);
  label(m_bendPoints[n - 1], m_bendPoints[n - 2], m_endRole, endMult);
}

bool CConnection::DrawsDiamondAt(int end) const {
  if (m_kind == kConnectionInheritance) return false;
  // At most one end gets a diamond. If both flags are set, end 2 wins and end 1 is drawn without.
  return end == 2 ? m_endDiamond != 0 : (m_startDiamond != 0 && !m_endDiamond);
}

void CConnection::DrawAdornments(DrawContext& dc, CDrawServices& view) {
  const int zoom = view.GetZoom();
  const int a = MulDiv(100, zoom, 100);
  const int h = MulDiv(200, zoom, 100);
  const std::size_t n = m_bendPoints.size();
  dc.SelectPen(view.GetElementPen(kLineConnections));

  if (m_kind == kConnectionInheritance) {
    // Point 0 is the superclass end. The triangle can have a fixed direction, tip up, because
    // LayoutRoute lets an inheritance leave the superclass straight down.
    if (!view.IsPointVisible(m_bendPoints[0])) return;
    const Point v = ToViewPoint(m_bendPoints[0], view);
    dc.SelectBrush(kWhiteBrush);
    dc.Polygon({v, {v.x - a, v.y - h}, {v.x + a, v.y - h}, v});
    return;
  }

  // The point `dist` along the segment from e towards nb, `side` to its left.
  auto along = [](Point e, Point nb, double dist, double side) {
    // Steps along the unit vector and sideways along its perpendicular. From (0,0) towards
    // (0,-1000), dist 100 and side 50 give (50,-100). If both points coincide after scaling, the
    // vector is zero and the result is e itself, without a division by zero.
    const double dx = nb.x - e.x, dy = nb.y - e.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 0;
    return Point(e.x + int(ux * dist - uy * side), e.y + int(uy * dist + ux * side));
  };

  auto diamond = [&](std::size_t ie, std::size_t in) {
    if (!view.IsPointVisible(m_bendPoints[ie])) return;
    const Point e = ToViewPoint(m_bendPoints[ie], view);
    const Point nb = ToViewPoint(m_bendPoints[in], view);
    dc.SelectBrush(m_kind == kConnectionComposition ? kBlackBrush : kWhiteBrush);
    // The diamond is 2a long and a wide, so 200 by 100 at zoom 100, with its first corner on the
    // element's border.
    dc.Polygon({e, along(e, nb, a, a / 2.0), along(e, nb, 2.0 * a, 0), along(e, nb, a, -a / 2.0), e});
  };
  if (DrawsDiamondAt(2))
    diamond(n - 1, n - 2);
  else if (DrawsDiamondAt(1))
    diamond(0, 1);

  auto arrowAt = [&](std::size_t ie, std::size_t in, bool hasDiamond) {
    const Point e = ToViewPoint(m_bendPoints[ie], view);
    const Point nb = ToViewPoint(m_bendPoints[in], view);
    // With a diamond at this end the arrow starts behind it, at its far corner 2a along the line,
    // instead of being drawn over it.
    const Point tip = hasDiamond ? along(e, nb, 2.0 * a, 0) : e;
    view.DrawArrowLine(dc, nb.x, nb.y, tip.x, tip.y, h, arrow::NoShaft, nullptr, 5);
  };
  if (m_startArrow) arrowAt(0, 1, DrawsDiamondAt(1));
  if (m_endArrow) arrowAt(n - 1, n - 2, DrawsDiamondAt(2));
}

void CConnection::DrawNameLabel(DrawContext& dc, CDrawServices& view) {
  const std::size_t n = m_bendPoints.size();
  if (n < 2 || !HasEnds()) return;
  dc.SelectFont(view.GetElementFont(kTextConnections));
  dc.SetTextColor(view.GetFontColor(kTextConnections));
  dc.SetBkMode(bkmode::Transparent);
  const std::string text = m_derived && !m_name.empty() ? "/ " + m_name : m_name;

  const Point la = m_bendPoints[n / 2 - 1];
  const Point lb = m_bendPoints[n / 2];

  // Reading-direction marks as screen directions.
  const bool end2LeftOfEnd1 = m_end2->GetRect().left < m_end1->GetRect().left;
  bool markLeft = false, markRight = false;
  // The marks point to an end's place on the screen. If end 2 lies left of end 1, reading towards
  // the start means reading to the right. Both marks appear when both flags are set.
  if (m_readingToStart) (end2LeftOfEnd1 ? markRight : markLeft) = true;
  if (m_readingToEnd) (end2LeftOfEnd1 ? markLeft : markRight) = true;

  const int zoom = view.GetZoom();
  auto s = [zoom](int v) { return MulDiv(v, zoom, 100); };
  Point a = ToViewPoint(la, view);
  Point b = ToViewPoint(lb, view);
  const bool vertical = a.x == b.x;
  // Makes a the upper point of a vertical segment and the right one otherwise. On a slanted
  // segment the label's height is therefore taken from the right-hand point.
  if (vertical ? a.y < b.y : a.x < b.x) std::swap(a, b);
  const Size ext = dc.GetTextExtent(text);
  const int cx = ext.cx, cy = ext.cy;

  Point pos;
  int leftMarkX = 0, rightMarkX = 0, m = 0;
  if (vertical) {
    // The text stands to the right of the line, centred on the segment's height, and moves from 50
    // to 175 when a left mark has to fit between line and text.
    pos = {a.x + s(markLeft ? 175 : 50), (a.y + b.y + cy) / 2};
    leftMarkX = a.x + s(125);
    rightMarkX = a.x + s(75) + cx;
    m = (a.y + b.y + cy) / 2 - cy / 4;
  } else {
    // Centres the text on the segment: a.x = 1000, b.x = 0 and cx = 400 give xt = 300, so it
    // covers 300 to 700.
    const int xt = a.x + (b.x - cx - a.x) / 2;
    pos = {xt, a.y + cy};
    leftMarkX = xt - s(50);
    rightMarkX = xt + cx + s(25);
    // The upper corner of the marks, which are cy / 2 high. With cy = 200 and the text's top at
    // 300, they extend from 250 to 150, level with the middle of the text.
    m = a.y + cy - cy / 4;
  }

  // The label may reach beyond the middle of its segment, across the edge of
  // the window or the cut between two printed pages: it is drawn wherever
  // some of it shows.
  const Point origin = view.GetScrollOrigin();
  // The reverse of ToViewPoint: adds the scroll origin, then undoes the zoom, because the
  // visibility test is made in logical units as in Draw.
  auto logical = [zoom](int v, int o) { return MulDiv(v + o, 100, zoom); };
  const int left = std::min({pos.x - s(100), leftMarkX - cy});
  const int right = std::max({pos.x + cx, rightMarkX + cy, pos.x + s(100)});
  const Rect reach(logical(left, origin.x), logical(pos.y + s(100), origin.y), logical(right, origin.x),
                   logical(pos.y - std::max(cy, s(100)), origin.y));
  if (!view.IsRectVisible(reach)) return;

  if (!text.empty())
    dc.TextOut(pos.x, pos.y, text);
  else if (m_derived)
    view.DrawClippedLine(dc, pos.x - s(100), pos.y - s(100), pos.x + s(100), pos.y + s(100));

  // The sign k chooses the direction: 1 puts the tip cy / 2 to the left of l, -1 to the right.
  auto mark = [&](int l, int k) {
    dc.SelectBrush(kBlackBrush);
    dc.Polygon({{l, m}, {l - k * cy / 2, m - cy / 4}, {l, m - cy / 2}});
  };
  if (markLeft) mark(leftMarkX, 1);
  if (markRight) mark(rightMarkX, -1);
}

// ---------------------------------------------------------------------------
// Segment drag

int CConnection::BeginSegmentDrag(int x, int y) {
  // Forgets an earlier drag even if nothing is hit now. The hit area is that of HitTest, and the
  // first matching segment wins, so a click on a bend takes the earlier one.
  m_drag = SegmentDrag();
  if (!HasEnds()) return 0;
  const std::size_t n = m_bendPoints.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point p = m_bendPoints[i], q = m_bendPoints[i + 1];
    if (std::min(p.x, q.x) - 100 <= x && x <= std::max(p.x, q.x) + 100 && std::min(p.y, q.y) - 100 <= y &&
        y <= std::max(p.y, q.y) + 100) {
      m_drag.active = true;
      m_drag.first = int(i);
      // A segment moves only across its own direction. A slanted one gets neither flag, so its
      // shift stays zero and EndSegmentDrag changes nothing.
      m_drag.vertical = p.x == q.x;
      m_drag.horizontal = !m_drag.vertical && p.y == q.y;
      m_drag.start = {x, y};
      m_drag.p0 = p;
      m_drag.q0 = q;
      // The dragged segment with its two outer neighbours, for the preview. At the ends of the
      // route the end point itself is repeated, so a route of two points gives p, p, q, q and the
      // preview stays tied to both elements.
      m_drag.w = {i > 0 ? m_bendPoints[i - 1] : p, p, q, i + 2 < n ? m_bendPoints[i + 2] : q};
      return 1;
    }
  }
  return 0;
}

void CConnection::MoveSegmentDrag(int x, int y) {
  if (!m_drag.active) return;
  Point shift;
  if (m_drag.vertical)
    shift.x = x - m_drag.start.x;
  else if (m_drag.horizontal)
    shift.y = y - m_drag.start.y;
  // Computed from the original points and the starting position rather than added up, so returning
  // to the start cancels the movement exactly.
  m_drag.w[1] = m_drag.p0 + shift;
  m_drag.w[2] = m_drag.q0 + shift;
}

int CConnection::EndSegmentDrag() {
  if (!m_drag.active) return 0;
  // Taken as a copy and reset at once, so the drag is over whichever way the method returns.
  const SegmentDrag d = m_drag;
  m_drag = SegmentDrag();
  // A click without movement must not turn a computed route into a custom one.
  if (d.w[1] == d.p0 && d.w[2] == d.q0) return 0;
  const std::size_t i = std::size_t(d.first);
  // The route may have been laid out anew while the drag ran; then the
  // dragged segment is gone and nothing is taken over.
  if (i + 1 >= m_bendPoints.size() || m_bendPoints[i] != d.p0 || m_bendPoints[i + 1] != d.q0) return 0;
  // Both are determined before points are added, as the size and the indexes change then. Dragging
  // the single segment A-B gives A, A', B', B, with the original points still on the elements.
  const bool pFirst = i == 0;
  const bool qLast = i + 2 == m_bendPoints.size();
  m_bendPoints[i] = d.w[1];
  m_bendPoints[i + 1] = d.w[2];
  // Keep the route touching both ends.
  if (qLast) m_bendPoints.push_back(d.q0);
  if (pFirst) m_bendPoints.insert(m_bendPoints.begin(), d.p0);
  m_needsLayout = true;
  // Makes the coming layout take the FollowMovedEnds branch; otherwise the dragged points would be
  // replaced by a computed route.
  m_customRoute = 1;
  InvalidateLayout();
  return 1;
}

void CConnection::CancelSegmentDrag() { m_drag = SegmentDrag(); }

void CConnection::DrawSegmentDrag(DrawContext& dc, CDrawServices& view) const {
  if (!m_drag.active) return;
  const LogPen old = dc.SelectPen(view.GetElementPen(kLineConnections));
  // Draws the three segments of the working copy; the real route stays unchanged until the drag
  // ends. The pen is put back by hand because DcState is not used here.
  for (int i = 0; i < 3; ++i) {
    const Point a = ToViewPoint(m_drag.w[std::size_t(i)], view);
    const Point b = ToViewPoint(m_drag.w[std::size_t(i) + 1], view);
    view.DrawClippedLine(dc, a.x, a.y, b.x, b.y);
  }
  dc.SelectPen(old);
}
