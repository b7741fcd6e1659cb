/*
 * Checks how the rectangles of two ends become a list of bend points, and how that list is kept in
 * order afterwards. A table of cases runs through LayoutRoute; later tests go through Draw, which
 * lays out first when needed, or call CleanUpRoute and ClampRouteEnds on points set by hand. Y
 * values fall towards the bottom, so a box's bottom edge is the smaller number. The boxes are
 * declared before the connections, because a connection detaches from its ends when it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "model/ConnectionTestSupport.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"

namespace {

using Points = std::vector<Point>;

struct RouteCase {
  const char* name;
  Rect r1, r2;
  // Makes both ends the same box object, with r2 left unused; two boxes with equal rectangles
  // would not be a self loop.
  bool sameElement;
  int kind;
  Points expected;
};

// Googletest finds this by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// Class 1 at x 1000..3000, y -1000..-2000 unless a case says otherwise.
constexpr Rect kLeft{1000, -1000, 3000, -2000};

// Side by side, the middles decide: -1500 against -1650 stays straight, while -1500 against -1750
// bends halfway across the gap, at x 3500. A self loop runs 500 outside the box; above a top edge
// at -100 it would reach 400, past the area's top at 0, so it goes below instead, to -1100 - 500 =
// -1600. From a top edge at -500 it just reaches 0 and stays above. Inheritance goes 500 down
// before turning; with the subclass above, it passes 200 left of the leftmost edge, 1000 - 200 =
// 800.
const RouteCase kRoutes[] = {
    {"SideBySideGap1000IsStraight", kLeft, {4000, -1000, 6000, -2000}, false, kConnectionAssociation,
     {{3000, -1500}, {4000, -1500}}},
    {"Offset150StaysStraightAtFirstMiddle", kLeft, {4000, -1150, 6000, -2150}, false, kConnectionAssociation,
     {{3000, -1500}, {4000, -1500}}},
    {"Offset250IsZThroughMiddleX", kLeft, {4000, -1250, 6000, -2250}, false, kConnectionAssociation,
     {{3000, -1500}, {3500, -1500}, {3500, -1750}, {4000, -1750}}},
    {"SecondLeftOfFirstLeavesLeftEdge", {4000, -1000, 6000, -2000}, kLeft, false, kConnectionAssociation,
     {{4000, -1500}, {3000, -1500}}},
    {"CloseButLowerEndsOnTopCentre", kLeft, {4000, -3000, 6000, -4000}, false, kConnectionComposition,
     {{3000, -1500}, {5000, -1500}, {5000, -3000}}},
    {"SelfLoopOnRightAndTopEdges", kLeft, kLeft, true, kConnectionAssociation,
     {{3000, -1500}, {3500, -1500}, {3500, -500}, {2000, -500}, {2000, -1000}}},
    {"SelfLoopAtTheTopOfTheAreaOnRightAndBottomEdges", {1000, -100, 3000, -1100}, {1000, -100, 3000, -1100}, true,
     kConnectionAssociation, {{3000, -600}, {3500, -600}, {3500, -1600}, {2000, -1600}, {2000, -1100}}},
    {"SelfLoopTouchingTheTopOfTheArea", {1000, -500, 3000, -1500}, {1000, -500, 3000, -1500}, true,
     kConnectionAssociation, {{3000, -1000}, {3500, -1000}, {3500, 0}, {2000, 0}, {2000, -500}}},
    {"FarBelowIsStraightDown", kLeft, {1000, -5000, 3000, -6000}, false, kConnectionAssociation,
     {{2000, -2000}, {2000, -5000}}},
    {"FarAboveLeavesTopEdge", {1000, -5000, 3000, -6000}, kLeft, false, kConnectionAssociation,
     {{2000, -5000}, {2000, -2000}}},
    {"NearBelowBesideEndsOnNearSide", kLeft, {2500, -2500, 6000, -3500}, false, kConnectionAssociation,
     {{2000, -2000}, {2000, -3000}, {2500, -3000}}},
    {"InheritanceStraightBelowSuperclass", kLeft, {1000, -4000, 3000, -5000}, false, kConnectionInheritance,
     {{2000, -2000}, {2000, -4000}}},
    {"InheritanceLeavesBottomCentreDownAcrossDown", kLeft, {4000, -4000, 6000, -5000}, false,
     kConnectionInheritance, {{2000, -2000}, {2000, -2500}, {5000, -2500}, {5000, -4000}}},
    {"InheritanceSubclassAboveGoesRoundOnTheLeft", {1000, -5000, 3000, -6000}, {1500, -1000, 3500, -2000}, false,
     kConnectionInheritance,
     {{2000, -6000}, {2000, -6500}, {800, -6500}, {800, -500}, {2500, -500}, {2500, -1000}}},
};

class ConnectionRouting : public testing::TestWithParam<RouteCase> {};

TEST_P(ConnectionRouting, LaysOutTheExpectedPoints) {
  const RouteCase& c = GetParam();
  TestBox b1(c.r1), b2(c.r2);
  CConnection con;
  Join(con, &b1, c.sameElement ? &b1 : &b2, c.kind);
  con.LayoutRoute(100);
  EXPECT_EQ(con.GetBendPoints(), c.expected);
  EXPECT_EQ(con.IsRouteValid(), 1);
  EXPECT_EQ(con.GetEnd1RectSeen(), c.r1);
  EXPECT_EQ(con.GetEnd2RectSeen(), c.sameElement ? c.r1 : c.r2);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, ConnectionRouting, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<RouteCase>& i) { return std::string(i.param.name); });

TEST(ConnectionRoute, DrawLaysOutOnceAndDrawsTheRoute) {
  TestBox b1(kLeft), b2({4000, -1250, 6000, -2250});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  TestDrawServices view;
  RecordingDC dc;
  con.Draw(dc, view);
  EXPECT_FALSE(con.NeedsLayout());
  EXPECT_EQ(dc.Lines(), (std::vector<std::vector<int>>{
                            {3000, -1500, 3500, -1500}, {3500, -1500, 3500, -1750}, {3500, -1750, 4000, -1750}}));
  // The view's zoom and scroll origin reach the drawn points.
  view.zoom = 50;
  view.origin = {100, -100};
  dc.Clear();
  con.Draw(dc, view);
  // (3000, -1500) halves to (1500, -750), and taking off the origin gives (1400, -650).
  EXPECT_EQ(dc.Lines().front(), (std::vector<int>{1400, -650, 1650, -650}));
}

TEST(ConnectionRoute, CustomRouteFollowsMovedEnd2) {
  TestBox b1(kLeft), b2({4000, -1250, 6000, -2250});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  con.LayoutRoute(100);
  con.SetCustomRoute(1);
  b2.SetRect(5000, -1450, 7000, -2450);
  b2.InvalidateLayout();
  ASSERT_TRUE(con.NeedsLayout());
  con.LayoutRoute(100);
  // End 2 moved by (1000, -200). The last point moves with it, and the bend before it takes the
  // new y but keeps x 3500, so the last segment stays horizontal and the part near end 1 is
  // untouched.
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {3500, -1500}, {3500, -1950}, {5000, -1950}}));
  EXPECT_EQ(con.HasCustomRoute(), 1);
}

TEST(ConnectionRoute, CustomRouteRejoinsEnd2WhenEnd1Moves) {
  TestBox b1(kLeft), b2({4000, -1000, 6000, -2000});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  con.LayoutRoute(100);
  con.SetCustomRoute(1);
  b1.SetRect(1000, -2500, 3000, -3500);
  con.LayoutRoute(100);
  // End 1 went down by 1500 and took its horizontal segment to y -3000. That passes below end 2,
  // whose bottom edge is at -2000, so a vertical run up to that edge closes the gap.
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -3000}, {4000, -3000}, {4000, -2000}}));
}

TEST(ConnectionRoute, CollapsedRouteIsInvalidNotDrawnAndLosesCustomFlag) {
  TestBox b1(kLeft), b2({2000, -1500, 4000, -2500});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  // Both points lie where the two boxes overlap, so no part of the route is left outside them.
  con.GetBendPoints() = {{2500, -1600}, {2600, -1700}};
  con.SetCustomRoute(1);
  TestDrawServices view;
  RecordingDC dc;
  con.Draw(dc, view);
  EXPECT_EQ(con.IsRouteValid(), 0);
  EXPECT_EQ(con.HasCustomRoute(), 0);
  EXPECT_TRUE(dc.Ops().empty());
  EXPECT_EQ(con.HitTest(2500, -1600), nullptr);
}

TEST(ConnectionRoute, DegenerateEndsGiveAnInvalidRoute) {
  // Zero-height ends on one line: neither above, below nor beside each other.
  TestBox b1({0, -100, 100, -100}), b2({50, -100, 200, -100});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  con.LayoutRoute(100);
  EXPECT_EQ(con.IsRouteValid(), 0);
}

TEST(ConnectionRoute, CleanUpDropsStraightRunsWithinTenZoomedUnits) {
  TestBox b1(kLeft), b2({4000, -1000, 6000, -2000});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  // At 100 % a bend of 9 units is a straight run, at 50 % one of 19 is.
  con.GetBendPoints() = {{3000, -1500}, {3500, -1509}, {4000, -1500}};
  con.CleanUpRoute(100);
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {4000, -1500}}));
  con.GetBendPoints() = {{3000, -1500}, {3500, -1519}, {4000, -1500}};
  con.CleanUpRoute(100);
  EXPECT_EQ(con.GetBendPoints().size(), 3u);
  // The limit applies after zooming: 19 units shrink to less than 10 at 50 %, so the bend that
  // survived at 100 % goes.
  con.CleanUpRoute(50);
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {4000, -1500}}));
}

TEST(ConnectionRoute, CleanUpSnapsEndsOntoTheirElements) {
  TestBox b1(kLeft), b2({4000, -1000, 6000, -2000});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  // Both end points lie inside their elements, short of the edges.
  con.GetBendPoints() = {{2500, -1500}, {4500, -1500}};
  con.CleanUpRoute(100);
  // The line leaves end 1 at x 3000 and enters end 2 at x 4000; the ends move along it to these
  // crossings.
  EXPECT_EQ(con.GetBendPoints(), (Points{{3000, -1500}, {4000, -1500}}));
  EXPECT_EQ(con.IsRouteValid(), 1);
}

TEST(ConnectionRoute, ClampPullsEndsBackToTheElementEdges) {
  TestBox b1(kLeft), b2({4000, -1000, 6000, -2000});
  CConnection con;
  Join(con, &b1, &b2, kConnectionAssociation);
  // A vertical first segment below end 1; a horizontal last one right of end 2.
  con.GetBendPoints() = {{2000, -2500}, {2000, -3000}, {7000, -3000}, {7000, -1500}, {6500, -1500}};
  con.ClampRouteEnds();
  // Each end moves along its own segment: the vertical one changes y alone, the horizontal one x
  // alone.
  EXPECT_EQ(con.GetBendPoints().front(), Point(2000, -2000));
  EXPECT_EQ(con.GetBendPoints().back(), Point(6000, -1500));
}

TEST(ConnectionRoute, AttachedConnectionRoutesToTheMiddleSegment) {
  TestBox b1(kLeft), b2({4000, -1250, 6000, -2250}), linkClass({3000, -4000, 4000, -5000});
  CConnection assoc, link;
  Join(assoc, &b1, &b2, kConnectionAssociation);
  // The association has to be laid out first: its rectangle is the middle segment of its route,
  // and that is what the link class line aims at.
  assoc.LayoutRoute(100);
  EXPECT_EQ(assoc.GetRect(), Rect(3500, -1500, 3500, -1750));
  Join(link, &linkClass, &assoc, kConnectionLinkClass);
  link.LayoutRoute(100);
  ASSERT_EQ(link.IsRouteValid(), 1);
  EXPECT_EQ(link.GetBendPoints().front(), Point(3500, -4000));
  EXPECT_EQ(link.GetBendPoints().back(), Point(3500, -1750));
}

}  // namespace
