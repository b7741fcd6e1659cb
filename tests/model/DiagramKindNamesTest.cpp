/*
 * Checks the German names that GetDiagramKindName returns for kinds 0 to 4, in singular and
 * plural, and the empty string for numbers outside that range.
 */
#include <gtest/gtest.h>

#include "model/DiagramKindNames.h"

namespace {

TEST(DiagramKindNames, SingularAndPlural) {
  struct Case {
    int kind, plural;
    const char* name;
  } cases[] = {
      {0, 0, "Klassendiagramm"},   {0, 1, "Klassendiagramme"},
      {1, 0, "Geschäftprozeßdiagramm"}, {1, 1, "Geschäftsprozeßdiagramme"},
      {2, 0, "Objektdiagramm"},    {2, 1, "Objektdiagramme"},
      {3, 0, "Sequenzdiagramm"},   {3, 1, "Sequenzdiagramme"},
      {4, 0, "Zustandsdiagramm"},  {4, 1, "Zustandsdiagramme"},
      {4, 2, "Zustandsdiagramm"},  {4, -1, "Zustandsdiagramm"},  // anything but 1 is singular
      {5, 0, ""},                  {5, 1, ""},  {1000, 1, ""},
      {-1, 0, ""},                 {-1, 1, ""},
  };
  // The names are compared exactly, umlauts included; a failure prints kind and plural, such as
  // 4/-1.
  for (const auto& c : cases)
    EXPECT_EQ(GetDiagramKindName(c.kind, c.plural), c.name) << c.kind << "/" << c.plural;
}

}  // namespace
