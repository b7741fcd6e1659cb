/*
 * Covers what a connection does apart from choosing its route: drawing and hit testing, editing
 * the bend points, passing on layout requests, copying, and the links to twins and ends. A
 * connection can itself be the end of another one, so a layout request travels from a box through
 * chains, lattices and even cycles of connections. For the same reason destruction order matters:
 * a connection must go before the ends it hangs on, or have its ends cleared first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "model/ConnectionTestSupport.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"
#include "support/TimeBounds.h"

namespace {

using Points = std::vector<Point>;

TEST(Connection, NewConnectionIsUnsetValidAndDrawsNothingWithoutEnds) {
  CConnection c;
  EXPECT_EQ(c.GetKind(), kConnectionUnset);
  EXPECT_EQ(c.IsRouteValid(), 1);
  EXPECT_EQ(c.HasCustomRoute(), 0);
  EXPECT_EQ(c.GetEvent().GetKind(), kEventNamed);
  EXPECT_FALSE(c.GetEvent().CanMove());
  EXPECT_EQ(c.GetEvent().GetOwner(), nullptr);
  EXPECT_EQ(c.GetRect(), Rect());
  TestDrawServices view;
  RecordingDC dc;
  c.Draw(dc, view);
  EXPECT_TRUE(dc.Ops().empty());
}

TEST(Connection, AHalfMadeConnectionIsNeitherDrawnNorHit) {
  TestBox b({1000, -1000, 3000, -2000});
  CConnection c;
  c.SetEnd1(&b);
  c.GetBendPoints() = {{3000, -1500}, {4000, -1500}};
  // Points are there and no layout is due, so the missing second end is the one thing that stops
  // drawing and hitting.
  c.SetNeedsLayout(false);
  TestDrawServices view;
  RecordingDC dc;
  c.Draw(dc, view);
  EXPECT_TRUE(dc.Ops().empty());
  EXPECT_EQ(c.HitTest(3500, -1500), nullptr);
  EXPECT_EQ(c.BeginSegmentDrag(3500, -1500), 0);
}

TEST(Connection, HitTestNearAnySegmentWithAMarginOf100) {
  TestBox b1({1000, -1000, 3000, -2000}), b2({4000, -1250, 6000, -2250});
  CConnection c;
  Join(c, &b1, &b2, kConnectionAssociation);
  c.LayoutRoute(100);  // the Z route through x 3500
  struct {
    int x, y;
    bool hit;
  } cases[] = {{3500, -1500, true}, {2900, -1500, true}, {2899, -1500, false}, {3600, -1650, true},
               {3601, -1640, false}, {4100, -1850, true}, {4100, -1851, false}};
  // Each segment's box is widened by 100 on all sides: (4100, -1850) is 100 past the route's end
  // in both directions and still hits, though it is about 141 away. (3601, -1640) misses the
  // vertical segment by one and is 110 above the last one.
  for (const auto& k : cases) EXPECT_EQ(c.HitTest(k.x, k.y) == &c, k.hit) << k.x << ", " << k.y;
}

// With n points the segment starts at point n / 2 - 1, counted from 0: five points give 1, six
// give 2. Fewer than two points make no segment and give an empty rectangle.
TEST(Connection, GetRectIsTheMiddleSegment) {
  CConnection c;
  c.GetBendPoints() = {{0, 0}};
  EXPECT_EQ(c.GetRect(), Rect());
  c.GetBendPoints() = {{10, -10}, {50, -10}};
  EXPECT_EQ(c.GetRect(), Rect(10, -10, 50, -10));
  c.GetBendPoints() = {{10, -10}, {50, -10}, {50, -90}, {80, -90}, {80, -100}};
  EXPECT_EQ(c.GetRect(), Rect(50, -10, 50, -90));  // points 1 and 2 of five
  c.GetBendPoints().push_back({90, -100});
  EXPECT_EQ(c.GetRect(), Rect(50, -90, 80, -90));  // points 2 and 3 of six
}

TEST(Connection, ConnectFlags) {
  for (int kind = -1; kind <= 6; ++kind) {
    CConnection c;
    c.SetKind(kind);
    EXPECT_EQ(c.CanConnectFrom(), kind != 3 && kind != 4) << kind;
    EXPECT_FALSE(c.CanConnectTo());
    EXPECT_EQ(c.Edit(), 0);
    EXPECT_EQ(c.GetTypeId(), -1);
  }
}

TEST(Connection, SetEndRemembersTheEndsRectangle) {
  TestBox b1({1, -2, 3, -4}), b2({5, -6, 7, -8});
  CConnection c;
  // The rectangle is taken over as soon as the end is set, before any layout.
  c.SetEnd1(&b1);
  c.SetEnd2(&b2);
  EXPECT_EQ(c.GetEnd1(), &b1);
  EXPECT_EQ(c.GetEnd1RectSeen(), Rect(1, -2, 3, -4));
  EXPECT_EQ(c.GetEnd2RectSeen(), Rect(5, -6, 7, -8));
}

TEST(ConnectionBendPoints, InsertRemoveAndGet) {
  CConnection c;
  // The last two arguments are a position and a side. Position -1 means the whole list, with 1 for
  // its tail and 0 for its head; otherwise the point goes behind (1) or before (0) the one at that
  // position.
  c.InsertBendPoint(1, 1, -1, 1);  // tail of an empty list
  c.InsertBendPoint(0, 0, -1, 0);  // head
  c.InsertBendPoint(3, 3, -1, 1);  // tail
  c.InsertBendPoint(2, 2, 1, 1);   // after (1, 1)
  c.InsertBendPoint(9, 9, 0, 0);   // before the head
  c.InsertBendPoint(7, 7, 5, 0);   // outside the list: nothing
  EXPECT_EQ(c.GetBendPoints(), (Points{{9, 9}, {0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  c.RemoveBendPoint(0);
  // Here -1 does not stand for the tail: it is outside the list, like 4 once four points are left,
  // and nothing is removed.
  c.RemoveBendPoint(-1);
  c.RemoveBendPoint(4);
  EXPECT_EQ(c.GetBendPoints(), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  ASSERT_NE(c.GetBendPoint(1, 0), nullptr);
  EXPECT_EQ(*c.GetBendPoint(1, 0), Point(1, 1));
  // A second argument of 1 counts from the tail, so position 0 is the last point.
  EXPECT_EQ(*c.GetBendPoint(0, 1), Point(3, 3));
  EXPECT_EQ(*c.GetBendPoint(1, 1), Point(2, 2));
  EXPECT_EQ(c.GetBendPoint(4, 0), nullptr);
  EXPECT_EQ(c.GetBendPoint(-1, 1), nullptr);
  c.GetBendPoints() = {{5, 5}};
  EXPECT_EQ(c.GetBendPoint(1, 0), nullptr);
  c.ClearBendPoints();
  EXPECT_TRUE(c.GetBendPoints().empty());
}

TEST(ConnectionLayout, InvalidatingAnAssociationDropsCustomRoutesOfLinkSubsetAndOrOnly) {
  TestBox b1({1000, -1000, 3000, -2000}), b2({4000, -1000, 6000, -2000});
  CConnection assoc;
  Join(assoc, &b1, &b2, kConnectionAssociation);
  std::vector<std::unique_ptr<CConnection>> attached;
  for (int kind = 0; kind <= 6; ++kind) {
    auto c = std::make_unique<CConnection>();
    Join(*c, &b1, &assoc, kind);
    c->SetCustomRoute(1);
    c->SetNeedsLayout(false);
    attached.push_back(std::move(c));
  }
  // Cleared last, after all joining. The attached connections hang on b1 and the association, so
  // the request from b2 can reach them just by way of the association.
  assoc.SetNeedsLayout(false);
  // Moving a class reaches its association and everything attached to it.
  b2.InvalidateLayout();
  EXPECT_TRUE(assoc.NeedsLayout());
  for (int kind = 0; kind <= 6; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(attached[std::size_t(kind)]->NeedsLayout());
    EXPECT_EQ(attached[std::size_t(kind)]->HasCustomRoute(), kind >= 4 ? 0 : 1);
  }
  attached.clear();  // before the classes and the association they hang on
}

TEST(ConnectionLayout, InvalidateReachesConnectionsOnConnectionsAndStopsOnCycles) {
  TestBox b1({1000, -1000, 3000, -2000}), b2({4000, -1000, 6000, -2000});
  CConnection a, s, l;
  Join(a, &b1, &b2, kConnectionAssociation);
  Join(s, &a, &b2, kConnectionSubset);
  Join(l, &b1, &s, kConnectionLinkClass);
  l.SetCustomRoute(1);
  for (CConnection* c : {&a, &s, &l}) c->SetNeedsLayout(false);
  a.InvalidateLayout();
  EXPECT_TRUE(s.NeedsLayout());
  EXPECT_TRUE(l.NeedsLayout());
  EXPECT_EQ(l.HasCustomRoute(), 0);

  // Two connections that hang on each other, and one that hangs on itself.
  CConnection x, y, self;
  // x and y name each other as an end, so the walk has to notice a connection it is already
  // dealing with, or it would never return.
  Join(x, &y, &b1, kConnectionSubset);
  Join(y, &x, &b2, kConnectionOr);
  Join(self, &self, &b1, kConnectionOr);
  x.InvalidateLayout();
  EXPECT_TRUE(x.NeedsLayout());
  EXPECT_TRUE(y.NeedsLayout());
  self.InvalidateLayout();
  EXPECT_TRUE(self.NeedsLayout());
  b1.InvalidateLayout();  // reaches all of them once more
  // Drawing one whose end is itself does not recurse either.
  TestDrawServices view;
  RecordingDC dc;
  self.Draw(dc, view);
  x.SetEnds(nullptr, nullptr);  // so that y and x can go in any order
  y.SetEnds(nullptr, nullptr);
  self.SetEnds(nullptr, nullptr);
  // Clearing the ends does not take a connection off a box's list, and its destructor then no
  // longer knows the box. Without these calls the boxes would keep pointers to destroyed
  // connections.
  b1.DetachConnection(&x);
  b2.DetachConnection(&y);
  b1.DetachConnection(&self);
}

TEST(ConnectionLayout, InvalidateWalksALatticeOfConnectionsOnceEach) {
  // Each subset hangs on the two before it: walked path by path, the number
  // of visits would grow like the Fibonacci numbers and never end.
  TestBox b1({1000, -1000, 3000, -2000}), b2({4000, -1000, 6000, -2000});
  std::vector<std::unique_ptr<CConnection>> cs;
  for (int i = 0; i < 2; ++i) {
    cs.push_back(std::make_unique<CConnection>());
    Join(*cs.back(), &b1, &b2, kConnectionAssociation);
  }
  for (int i = 2; i < 80; ++i) {
    cs.push_back(std::make_unique<CConnection>());
    Join(*cs.back(), cs[i - 2].get(), cs[i - 1].get(), kConnectionSubset);
  }
  for (auto& c : cs) c->SetNeedsLayout(false);
  const auto start = timebounds::Clock::now();
  b1.InvalidateLayout();
  // Eighty single visits take next to no time, while path by path the last connection alone would
  // be reached more than 10^16 times. Even a very loose limit tells the two apart.
  EXPECT_LT(timebounds::Since(start), timebounds::kGenerous);
  for (auto& c : cs) EXPECT_TRUE(c->NeedsLayout());
  for (auto it = cs.rbegin(); it != cs.rend(); ++it) it->reset();  // later ones hang on earlier ones
}

TEST(ConnectionRecord, BendPointsFromADamagedFileStayInARangeThatCannotOverflow) {
  TestBox b1({1000, -1000, 3000, -2000}), b2({4000, -1000, 6000, -2000});
  CConnection src;
  // Without the custom flag the points would not be stored at all.
  src.SetCustomRoute(1);
  src.GetBendPoints() = {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {2000, -1500}};
  Archive out;
  src.Serialize(out);
  Archive in(out.GetBytes());
  CConnection read;
  read.Serialize(in);
  ASSERT_EQ(read.GetBendPoints().size(), 3u);
  // Reading limits each coordinate to 2^24 = 16777216 either way. Times a zoom of 100 that is
  // about 1.68 billion, which still fits in a 32-bit int.
  EXPECT_EQ(read.GetBendPoints()[0], Point(1 << 24, -(1 << 24)));
  EXPECT_EQ(read.GetBendPoints()[1], Point(-(1 << 24), 1 << 24));
  EXPECT_EQ(read.GetBendPoints()[2], Point(2000, -1500));  // a real point is kept as it is
  Join(read, &b1, &b2, kConnectionAssociation);
  TestDrawServices view;
  RecordingDC dc;
  read.Draw(dc, view);  // no overflow on the way (the sanitizer build checks it)
}

TEST(ConnectionCopy, CopiesEverythingButEndsAndTwin) {
  TestBox b1({1000, -1000, 3000, -2000}), b2({4000, -1000, 6000, -2000});
  CConnection src, twin, dst;
  Join(src, &b1, &b2, kConnectionComposition);
  CConnection::LinkTwins(&src, &twin);
  src.SetName("n");
  src.SetStartRole("sr");
  src.SetEndRole("er");
  src.SetStartMultiplicity("1");
  src.SetEndMultiplicity("*");
  src.SetStartArrow(1);
  src.SetEndArrow(1);
  src.SetStartDiamond(1);
  src.SetEndDiamond(1);
  src.SetReadingToStart(1);
  src.SetReadingToEnd(1);
  src.SetStartOrdered(1);
  src.SetEndOrdered(1);
  src.SetDerived(1);
  src.SetInheritanceAccess(1);
  src.SetCustomRoute(1);
  src.GetBendPoints() = {{3000, -1500}, {4000, -1500}};
  src.GetEvent().SetName("klick");
  src.GetEvent().GetArguments() = {"x"};
  dst.CopyFrom(src);
  EXPECT_EQ(dst.GetKind(), kConnectionComposition);
  EXPECT_EQ(dst.GetName(), "n");
  EXPECT_EQ(dst.GetStartRole(), "sr");
  EXPECT_EQ(dst.GetEndRole(), "er");
  EXPECT_EQ(dst.GetStartMultiplicity(), "1");
  EXPECT_EQ(dst.GetEndMultiplicity(), "*");
  // Nine flags of 0 or 1 add up to 9 just when each of them was copied.
  EXPECT_EQ(dst.HasStartArrow() + dst.HasEndArrow() + dst.HasStartDiamond() + dst.HasEndDiamond() +
                dst.IsReadingToStart() + dst.IsReadingToEnd() + dst.IsStartOrdered() + dst.IsEndOrdered() +
                dst.IsDerived(),
            9);
  EXPECT_EQ(dst.GetInheritanceAccess(), 1);
  EXPECT_EQ(dst.HasCustomRoute(), 1);
  EXPECT_EQ(dst.GetBendPoints(), src.GetBendPoints());
  EXPECT_EQ(dst.GetEvent().GetLabelText(), "klick (x) ");
  EXPECT_EQ(dst.GetEnd1(), nullptr);
  EXPECT_EQ(dst.GetTwin(), nullptr);
  // A twin link joins exactly two connections, so the copy gets none and the source keeps its
  // partner.
  EXPECT_EQ(twin.GetTwin(), &src);
}

TEST(ConnectionTwin, DestroyingOneSideClearsTheOther) {
  CConnection a;
  {
    // b ends with this block while a lives on; its destructor must clear a's pointer, which would
    // otherwise refer to a destroyed object.
    CConnection b;
    CConnection::LinkTwins(&a, &b);
    EXPECT_EQ(a.GetTwin(), &b);
    EXPECT_EQ(b.GetTwin(), &a);
  }
  EXPECT_EQ(a.GetTwin(), nullptr);
}

TEST(ConnectionTwin, RelinkingUnlinksTheOldPartner) {
  CConnection a, b, c;
  CConnection::LinkTwins(&a, &b);
  CConnection::LinkTwins(&a, &c);
  // Without this, b would still name a as its twin although a now belongs to c.
  EXPECT_EQ(b.GetTwin(), nullptr);
  EXPECT_EQ(c.GetTwin(), &a);
}

TEST(ConnectionBase, DestructorDetachesFromBothEnds) {
  TestBox b1({0, 0, 10, -10}), b2({20, 0, 30, -10});
  {
    CConnection c;
    Join(c, &b1, &b2, kConnectionAssociation);
    CConnection loop;
    // SetEnds does not enter the connection in the box's list, so that is done by hand, twice for
    // a loop: one entry for c and two for the loop make 3. The destructor has to remove both loop
    // entries, not just the first it finds.
    loop.SetEnds(&b1, &b1);
    b1.AttachConnection(&loop);
    b1.AttachConnection(&loop);  // as the state and object diagrams attach a loop
    EXPECT_EQ(b1.GetConnectionCount(), 3);
  }
  EXPECT_EQ(b1.GetConnectionCount(), 0);
  EXPECT_EQ(b2.GetConnectionCount(), 0);
}

}  // namespace
