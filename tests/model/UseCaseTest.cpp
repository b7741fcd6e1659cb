// Business-process elements and their diagram: sizes from texts, the
// figure, the boundary that fits its name, the connection between two
// centres with its bounding-box hit test, records, copies, removal and
// damaged records.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementUseCase.h"
#include "model/DiagramDialogRequests.h"
#include "platform/core/Archive.h"
#include "platform/core/RecordingDC.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"

namespace {

using namespace recordbytes;

// Fonts of 10 points: a character is 100 units wide and a line 200 high.
class UseCaseTest : public ::testing::Test {
 protected:
  UseCaseTest() { project.options.SetFont(kTextUseCase, "Arial", 10, 0, 0, 0, 0); }
  // Elements lay themselves out while they are drawn, so a test calls this before it checks a
  // rectangle that depends on a text. The recording is cleared first, so the operations seen
  // afterwards belong to the last call alone.
  void Draw(CElementBase& e, int zoom = 100) {
    TestDrawServices view(&project, zoom);
    dc.Clear();
    e.Draw(dc, view);
  }
  // The pointers refer into the recording of dc and keep its order. Use them before the next Draw,
  // which clears that recording.
  std::vector<const RecordingDC::Op*> OpsNamed(const std::string& name) const {
    std::vector<const RecordingDC::Op*> ops;
    for (const auto& op : dc.Ops())
      if (op.name == name) ops.push_back(&op);
    return ops;
  }
  TestProject project;
  RecordingDC dc;
};

TEST_F(UseCaseTest, ElementsTakeTheirSizesFromTheirTexts) {
  // An actor is 700 by 1600 whatever it is given; its name stands below it.
  CElementActor actor;
  actor.SetName("Kunde");
  // The rectangle has no area; its upper left corner is what counts. The y axis points up, so 1600
  // units of height lead from -1000 down to -2600, and 700 of width from 1000 to 1700.
  actor.SetRect(1000, -1000, 1000, -1000);
  Draw(actor);
  EXPECT_EQ(actor.GetRect(), Rect(1000, -1000, 1700, -2600));
  // The anchor is halfway across, 1000 + 350, and 100 above the lower edge. The name, 5 characters
  // or 500 wide, is centred on the same x and hangs below the rectangle, which does not include
  // it.
  EXPECT_EQ(actor.GetFigureAnchor(), Point(1350, -2500));
  EXPECT_EQ(actor.GetNameRect(), Rect(1350 - 250, -2600, 1600, -2800));

  // An empty bubble is 900 by 600 around its centre; with text one and a
  // half times the text, around the same centre.
  CElementTextBubble bubble;
  bubble.SetRect(2000, -2000, 2000, -2000);
  Draw(bubble);
  EXPECT_EQ(bubble.GetRect(), Rect(1550, -1700, 2450, -2300));
  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditTextRequest&>(r).text = "Ware\r\nliefern";
    return kIdOk;
  });
  ASSERT_EQ(bubble.Edit(), 1);
  Draw(bubble);
  // 7 characters by two lines: 700 by 400, so 1050 by 600 around (2000, -2000).
  EXPECT_EQ(bubble.GetRect(), Rect(2000 - 525, -2000 + 300, 2000 + 525, -2000 - 300));
  EXPECT_EQ(bubble.GetTextRect(), Rect(1475 + 175, -1700 - 100, 1650 + 700, -1800 - 400));

  // The boundary grows to its name plus 200; a larger one keeps its size.
  CElementBoundary boundary;
  boundary.SetName("Auftragsabwicklung");  // 18 characters: 1800 + 200
  boundary.SetRect(3000, -1000, 4000, -1100);
  Draw(boundary);
  EXPECT_EQ(boundary.GetRect(), Rect(3000, -1000, 5000, -1400));
  boundary.SetRect(3000, -1000, 8000, -9000);
  Draw(boundary);
  EXPECT_EQ(boundary.GetRect(), Rect(3000, -1000, 8000, -9000));
}

TEST_F(UseCaseTest, TheActorIsAStickFigureAboveItsName) {
  CElementActor actor;
  actor.SetName("Kunde");
  actor.SetRect(1000, -1000, 0, 0);
  Draw(actor);
  // Around the anchor (1350, -2500) with u = 500.
  std::vector<std::vector<int>> lines;
  for (const auto* op : OpsNamed("LineTo")) lines.push_back(op->args);
  // The four numbers are start and end point. In order: the body from u to 2u above the anchor,
  // two legs spreading u / 2 to both sides, and the arms at about 5u / 3, where the fraction is
  // cut so that y becomes -1666.
  EXPECT_EQ(lines, (std::vector<std::vector<int>>{{1350, -2000, 1350, -1500},
                                                  {1100, -2500, 1350, -2000},
                                                  {1600, -2500, 1350, -2000},
                                                  {1100, -1666, 1600, -1666}}));
  ASSERT_EQ(OpsNamed("Ellipse").size(), 1u);
  EXPECT_EQ(OpsNamed("Ellipse")[0]->args, (std::vector<int>{1184, -1167, 1516, -1500}));
  ASSERT_EQ(OpsNamed("DrawText").size(), 1u);
  EXPECT_EQ(OpsNamed("DrawText")[0]->text, "Kunde");
}

TEST_F(UseCaseTest, TheConnectionJoinsTheCentresAndHitsItsBoundingBox) {
  CElementActor actor;
  CElementTextBubble bubble;
  actor.SetRect(6000, -1000, 0, 0);
  bubble.SetRect(2000, -5000, 2000, -5000);
  // Both ends are drawn first because the line takes its points from their laid-out rectangles:
  // the actor becomes 6000 to 6700 by -1000 to -2600 with its centre at (6350, -1800), and the
  // bubble lies around (2000, -5000).
  Draw(actor);
  Draw(bubble);
  CConnectionUseCase line;
  line.SetEnds(&actor, &bubble);  // the second end lies left of and below the first
  EXPECT_EQ(line.HitTest(4000, -3000), nullptr);  // nothing before it is drawn
  Draw(line);
  ASSERT_EQ(OpsNamed("LineTo").size(), 1u);
  EXPECT_EQ(OpsNamed("LineTo")[0]->args, (std::vector<int>{6350, -1800, 2000, -5000}));
  EXPECT_EQ(line.GetRect(), Rect(2000, -1800, 6350, -5000));
  // Any point of the box hits, on the line or not.
  EXPECT_EQ(line.HitTest(2100, -1900), &line);
  EXPECT_EQ(line.HitTest(6400, -1900), nullptr);
  // Without both ends nothing is drawn.
  CConnectionUseCase loose;
  loose.SetEnds(&actor, nullptr);
  Draw(loose);
  EXPECT_TRUE(dc.Ops().empty());
}

TEST_F(UseCaseTest, SlotsRecordsAndEdits) {
  CElementActor actor;
  CElementTextBubble bubble;
  CElementBoundary boundary;
  CConnectionUseCase line;
  struct Case {
    CElementBase* e;
    int type, dialog;
    bool move, connect;
  };
  for (const Case& c : {Case{&bubble, 14, 205, true, true}, Case{&actor, 13, 193, true, true},
                        Case{&boundary, 12, 193, true, false}, Case{&line, 15, 0, false, false}}) {
    EXPECT_EQ(c.e->GetTypeId(), c.type);
    EXPECT_EQ(c.e->GetEditTemplateId(), c.dialog) << c.type;
    EXPECT_EQ(c.e->CanMove(), c.move) << c.type;
    EXPECT_EQ(c.e->CanConnectFrom(), c.connect) << c.type;
    EXPECT_EQ(c.e->CanConnectTo(), c.connect) << c.type;
    EXPECT_EQ(c.e->GetTrackerHandleMask(), 255) << c.type;
  }

  // Text or name, then the rectangle; loading marks the layout.
  actor.SetName("Kunde");
  actor.SetRect(100, -200, 800, -1800);
  Bytes expected;
  Str(expected, "Kunde");
  RectBytes(expected, Rect(100, -200, 800, -1800));
  EXPECT_EQ(Hex(Store(actor)), Hex(expected));
  // A boundary reads what an actor wrote: the element's own record carries no type number, and the
  // two share the layout of name and rectangle. The type is written by the diagram.
  CElementBoundary back;
  Archive in(expected);
  back.Serialize(in);
  EXPECT_EQ(back.GetName(), "Kunde");
  EXPECT_EQ(back.GetRect(), Rect(100, -200, 800, -1800));
  EXPECT_TRUE(back.NeedsLayout());

  // Actor and boundary are renamed; Cancel keeps the name.
  ScriptedDialogs dialogs;
  for (CElementNamed* e : std::vector<CElementNamed*>{&actor, &back}) {
    // Both elements are edited twice, first cancelled and then confirmed, and Edit returns 0 and 1
    // for that. This makes four dialogs, and the connection's Edit adds none to the list checked
    // at the end.
    dialogs.ThenCancel();
    EXPECT_EQ(e->Edit(), 0);
    EXPECT_EQ(e->GetText(), "Kunde");
    dialogs.Then([](DialogRequest& r) {
      auto& request = static_cast<RenameRequest&>(r);
      EXPECT_EQ(request.name, "Kunde");
      request.name = "Lieferant";
      return kIdOk;
    });
    EXPECT_EQ(e->Edit(), 1);
    EXPECT_EQ(e->GetText(), "Lieferant");
  }
  EXPECT_EQ(line.Edit(), 0);
  EXPECT_EQ(dialogs.templates, (std::vector<int>{193, 193, 193, 193}));
}

// An order taken by a customer: in the list the bubble, the actor, then
// the connection; the boundary apart.
struct Orders {
  Orders() {
    auto a = std::make_unique<CElementActor>();
    a->SetName("Kunde");
    a->SetRect(500, -2000, 0, 0);
    actor = static_cast<CElementActor*>(diagram.AddElement(std::move(a)));
    auto c = std::make_unique<CConnectionUseCase>();
    // The ends are set twice, first with one missing. The second call replaces the first, so the
    // actor must still count one connection and not two, which ConnectionsStayAtTheTail checks.
    c->SetEnds(actor, nullptr);
    auto b = std::make_unique<CElementTextBubble>();
    b->SetText("bestellen");
    b->SetRect(5000, -3000, 5000, -3000);
    // Added after the actor but listed before it, since AddElement puts an element that is no
    // connection at the head.
    bubble = static_cast<CElementTextBubble*>(diagram.AddElement(std::move(b)));
    c->SetEnds(actor, bubble);
    line = static_cast<CConnectionUseCase*>(diagram.AddElement(std::move(c)));
    diagram.GetBoundary().SetName("Verkauf");
  }
  CDiagramUseCase diagram;
  CElementActor* actor;
  CElementTextBubble* bubble;
  CConnectionUseCase* line;
};

// Gets the bytes that a diagram's record starts with, before its element count. An empty diagram
// ends with a count of 4 bytes and its boundary, so cutting both off leaves that start, and the
// tests need not know its contents.
Bytes BaseRecord() {
  CDiagramUseCase empty;
  Bytes b = Store(empty);
  b.resize(b.size() - 4 - Store(empty.GetBoundary()).size());
  return b;
}

TEST(DiagramUseCase, ANewDiagramHoldsOnlyItsBoundary) {
  CDiagramUseCase d;
  EXPECT_TRUE(d.GetElements().IsEmpty());
  EXPECT_EQ(d.GetBoundary().GetRect(), Rect(3000, -1000, 8000, -9000));
  EXPECT_EQ(d.HitTest(4000, -2000), &d.GetBoundary());
  EXPECT_EQ(d.HitTest(100, -100), nullptr);
  EXPECT_EQ(d.RemoveElement(&d.GetBoundary()), nullptr);
}

TEST(DiagramUseCase, ConnectionsStayAtTheTail) {
  Orders o;
  EXPECT_EQ(o.diagram.IndexOf(o.bubble), 0);
  EXPECT_EQ(o.diagram.IndexOf(o.actor), 1);
  EXPECT_EQ(o.diagram.IndexOf(o.line), 2);
  auto later = std::make_unique<CElementActor>();
  CElementBase* added = o.diagram.AddElement(std::move(later));
  EXPECT_EQ(o.diagram.IndexOf(added), 0);
  EXPECT_EQ(o.diagram.IndexOf(o.line), 3);
  EXPECT_EQ(o.actor->GetConnectionCount(), 1);
  EXPECT_EQ(o.bubble->GetConnectionCount(), 1);
  EXPECT_EQ(DiagramIntegrity(o.diagram), "");
}

TEST(DiagramUseCase, RecordAndDamagedRecords) {
  Orders o;
  Bytes expected = BaseRecord();
  Int(expected, 3);
  Int(expected, 14);
  Append(expected, Store(*o.bubble));
  Int(expected, 13);
  Append(expected, Store(*o.actor));
  Int(expected, 15);
  // A connection is stored as the list indices of its ends, without a rectangle. Both ends stand
  // earlier in the list, so they exist when the connection is read.
  Int(expected, 1);  // the actor
  Int(expected, 0);  // the bubble
  Append(expected, Store(o.diagram.GetBoundary()));
  const Bytes bytes = Store(o.diagram);
  EXPECT_EQ(Hex(bytes), Hex(expected));

  CDiagramUseCase back;
  Archive in(bytes);
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(DiagramIntegrity(back), "");
  EXPECT_EQ(Hex(Store(back)), Hex(bytes));
  EXPECT_EQ(back.GetBoundary().GetName(), "Verkauf");

  const std::size_t count = BaseRecord().size();
  // Skips the count, then type number and record of bubble and actor, then the connection's type
  // number: ends is the offset of its first end index, and ends + 4 that of its second.
  const std::size_t ends = count + 4 + 4 + Store(*o.bubble).size() + 4 + Store(*o.actor).size() + 4;
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // With the connection at index 2, an end may be 0 or 1; 2 is the connection itself, 3 has not
  // been read and -1 is none. The last case fails after the three elements were read, and still
  // the list has to be empty.
  const std::vector<Case> cases = {
      {"a state in a business-process diagram", Patched(bytes, count + 4, 4)},
      {"more elements than bytes", Patched(bytes, count, 1000000)},
      {"an end on the connection itself", Patched(bytes, ends, 2)},
      {"an end not read yet", Patched(bytes, ends + 4, 3)},
      {"no end", Patched(bytes, ends, -1)},
      {"cut short in the boundary", Bytes(bytes.begin(), bytes.end() - 5)},
  };
  for (const Case& c : cases) {
    CDiagramUseCase d;
    Archive damaged(c.bytes);
    EXPECT_THROW(d.Serialize(damaged), ArchiveException) << c.what;
    EXPECT_TRUE(d.GetElements().IsEmpty()) << c.what;
  }
}

TEST(DiagramUseCase, CopyAndRemoval) {
  Orders o;
  // Differs from the 8000 of a new diagram, so that a copy which kept its own boundary would show.
  o.diagram.GetBoundary().SetRect(3000, -1000, 9000, -9000);
  CDiagramUseCase copy;
  copy.CopyFrom(o.diagram);
  EXPECT_EQ(DiagramIntegrity(copy), "");
  EXPECT_EQ(Hex(Store(copy)), Hex(Store(o.diagram)));
  auto* line = static_cast<CConnectionUseCase*>(copy.GetAt(2));
  EXPECT_NE(line, o.line);
  // The copied connection has to point at the copied elements; ends left on the originals would
  // dangle once the source goes.
  EXPECT_EQ(line->GetEnd1(), copy.GetAt(1));
  EXPECT_EQ(line->GetEnd2(), copy.GetAt(0));
  EXPECT_EQ(copy.GetBoundary().GetRect(), Rect(3000, -1000, 9000, -9000));
  const Bytes before = Store(o.diagram);
  // Copying onto itself has to leave the same objects in place, not just equal ones, because
  // o.actor and o.bubble are used again below.
  o.diagram.CopyFrom(o.diagram);
  EXPECT_EQ(Hex(Store(o.diagram)), Hex(before));

  // The caller gets ownership of the actor. Its connection leaves the diagram with it, so of three
  // elements the bubble alone remains, and its connection count falls to 0.
  std::unique_ptr<CElementBase> removed = o.diagram.RemoveElement(o.actor);
  ASSERT_EQ(removed.get(), o.actor);
  EXPECT_EQ(o.diagram.GetElements().GetCount(), 1);
  EXPECT_EQ(o.bubble->GetConnectionCount(), 0);
  EXPECT_EQ(DiagramIntegrity(o.diagram), "");
}

}  // namespace
