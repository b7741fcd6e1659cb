/*
 * Exercises dragging one segment of a connection's route: begin at a point, move, then release or
 * cancel. The fixture joins two boxes and draws once, because drawing is what carries out a
 * pending layout and fills the bend points. During a drag the new position lives in separate drag
 * points, and the release copies them into the route, marks it as custom and requests a new
 * layout. The return value of the release tells whether the route was changed.
 */
#include <gtest/gtest.h>

#include "model/ConnectionTestSupport.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"

namespace {

using Points = std::vector<Point>;

class ConnectionDrag : public testing::Test {
 protected:
  // A Z route (3000,-1500) (3500,-1500) (3500,-1750) (4000,-1750), or a
  // straight one (3000,-1500) (4000,-1500).
  void Route(bool z) {
    // b1's centre is at y -1500. Shifting b2 down by 250 puts its centre at -1750, so the route
    // needs a step, halfway between the boxes at x 3500; with equal heights it stays straight.
    b2.SetRect(z ? Rect(4000, -1250, 6000, -2250) : Rect(4000, -1000, 6000, -2000));
    Join(con, &b1, &b2, kConnectionAssociation);
    RecordingDC dc;
    con.Draw(dc, view);
    ASSERT_FALSE(con.NeedsLayout());
  }

  TestDrawServices view;
  // The boxes are declared before con, so con is destroyed while both of its ends still exist.
  TestBox b1{{1000, -1000, 3000, -2000}}, b2{{4000, -1000, 6000, -2000}};
  CConnection con;
};

TEST_F(ConnectionDrag, MovingTheMiddleSegmentMovesItsTwoPoints) {
  Route(true);
  ASSERT_EQ(con.BeginSegmentDrag(3500, -1650), 1);
  EXPECT_TRUE(con.IsDraggingSegment());
  con.MoveSegmentDrag(3600, -1900);
  con.MoveSegmentDrag(3700, -1200);  // a vertical segment follows x only
  // The four drag points are the moved segment between its two fixed neighbours. Only the last
  // move counts: x ends at 3700, and the y values of the pointer are ignored.
  EXPECT_EQ(con.GetSegmentDragPoints(),
            (std::array<Point, 4>{Point(3000, -1500), Point(3700, -1500), Point(3700, -1750), Point(4000, -1750)}));
  // The route is untouched until the release.
  EXPECT_EQ(con.GetBendPoints()[1], Point(3500, -1500));
  EXPECT_EQ(con.EndSegmentDrag(), 1);
  EXPECT_FALSE(con.IsDraggingSegment());
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {3700, -1500}, {3700, -1750}, {4000, -1750}}));
  EXPECT_EQ(con.HasCustomRoute(), 1);
  EXPECT_TRUE(con.NeedsLayout());
  // The next drawing keeps the user's route.
  RecordingDC dc;
  con.Draw(dc, view);
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {3700, -1500}, {3700, -1750}, {4000, -1750}}));
}

TEST_F(ConnectionDrag, DraggingTheOnlySegmentInsertsNewEndPoints) {
  Route(false);
  ASSERT_EQ(con.BeginSegmentDrag(3500, -1500), 1);
  con.MoveSegmentDrag(3500, -2500);
  EXPECT_EQ(con.EndSegmentDrag(), 1);
  // Both points of the only segment are route ends, which must stay at the boxes. The release
  // therefore keeps them and inserts two points at the dragged height, y -2500.
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {3000, -2500}, {4000, -2500}, {4000, -1500}}));
  // Laid out again, the route still starts on end 1 and ends on end 2.
  RecordingDC dc;
  con.Draw(dc, view);
  // The boxes reach down to y -2000 and the inserted points lie below that, so the new layout
  // moves the ends from -1500 to the lower edges.
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -2000}, {3000, -2500}, {4000, -2500}, {4000, -2000}}));
  EXPECT_EQ(con.IsRouteValid(), 1);
}

TEST_F(ConnectionDrag, EscapeRightClickOrLostCaptureLeaveTheRouteUnchanged) {
  // The view cancels on each of these; the route must be exactly as before.
  for (const char* how : {"Escape", "right click", "lost capture"}) {
    SCOPED_TRACE(how);
    CConnection c;
    Join(c, &b1, &b2, kConnectionAssociation);
    c.GetBendPoints() = {{3000, -1500}, {4000, -1500}};
    // Cleared by hand, since the route was set without drawing; otherwise the check after the
    // cancel could not tell whether the drag had requested a layout.
    c.SetNeedsLayout(false);
    ASSERT_EQ(c.BeginSegmentDrag(3500, -1500), 1);
    c.MoveSegmentDrag(3500, -2500);
    c.CancelSegmentDrag();
    EXPECT_FALSE(c.IsDraggingSegment());
    EXPECT_EQ(c.GetBendPoints(), (Points{{3000, -1500}, {4000, -1500}}));
    EXPECT_EQ(c.HasCustomRoute(), 0);
    EXPECT_FALSE(c.NeedsLayout());
    // A release after the cancel changes nothing either.
    EXPECT_EQ(c.EndSegmentDrag(), 0);
    EXPECT_EQ(c.GetBendPoints().size(), 2u);
  }
}

TEST_F(ConnectionDrag, NoSegmentAtThePointStartsNothing) {
  Route(false);
  // The segment lies at y -1500, so this point is 101 away, one unit outside the margin.
  EXPECT_EQ(con.BeginSegmentDrag(3500, -1601), 0);
  EXPECT_FALSE(con.IsDraggingSegment());
  EXPECT_EQ(con.BeginSegmentDrag(3500, -1600), 1);  // the margin of 100 counts
}

TEST_F(ConnectionDrag, ReleaseWithoutMoveChangesNothing) {
  Route(true);
  ASSERT_EQ(con.BeginSegmentDrag(3500, -1650), 1);
  EXPECT_EQ(con.EndSegmentDrag(), 0);
  EXPECT_EQ(con.HasCustomRoute(), 0);
  EXPECT_FALSE(con.NeedsLayout());
}

TEST_F(ConnectionDrag, RouteLaidOutAnewDuringTheDragIsNotOverwritten) {
  Route(true);
  ASSERT_EQ(con.BeginSegmentDrag(3500, -1650), 1);
  con.MoveSegmentDrag(3700, -1650);
  b2.SetRect(4000, -1000, 6000, -2000);  // the other end moves meanwhile
  // Marks the attached connection for layout, so the drawing below replaces the four-point route
  // with a straight one of two points. The drag points taken from the old route no longer fit it,
  // and the release must drop them.
  b2.InvalidateLayout();
  RecordingDC dc;
  con.Draw(dc, view);
  EXPECT_EQ(con.EndSegmentDrag(), 0);
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {4000, -1500}}));
}

TEST_F(ConnectionDrag, TheRubberSegmentsAreDrawnWhileDragging) {
  Route(true);
  RecordingDC dc;
  con.DrawSegmentDrag(dc, view);
  // Without a drag in progress nothing is drawn, so the lines checked below come from the second
  // call alone.
  EXPECT_TRUE(dc.Ops().empty());
  ASSERT_EQ(con.BeginSegmentDrag(3500, -1650), 1);
  con.MoveSegmentDrag(3700, -1650);
  con.DrawSegmentDrag(dc, view);
  EXPECT_EQ(dc.Lines(), (std::vector<std::vector<int>>{
                            {3000, -1500, 3700, -1500}, {3700, -1500, 3700, -1750}, {3700, -1750, 4000, -1750}}));
  EXPECT_EQ(dc.OpsNamed("LineTo")[0].pen, view.GetElementPen(kLineConnections, false));
}

TEST_F(ConnectionDrag, DraggedRouteDropsCustomRoutesOfAttachedLinkClasses) {
  Route(true);
  TestBox linkClass({3000, -4000, 4000, -5000});
  CConnection link;
  // A connection can itself be the end of another one: link runs from its box to con, and so
  // depends on con's route.
  Join(link, &linkClass, &con, kConnectionLinkClass);
  // Both flags are set to the opposite of what the release should leave behind.
  link.SetCustomRoute(1);
  link.SetNeedsLayout(false);
  ASSERT_EQ(con.BeginSegmentDrag(3500, -1650), 1);
  con.MoveSegmentDrag(3700, -1650);
  ASSERT_EQ(con.EndSegmentDrag(), 1);
  EXPECT_EQ(link.HasCustomRoute(), 0);
  EXPECT_TRUE(link.NeedsLayout());
}

}  // namespace
