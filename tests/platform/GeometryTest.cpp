/*
 * Checks integer scaling and rectangle arithmetic against fixed expected values. The rectangle
 * cases cover both orientations: top smaller than bottom, as on screen, and top greater than
 * bottom, as in logical coordinates. Which one a rectangle has decides how hit testing, emptiness
 * and inflating treat it.
 */
#include <gtest/gtest.h>

#include "platform/core/Geometry.h"

// A quotient ending in one half moves away from zero: -3*1/2 is -1.5 and gives -2. A zero divisor
// or a result beyond int gives -1, as 0x40000000*4/2 does with 2^31, while the smallest int itself
// still fits.
TEST(MulDiv, RoundsHalfAwayFromZeroAndReportsFailures) {
  struct Case {
    int a, b, c, expected;
  } cases[] = {
      {10, 50, 100, 5},    {-200, 50, 100, -100}, {3, 1, 2, 2},   {-3, 1, 2, -2},  {5, 1, 3, 2},
      {7, 1, -2, -4},      {1, 1, 0, -1},         {0x7FFFFFFF, 2, 1, -1},        {-2000, 175, 100, -3500},
      {0x40000000, 4, 2, -1}, {1, -0x7FFFFFFF - 1, 1, -0x7FFFFFFF - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(RectOperations, ClassLibraryEdgeRulesAndResults) {
  // PtInRect on a y-downward normal rectangle: left and top inside, right and bottom outside.
  const Rect r(0, 0, 10, 20);
  EXPECT_TRUE(r.PtInRect({0, 0}));
  EXPECT_TRUE(r.PtInRect({9, 19}));
  EXPECT_FALSE(r.PtInRect({10, 5}));
  EXPECT_FALSE(r.PtInRect({5, 20}));

  // A logical rectangle (top > bottom) includes all four edges.
  const Rect logical(100, -100, 200, -300);
  EXPECT_TRUE(logical.ContainsLogical({200, -300}));
  EXPECT_TRUE(logical.ContainsLogical({100, -100}));
  EXPECT_FALSE(logical.ContainsLogical({201, -200}));
  EXPECT_FALSE(logical.ContainsLogical({150, -301}));
  EXPECT_TRUE(logical.IsRectEmpty());  // as the class library sees y-upward rectangles

  Rect n = logical;
  n.NormalizeRect();
  EXPECT_EQ(n, Rect(100, -300, 200, -100));
  EXPECT_FALSE(n.IsRectEmpty());

  struct Case {
    const char* name;
    Rect a, b;
    bool intersects;
    Rect intersection;
    Rect unite;
  } cases[] = {
      {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, true, {5, 5, 10, 10}, {0, 0, 20, 20}},
      {"touching edges", {0, 0, 10, 10}, {10, 0, 20, 10}, false, {}, {0, 0, 20, 10}},
      {"disjoint", {0, 0, 10, 10}, {30, 30, 40, 40}, false, {}, {0, 0, 40, 40}},
      {"one empty", {0, 0, 0, 10}, {1, 2, 3, 4}, false, {}, {1, 2, 3, 4}},
      {"both empty", {5, 5, 5, 5}, {1, 1, 1, 9}, false, {}, {}},
      {"negative", {-30, -20, -10, -5}, {-15, -25, 0, -10}, true, {-15, -20, -10, -10}, {-30, -25, 0, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The intersection starts non-empty, so the cases without overlap also prove that the old
    // contents are replaced by an empty rectangle.
    Rect i(1, 2, 3, 4), u;
    EXPECT_EQ(i.IntersectRect(c.a, c.b), c.intersects);
    EXPECT_EQ(i, c.intersection);
    // The return value tells whether the union is non-empty, so it is false just when both inputs
    // are empty.
    EXPECT_EQ(u.UnionRect(c.a, c.b), !c.unite.IsRectEmpty());
    EXPECT_EQ(u, c.unite);
  }

  Rect m(10, -10, 20, -30);
  m.OffsetRect(5, -5);
  EXPECT_EQ(m, Rect(15, -15, 25, -35));
  m.InflateRect(5, 5);
  // Inflating works in y-downward terms: a y-upward rectangle loses height.
  EXPECT_EQ(m, Rect(10, -20, 30, -30));
  EXPECT_EQ(m.Width(), 20);
  EXPECT_EQ(m.Center(), Point(20, -25));
}
