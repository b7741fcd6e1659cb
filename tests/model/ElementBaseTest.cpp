/*
 * Exercises the behaviour elements inherit from CElementBase, using two minimal subclasses: a
 * plain box and a line that attaches itself to both its ends. An element keeps a list of its
 * connections, which layout invalidation follows and which a connection leaves when it is
 * destroyed. In the tests the lines are declared after the boxes, so they are destroyed first and
 * can still detach from living elements.
 */
#include <gtest/gtest.h>

#include "model/ConnectionBase.h"
#include "model/ElementBase.h"

namespace {

class Box : public CElementBase {
 public:
  void Draw(DrawContext&, CDrawServices&) override {}
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::InfoBox; }
};

class Line : public CConnectionBase {
 public:
  // Setting the ends does not attach the line, so the constructor does that as well. Both ends
  // must be non-null; a line with equal ends appears twice in the list.
  Line(CElementBase* a, CElementBase* b) {
    SetEnds(a, b);
    a->AttachConnection(this);
    b->AttachConnection(this);
  }
  void Draw(DrawContext&, CDrawServices&) override {}
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::ClassOrConnection; }
};

TEST(ElementBase, HitTestIncludesTheEdges) {
  Box b;
  b.SetRect(100, -100, 300, -400);
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {
      {100, -100, true}, {300, -400, true}, {300, -250, true}, {200, -400, true}, {200, -250, true},
      {301, -250, false}, {99, -250, false}, {200, -401, false}, {200, -99, false},
  };
  // A hit returns the element itself. Heights run to negative y, so -401 lies just below the box
  // and -99 just above it.
  for (const auto& c : cases) EXPECT_EQ(b.HitTest(c.x, c.y) == &b, c.hit) << c.x << "," << c.y;
}

TEST(ElementBase, SetRectMarksLayoutAndMove) {
  Box b;
  // A new element has no layout yet but does not count as moved.
  EXPECT_TRUE(b.NeedsLayout());
  EXPECT_FALSE(b.IsMoved());
  EXPECT_TRUE(b.GetRect().IsRectNull());
  b.SetNeedsLayout(false);
  b.SetRect(Rect(1, -2, 3, -4));
  EXPECT_TRUE(b.NeedsLayout());
  EXPECT_TRUE(b.IsMoved());
  Rect out;
  // This overload fills the caller's rectangle and returns a reference to it.
  EXPECT_EQ(&b.GetRect(out), &out);
  EXPECT_EQ(out, Rect(1, -2, 3, -4));
}

TEST(ElementBase, AttachAndDetach) {
  Box a, b;
  Line l1(&a, &b), l2(&a, &b);
  ASSERT_EQ(a.GetConnectionCount(), 2);

  EXPECT_EQ(a.AttachConnection(nullptr), 0);
  EXPECT_EQ(a.GetConnectionCount(), 2);

  // Twice the same connection keeps two entries; one detach takes the first.
  EXPECT_EQ(a.AttachConnection(&l1), 1);
  EXPECT_EQ(a.GetConnections(), (std::vector<CConnectionBase*>{&l1, &l2, &l1}));
  EXPECT_EQ(a.DetachConnection(&l1), 1);
  EXPECT_EQ(a.GetConnections(), (std::vector<CConnectionBase*>{&l2, &l1}));
  EXPECT_EQ(b.DetachConnection(&l1), 1);
  // Detaching something that is not in the list returns 0 and changes nothing.
  EXPECT_EQ(b.DetachConnection(&l1), 0);

  EXPECT_EQ(a.GetConnection(0), &l2);
  EXPECT_EQ(a.GetConnection(1), &l1);
  EXPECT_EQ(a.GetConnection(2), nullptr);  // index equal to the count
  EXPECT_EQ(a.GetConnection(-1), nullptr);
}

TEST(ElementBase, ConnectionLeavesBothEndsWhenDestroyed) {
  Box a, b;
  {
    // Two entries for this line and one for the next make three. Destruction must take out both
    // entries of the loop, or one would be left dangling.
    Line self(&a, &a);  // attached twice to the same element
    Line other(&a, &b);
    EXPECT_EQ(a.GetConnectionCount(), 3);
  }
  EXPECT_EQ(a.GetConnectionCount(), 0);
  EXPECT_EQ(b.GetConnectionCount(), 0);
}

TEST(ElementBase, InvalidateLayoutReachesAttachedConnections) {
  Box a, b;
  Line l(&a, &b);
  Line onLine(&l, &b);  // a connection attached to a connection
  // New elements start out needing layout, so the flags are cleared to show what the call sets.
  for (CElementBase* e : std::initializer_list<CElementBase*>{&a, &b, &l, &onLine}) e->SetNeedsLayout(false);
  a.InvalidateLayout();
  EXPECT_TRUE(a.NeedsLayout());
  EXPECT_TRUE(l.NeedsLayout());
  EXPECT_TRUE(onLine.NeedsLayout());
  // Invalidation runs from an element to its attached connections, and on to theirs, but not to
  // the element at the other end.
  EXPECT_FALSE(b.NeedsLayout());
}

TEST(ElementBase, IsLargerThanComparesWidthPlusHeight) {
  Box small, big, same;
  small.SetRect(0, 0, 100, -100);   // 200
  same.SetRect(500, -500, 650, -550);  // 150 + 50 = 200
  big.SetRect(0, 0, 300, -300);
  EXPECT_EQ(big.IsLargerThan(small), 1);
  EXPECT_EQ(small.IsLargerThan(big), 0);
  // The comparison is strict: with equal sums neither is larger.
  EXPECT_EQ(small.IsLargerThan(same), 0);
  EXPECT_EQ(same.IsLargerThan(small), 0);
}

}  // namespace
