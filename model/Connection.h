#pragma once
// A connection of class, object and state diagrams: associations,
// inheritances, compositions, link-class, subset and or-connections between
// classes and connections, links of object diagrams and transitions of state
// diagrams.  It carries names, roles and multiplicities for both ends,
// adornment flags, an orthogonal route of bend points from end 1 to end 2, a
// twin in the other model and an event that labels a transition.
//
// The route is laid out automatically from the two ends' rectangles unless
// the user placed it (custom route); a custom route follows its ends when
// they move.  All geometry is in logical units; drawing converts with the
// view's zoom and scroll origin.
#include <array>
#include <string>
#include <vector>

#include "model/ConnectionBase.h"
#include "model/ElementEvent.h"

enum ConnectionKind : int {
  kConnectionUnset = -1,
  kConnectionAssociation = 0,
  kConnectionInheritance = 1,
  kConnectionComposition = 2,
  kConnectionLinkOrTransition = 3,
  kConnectionLinkClass = 4,
  kConnectionSubset = 5,
  kConnectionOr = 6,
};

class CConnection : public CConnectionBase {
 public:
  CConnection();
  ~CConnection() override;

  void Serialize(Archive& ar) override;

  // Element slots.
  CElementBase* HitTest(int x, int y) override;
  // A link-class, subset or or-connection whose end is a connection that is
  // laid out anew loses its custom route (its points would no longer meet
  // the changed route).  Reached from a class it keeps it.
  void OnEndLayoutInvalidated(const CElementBase& end) override;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  bool CanConnectFrom() const override;
  bool CanConnectTo() const override { return false; }
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::ClassOrConnection; }
  using CElementBase::GetRect;
  // The rectangle of the middle route segment; all zero with fewer than two
  // bend points.
  Rect& GetRect(Rect& out) const override;

  // Sets an end and remembers its current rectangle, so that a later move of
  // the element is noticed.  Attaching is the caller's business.
  void SetEnd1(CElementBase* end);
  void SetEnd2(CElementBase* end);

  // Copies flags, kind, inheritance access, texts, the route and its flags
  // and the event; not the ends and not the twin.
  void CopyFrom(const CConnection& source);

  // The selection frame of the connection in zoomed units.
  Rect& GetBoundsRect(Rect& out, const CDrawServices& view) const;
  Rect GetBoundsRect(const CDrawServices& view) const {
    Rect r;
    return GetBoundsRect(r, view);
  }

  // Routing (normally run by Draw).
  void LayoutRoute(int zoom);
  void CleanUpRoute(int zoom);
  void ClampRouteEnds();
  static Point ToViewPoint(Point logical, const CDrawServices& view);

  // Bend points.  InsertBendPoint puts the point before (after = 0) or after
  // (after = 1) the point at index; index -1 means the head or the tail.  An
  // index outside the list inserts nothing.
  void InsertBendPoint(int x, int y, int index, int after);
  void RemoveBendPoint(int index);
  void ClearBendPoints() { m_bendPoints.clear(); }
  // The index-th point from the first (fromEnd 0) or the last (fromEnd 1),
  // null when out of range.  Valid until the list changes.
  Point* GetBendPoint(int index, int fromEnd);
  std::vector<Point>& GetBendPoints() { return m_bendPoints; }
  const std::vector<Point>& GetBendPoints() const { return m_bendPoints; }

  // Segment drag.  The view starts it on a press over a selected connection,
  // forwards mouse moves in diagram coordinates, ends it on the release and
  // cancels it on Escape, a right click or a lost capture; while it runs the
  // view's paint pass draws the rubber segments (DrawSegmentDrag).
  // BeginSegmentDrag returns 0 when no segment lies at the point.
  int BeginSegmentDrag(int x, int y);
  void MoveSegmentDrag(int x, int y);
  // Takes the moved segment into the route; 1 when the route changed.
  int EndSegmentDrag();
  // Leaves the route as it was.
  void CancelSegmentDrag();
  bool IsDraggingSegment() const { return m_drag.active; }
  // The three rubber lines W0-W1-W2-W3 in logical units.
  std::array<Point, 4> GetSegmentDragPoints() const { return m_drag.w; }
  void DrawSegmentDrag(DrawContext& dc, CDrawServices& view) const;

  // Labels and adornments (parts of Draw).
  void DrawNameLabel(DrawContext& dc, CDrawServices& view);
  // In logical units, a rectangle that holds everything Draw may draw: the
  // route with its adornments and labels, the labels judged by their
  // length in the connection font, without measuring any text.
  Rect DrawnReach(CDrawServices& view) const;
  // The same for a height of the connection font (as the view's font has
  // it) and a zoom, for a view that tests many connections.
  Rect DrawnReach(int labelFontHeight, int zoom) const;
  // The bend points' bounds in logical units (top above bottom).
  Rect RouteBounds() const;

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& v) { m_name = v; }
  const std::string& GetStartRole() const { return m_startRole; }
  void SetStartRole(const std::string& v) { m_startRole = v; }
  const std::string& GetEndRole() const { return m_endRole; }
  void SetEndRole(const std::string& v) { m_endRole = v; }
  const std::string& GetStartMultiplicity() const { return m_startMultiplicity; }
  void SetStartMultiplicity(const std::string& v) { m_startMultiplicity = v; }
  const std::string& GetEndMultiplicity() const { return m_endMultiplicity; }
  void SetEndMultiplicity(const std::string& v) { m_endMultiplicity = v; }
  int GetKind() const { return m_kind; }
  void SetKind(int v) { m_kind = v; }
  int HasStartArrow() const { return m_startArrow; }
  void SetStartArrow(int v) { m_startArrow = v; }
  int HasEndArrow() const { return m_endArrow; }
  void SetEndArrow(int v) { m_endArrow = v; }
  int HasStartDiamond() const { return m_startDiamond; }
  void SetStartDiamond(int v) { m_startDiamond = v; }
  int HasEndDiamond() const { return m_endDiamond; }
  void SetEndDiamond(int v) { m_endDiamond = v; }
  int IsReadingToStart() const { return m_readingToStart; }
  void SetReadingToStart(int v) { m_readingToStart = v; }
  int IsReadingToEnd() const { return m_readingToEnd; }
  void SetReadingToEnd(int v) { m_readingToEnd = v; }
  int IsStartOrdered() const { return m_startOrdered; }
  void SetStartOrdered(int v) { m_startOrdered = v; }
  int IsEndOrdered() const { return m_endOrdered; }
  void SetEndOrdered(int v) { m_endOrdered = v; }
  int IsDerived() const { return m_derived; }
  void SetDerived(int v) { m_derived = v; }
  // 0 public, anything else private.
  int GetInheritanceAccess() const { return m_inheritanceAccess; }
  void SetInheritanceAccess(int v) { m_inheritanceAccess = v; }
  CConnection* GetTwin() const { return m_twin; }
  // Sets this side only; LinkTwins sets both.
  void SetTwin(CConnection* twin) { m_twin = twin; }
  // Makes a and b each other's twins, unlinking partners they had before.
  static void LinkTwins(CConnection* a, CConnection* b);
  int HasCustomRoute() const { return m_customRoute; }
  void SetCustomRoute(int v) { m_customRoute = v; }
  int IsRouteValid() const { return m_routeValid; }
  CElementEvent& GetEvent() { return m_event; }
  const CElementEvent& GetEvent() const { return m_event; }
  const Rect& GetEnd1RectSeen() const { return m_end1Seen; }
  const Rect& GetEnd2RectSeen() const { return m_end2Seen; }

 private:
  bool HasEnds() const { return m_end1 && m_end2; }
  void FollowMovedEnds();
  void DrawLine(DrawContext& dc, CDrawServices& view);
  void DrawEndLabels(DrawContext& dc, CDrawServices& view);
  void DrawAdornments(DrawContext& dc, CDrawServices& view);
  // The drawn diamond at end 1 or end 2 (only end 2's when both are set).
  bool DrawsDiamondAt(int end) const;

  int m_routeValid = 1;
  int m_readingToEnd = 0;
  int m_readingToStart = 0;
  int m_startArrow = 0;
  int m_endArrow = 0;
  int m_endDiamond = 0;
  int m_startDiamond = 0;
  int m_customRoute = 0;
  int m_startOrdered = 0;
  int m_endOrdered = 0;
  int m_derived = 0;
  Rect m_end1Seen;
  Rect m_end2Seen;
  std::string m_name;
  std::string m_endMultiplicity;
  std::string m_startMultiplicity;
  std::string m_endRole;
  std::string m_startRole;
  std::vector<Point> m_bendPoints;
  int m_kind = kConnectionUnset;
  int m_inheritanceAccess = 0;
  CElementEvent m_event{nullptr, kEventNamed, false};
  CConnection* m_twin = nullptr;

  struct SegmentDrag {
    bool active = false;
    int first = 0;          // index of p; q is first + 1
    bool vertical = false;  // p-q vertical: moves in x
    bool horizontal = false;
    Point start;            // mouse position at the press
    std::array<Point, 4> w{};
    Point p0, q0;           // p and q before the drag
  } m_drag;
};
