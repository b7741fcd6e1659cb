// A sequence diagram as its window shows it: the actor and the objects with
// their heads, lifelines, boxes, messages with labels and return messages,
// a self call, a created object, a destroyed lifeline and a further
// lifeline.  The picture lands in the test output for looking at.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "res/ResourcePictures.h"
#include "support/Fakes.h"
#include "support/RenderView.h"
#include "support/SequenceFixture.h"
#include "views/ViewSequence.h"

namespace {

using namespace seqtest;

bool IsDark(QRgb c) { return qGray(c) < 128; }

// The number of dark pixels in a column between two rows.
int DarkInColumn(const QImage& image, int x, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) n += IsDark(image.pixel(x, y)) ? 1 : 0;
  return n;
}

TEST(SequenceViewPicture, ADiagramAsTheWindowShowsIt) {
  RegisterResourcePictures();
  TestProject project;
  Scene s;
  s.diagram.SetName("Bestellen");
  s.diagram.GetInfoRect() = Rect(7000, -9500, 0, 0);
  CActivation* box = s.CallB();
  CActivation* sender = Nth(s.ActorStretch(), 1);
  sender->SetMessage("bestellen");
  sender->SetCondition("neu");
  CActivation* inner = box->GetFirstNested();
  ASSERT_EQ(inner->AddCall(inner, 0), 1);
  inner->SetMessage("prüfen");
  CActivation* toC = Nth(box->GetFirstNested(), 2);
  ASSERT_EQ(toC->AddCall(s.c->GetFirstLifeline(), 0), 1);
  CActivation* cBox = s.c->GetFirstLifeline()->GetNext();
  std::unique_ptr<CRole> created = cBox->GetFirstNested()->ConnectNewObject(0);
  ASSERT_NE(created, nullptr);
  created->SetObjectName("r");
  created->SetClassName("Rechnung");
  s.diagram.AddRole(std::move(created));
  ASSERT_TRUE(toC->CanDestroyTargetLifeline());
  toC->GetTargetLifelineEnd()->SetDestroyed(1);
  s.c->AddLifeline();

  CViewSequence view;
  view.SetProject(&project);
  view.SetDiagram(&s.diagram);
  const QImage picture = RenderView(view);
  SaveViewPicture(view, "sequence-view");
  ASSERT_FALSE(picture.isNull());

  // b's dotted lifeline runs down from its head (x 2500 at 15 twips a
  // pixel) to its box, which is wider than the line; left of it nothing
  // but the message from the actor, 2600 down.
  const int bx = 2500 / 15;
  auto lifeline = [&](int x, int y0, int y1) {
    return std::max({DarkInColumn(picture, x - 1, y0, y1), DarkInColumn(picture, x, y0, y1),
                     DarkInColumn(picture, x + 1, y0, y1)});
  };
  EXPECT_GT(lifeline(bx, 1000 / 15 + 2, 2600 / 15 - 2), 20) << "b's lifeline above its box";
  EXPECT_GT(DarkInColumn(picture, bx - 4, 2600 / 15 + 2, 4000 / 15), 50) << "b's box";
  EXPECT_EQ(DarkInColumn(picture, bx - 20, 1000 / 15 + 30, 2300 / 15), 0) << "nothing left of b's box";
  int dark = 0;
  for (int x = 1100 / 15; x < 2400 / 15; ++x) dark += IsDark(picture.pixel(x, 2600 / 15)) ? 1 : 0;
  EXPECT_GT(dark, 60) << "the message";
}

TEST(SequenceViewPicture, ASelfCallLoopsOutOfItsBoxAndBack) {
  TestProject project;
  Scene s;
  CActivation* inner = s.CallB()->GetFirstNested();
  ASSERT_EQ(inner->AddCall(inner, 0), 1);
  CViewSequence view;
  view.SetProject(&project);
  view.SetDiagram(&s.diagram);
  const QImage picture = RenderView(view);
  SaveViewPicture(view, "sequence-self-call");

  // The loop is a flat ellipse from the sender's top (x, y) 675 twips to
  // the right and 100 down; its upper stroke starts at the box and its
  // lower one ends in the arrow head that points back at it.
  const Point at = inner->GetPosition();
  const int x = at.x / 15, y = -at.y / 15;
  auto darkNear = [&](int px, int py) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (IsDark(picture.pixel(px + dx, py + dy))) return true;
    return false;
  };
  EXPECT_TRUE(darkNear(x + 675 / 15, y + 3)) << "the loop's right end";
  EXPECT_TRUE(darkNear(x + 255 / 15, y)) << "the upper stroke near the box";
  EXPECT_TRUE(darkNear(x + 420 / 15, y + 1));
  EXPECT_FALSE(darkNear(x + 255 / 15, y - 4)) << "nothing above the loop";
}

}  // namespace
