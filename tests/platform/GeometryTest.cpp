#include <gtest/gtest.h>

#include "platform/core/Geometry.h"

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
