// Roles and the sequence diagram: the three kinds of role, lifeline
// placement, heads and their hit test, the role list as an object-list
// record, messages that survive saving and loading in either direction,
// deep copies, the actor's moves, and damaged or hostile records.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/SequenceFixture.h"
#include "model/DiagramClasses.h"
#include "model/Class.h"
#include "model/ElementInfoBox.h"
#include "model/SequenceDialogRequests.h"
#include "platform/core/RecordingDC.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"

namespace {

using namespace seqtest;

// Draws the diagram into a recording device, without a window. The tests here that read a head
// rectangle or hit-test the diagram draw it first, and draw again after a move before they read
// the rectangle anew.
void DrawAll(CDiagramSequence& d, CProjectServices* project = nullptr) {
  TestDrawServices view(project);
  RecordingDC dc;
  d.Draw(dc, view);
}

// ---------------------------------------------------------------- roles

TEST(Role, TheThreeKindsAndHowTheyStart) {
  struct Case {
    const char* what;
    int initial, actor;
    bool isInitial, isCreated, startsActive;
  };
  // The two flags select the kind: the actor flag makes an actor, the object flag an initial
  // object, and with both at zero the role is a created object. Actors and created objects are
  // active from the start, which shows as a nested activation as long as the lifeline itself.
  for (const Case& c : {Case{"actor", 0, 1, false, false, true}, Case{"initial object", 1, 0, true, false, false},
                        Case{"created object", 0, 0, false, true, true}}) {
    CDiagramSequence d;
    CRole role(&d, Point(1000, -1000), 8000, c.initial, c.actor);
    EXPECT_EQ(role.IsInitialObject(), c.isInitial) << c.what;
    EXPECT_EQ(role.IsCreatedObject(), c.isCreated) << c.what;
    ASSERT_EQ(role.GetLifelineCount(), 1) << c.what;
    const CActivation* first = role.GetFirstLifeline();
    EXPECT_EQ(first->GetLength(), 8000);
    EXPECT_EQ(first->GetFirstNested() != nullptr, c.startsActive) << c.what;
    if (c.startsActive) {
      EXPECT_EQ(first->GetFirstNested()->GetLength(), 8000);
    }
    // Only initial objects get further lifelines.
    EXPECT_EQ(role.AddLifeline(), 0);
    // AddLifeline returned 0 for all three kinds, so its result does not tell whether a lifeline
    // was added; the count does.
    EXPECT_EQ(role.GetLifelineCount(), c.isInitial ? 2 : 1) << c.what;
    EXPECT_EQ(role.HasSeveralLifelines(), c.isInitial) << c.what;
  }
}

TEST(Role, HeadTexts) {
  struct Case {
    std::string name, cls, text;
  };
  CDiagramSequence d;
  CRole role(&d, Point(1000, -1000), 8000, 1, 0);
  // The colon belongs to the class name and also stands alone when both names are empty. An object
  // name without a class is shown without it.
  for (const Case& c : {Case{"", "", ":"}, Case{"k", "", "k"}, Case{"", "Kunde", ":Kunde"}, Case{"k", "Kunde", "k:Kunde"}}) {
    role.SetObjectName(c.name);
    role.SetClassName(c.cls);
    EXPECT_EQ(role.GetHeadText(), c.text);
  }
}

TEST(Role, LifelinesStandRightAndLeftOfTheMainOne) {
  CDiagramSequence d;
  CRole role(&d, Point(1000, -1000), 8000, 1, 0);
  for (int i = 0; i < 4; ++i) role.AddLifeline();
  // Further lifelines alternate right and left in steps of 400. Index 3 is the second one on the
  // right, 1000 + 2 * 400 = 1800, and index 4 the second on the left, 1000 - 2 * 400 = 200.
  const std::vector<int> expected{1000, 1400, 600, 1800, 200};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(role.GetLifelineX(i), expected[std::size_t(i)]) << i;
    EXPECT_EQ(role.GetLifeline(i)->GetPosition(), Point(expected[std::size_t(i)], -1000)) << i;
  }
  // The valid indexes are 0 to 4, and one past the end gives null instead of a stray pointer.
  EXPECT_EQ(role.GetLifeline(5), nullptr);
  EXPECT_TRUE(role.RemoveLastLifeline());
  EXPECT_EQ(role.GetLifelineCount(), 4);
}

TEST(Role, ACopyOfAnActorIsAnActor) {
  CDiagramSequence d;
  CRole actor(&d, Point(1000, -1000), 8000, 1, 1);  // an actor that also carries the object flag
  actor.SetObjectName("Kunde");
  EXPECT_FALSE(actor.IsInitialObject());
  CRole copy(&d);
  copy.CopyFrom(actor);
  Archive ar;
  copy.Serialize(ar);
  Archive in(ar.GetBytes());
  // The record starts with the actor flag, followed by the object flag, so two reads are enough to
  // show that the copy turned the pair 1, 1 into 1, 0.
  EXPECT_EQ(in.ReadInt(), 1);  // actor
  EXPECT_EQ(in.ReadInt(), 0);  // no longer an initial object
  EXPECT_EQ(copy.GetObjectName(), "Kunde");
  EXPECT_EQ(copy.GetPosition(), Point(1000, -1000));
  EXPECT_EQ(Lengths(copy.GetFirstLifeline()->GetFirstNested()), std::vector<int>{8000});
}

TEST(Role, TrailingLengthsAndShortening) {
  Scene s;
  // The trailing length is that of a lifeline's last piece, and the role reports the smallest over
  // its lifelines. With 8000 and 5000 the answer is 5000, the most that can be cut from both.
  EXPECT_EQ(s.c->GetMinTrailingLength(), 8000);
  s.c->AddLifeline();
  s.c->GetLifeline(1)->SetLength(5000);
  EXPECT_EQ(s.c->GetMinTrailingLength(), 5000);
  // The same amount comes off each lifeline: 8000 becomes 7000 and 5000 becomes 4000.
  s.c->ShortenLifelines(1000);
  EXPECT_EQ(Lengths(s.c->GetFirstLifeline()), std::vector<int>{7000});
  EXPECT_EQ(Lengths(s.c->GetLifeline(1)), std::vector<int>{4000});
  // The actor's last stretch is nested: it and its box both shorten.
  s.actor->ShortenLifelines(500);
  EXPECT_EQ(s.actor->GetFirstLifeline()->GetLength(), 7500);
  EXPECT_EQ(s.ActorStretch()->GetLength(), 7500);
  // A lifeline that ends in a message leaves nothing to take away.
  CActivation* sender = s.ActorStretch();
  sender->SetLength(7500);
  CRole* b = s.b;
  b->GetFirstLifeline()->SetLength(7500);
  // The call splits b's lifeline into a piece before the box, the box itself and a piece after it.
  // Of the 7500 set above, 1500 remain behind the box, and this remainder is what can still be
  // cut.
  ASSERT_EQ(sender->AddCall(b->GetFirstLifeline(), 0), 1);
  EXPECT_EQ(b->GetMinTrailingLength(), 1500);
  // With a last piece of length zero the lifeline ends at the box, so there is nothing left to
  // shorten even though the box is 6000 long.
  Nth(b->GetFirstLifeline(), 2)->SetLength(0);
  Nth(b->GetFirstLifeline(), 1)->SetLength(6000);
  EXPECT_EQ(b->GetMinTrailingLength(), 0);
  // c could still give up 4000, but the diagram takes the minimum over its roles and b allows
  // nothing.
  EXPECT_EQ(s.diagram.GetMinTrailingLifeline(), 0);
  CDiagramSequence none;
  // Without roles nothing limits the shortening, and the answer is the fixed value 30000 and not
  // zero.
  EXPECT_EQ(none.GetMinTrailingLifeline(), 30000);
}

TEST(Role, TheHeadIsHitAboveTheLifelineOnly) {
  Scene s;
  DrawAll(s.diagram);
  const Rect head = s.b->GetHeadRect();
  // Downward is negative here. The rectangle covers the head and the lifeline together, so it ends
  // at -1000 - 8000 = -9000.
  EXPECT_EQ(head.bottom, -9000);
  EXPECT_GT(head.top, -1000);
  CDiagramSequence& d = s.diagram;
  EXPECT_EQ(d.HitTestRoles(Point(2500, -900)), s.b);
  EXPECT_EQ(d.HitTestRoles(Point(2500, -1000)), s.b);  // the edge counts
  // This point still lies inside the head rectangle, which reaches down to -9000. The role is hit
  // only down to where its lifeline starts; below that the activations answer.
  EXPECT_EQ(d.HitTestRoles(Point(2500, -1001)), nullptr);
  EXPECT_EQ(d.HitTestRoles(Point(1000, -400)), s.actor);
  // The actor's rectangle is 300 wide to either side of its x of 1000.
  EXPECT_EQ(s.actor->GetHeadRect(), Rect(700, -250, 1300, -9000));
  EXPECT_EQ(d.HitTestActivations(Point(2500, -5000), 0), s.b->GetFirstLifeline());
}

TEST(Role, ACreatedObjectsHeadIsLoweredToItsMessage) {
  CDiagramSequence d;
  CRole* initial = d.AddRole(std::make_unique<CRole>(&d, Point(1000, -1000), 8000, 1, 0));
  CRole* created = d.AddRole(std::make_unique<CRole>(&d, Point(4000, -1000), 8000, 0, 0));
  // Both roles carry the same text so that their heads have the same size and differ in height
  // alone.
  initial->SetObjectName("k");
  created->SetObjectName("k");
  DrawAll(d);
  const Rect a = initial->GetHeadRect(), b = created->GetHeadRect();
  // The initial object's head rises 200 plus the text height above the start of its lifeline. A
  // top of -500, for instance, would mean a text height of 300.
  const int h = a.top - 200 - -1000;  // the text height
  EXPECT_GT(h, 0);
  // The created object's rectangle is shifted down as a whole by half the text height plus 100,
  // bottom edge included. For a text height of 300 that is 250.
  EXPECT_EQ(b.top, a.top - (h / 2 + 100));
  EXPECT_EQ(b.bottom, a.bottom - (h / 2 + 100));
  EXPECT_EQ(b.right - b.left, a.right - a.left);
}

TEST(Role, EditTakesNamesFromTheDialogAndOffersTheParentsClasses) {
  CDiagramClasses classes;
  auto* kunde = new CClass;
  kunde->SetName("Kunde");
  classes.GetClasses().push_back(kunde);
  Scene s;
  s.diagram.SetParent(&classes);
  ScriptedDialogs dialogs;
  // The handler plays the user: it finds the role's present names already in the request,
  // overwrites them and confirms. Edit takes the new names over because of the OK result.
  dialogs.Then([&](DialogRequest& r) {
    auto& request = static_cast<EditRoleRequest&>(r);
    EXPECT_EQ(request.objectName, "b");
    EXPECT_EQ(request.className, "B");
    EXPECT_EQ(request.classes, &classes);
    request.objectName = "k";
    request.className = "Kunde";
    return kIdOk;
  });
  EXPECT_EQ(s.b->Edit(), 1);
  EXPECT_EQ(s.b->GetHeadText(), "k:Kunde");
  dialogs.ThenCancel();
  // A cancelled dialog returns 0 and leaves the names from the previous edit in place.
  EXPECT_EQ(s.b->Edit(), 0);
  EXPECT_EQ(s.b->GetHeadText(), "k:Kunde");

  // The activation dialog offers the receiver's class.
  s.CallB();
  // The request is built from the sender, the actor's second piece. Its receiver b was given the
  // class name Kunde above, which is how the class of the parent diagram is found.
  EditActivationRequest request(*Nth(s.ActorStretch(), 1));
  EXPECT_EQ(request.receivingClass, kunde);
  // Without a parent diagram there are no classes to offer, so the request carries null.
  s.diagram.SetParent(nullptr);
  EXPECT_EQ(EditRoleRequest(*s.b).classes, nullptr);
}

TEST(Role, IncomingMessagesAreRemovedBeforeTheRoleGoes) {
  Scene s;
  CActivation* box = s.CallB();
  // c also receives, from b's box.
  ASSERT_EQ(box->GetFirstNested()->AddCall(s.c->GetFirstLifeline(), 0), 1);
  s.b->AddLifeline();
  // The first message split the actor's stretch in three. Index 2 is the piece after the sender,
  // which is still free to start a message of its own.
  ASSERT_EQ(Nth(s.ActorStretch(), 2)->AddCall(s.b->GetLifeline(1), 0), 1);
  EXPECT_EQ(DiagramIntegrity(s.diagram), "");
  ASSERT_TRUE(s.b->RemoveIncomingMessages());
  // Removing the messages also removes b's lifelines, but b stays in the role list as an empty
  // role until RemoveEmptyRoles below takes it out.
  EXPECT_EQ(s.b->GetLifelineCount(), 0);
  // Everything b took part in is gone: the actor and c are whole again.
  EXPECT_EQ(Lengths(s.ActorStretch()), std::vector<int>{8000});
  EXPECT_EQ(Lengths(s.c->GetFirstLifeline()), std::vector<int>{8000});
  s.diagram.RemoveEmptyRoles();
  EXPECT_EQ(s.diagram.GetRoleCount(), 2);
  EXPECT_EQ(DiagramIntegrity(s.diagram), "");
}

TEST(Role, ACreatedObjectWhoseCreationCannotBeUndoneStays) {
  // The created object's first activation lacks the stretch its creation
  // gave it, so its creating message cannot be taken back.
  Act first = Piece(4800);
  // The reference names the sender by role 0, lifeline 0 and a path: V steps into the nested
  // activation, H on to the next one of that level. This is the actor's second nested piece.
  first.caller = Ref{0, 0, "VH"};
  const Bytes bytes =
      DiagramRecord({ActorCalling(Ref{1, 0, ""}), RoleRecord{0, 0, {2500, -2600}, {{first, Piece(1600)}}}});
  auto d = Load(bytes);
  ASSERT_EQ(d->GetRoleCount(), 2);
  CRole* created = d->GetRole(1);
  ASSERT_TRUE(created->IsCreatedObject());
  CActivation* sender = Nth(d->GetActor()->GetFirstLifeline()->GetFirstNested(), 1);
  ASSERT_EQ(sender->GetCallee(), created->GetFirstLifeline());
  // The refusal must change nothing: the message is still linked afterwards and the diagram still
  // consistent.
  EXPECT_FALSE(created->RemoveIncomingMessages());
  EXPECT_EQ(sender->GetCallee(), created->GetFirstLifeline());
  EXPECT_EQ(DiagramIntegrity(*d), "");
}

// ---------------------------------------------------------------- the diagram

TEST(DiagramSequence, NewRolesStandFifteenHundredApartAtTheActorsHeight) {
  CDiagramSequence d;
  EXPECT_EQ(d.GetNewRolePosition(), Point(1000, -1000));
  d.AddRole(std::make_unique<CRole>(&d, Point(3000, -2000), 8000, 1, 0));
  // The first role is an object: no actor.
  EXPECT_EQ(d.GetActor(), nullptr);
  // The object at x 3000 has no influence, because without an actor the fixed starting position is
  // given.
  EXPECT_EQ(d.GetNewRolePosition(), Point(1000, -1000));

  CDiagramSequence e;
  CRole* actor = e.AddRole(std::make_unique<CRole>(&e, Point(1000, -1200), 8000, 0, 1));
  EXPECT_EQ(e.GetActor(), actor);
  EXPECT_EQ(e.GetNewRolePosition(), Point(2500, -1200));
  e.AddRole(std::make_unique<CRole>(&e, Point(4000, -3000), 8000, 1, 0));
  // The x continues from the role just added, 4000 + 1500 = 5500, while the height is still the
  // actor's -1200 and not that role's -3000.
  EXPECT_EQ(e.GetNewRolePosition(), Point(5500, -1200));
  // A null role is refused and leaves the count at two.
  EXPECT_EQ(e.AddRole(nullptr), nullptr);
  EXPECT_EQ(e.GetRoleCount(), 2);
}

TEST(DiagramSequence, MovingTheActorCarriesTheDiagram) {
  Scene s;
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(6000, -2000, 7000, -3000);
  CElementInfoBox* box = s.diagram.AddNote(std::move(note));
  DrawAll(s.diagram);
  CDiagramSequence& d = s.diagram;

  // Another role moves sideways only.
  d.MoveRole(s.b, Rect(2800, -100, 3400, -9999));
  // For a role other than the actor the new x is the centre of the given rectangle, (2800 + 3400)
  // / 2 = 3100. Its top and bottom are ignored, so the role keeps its height and length.
  EXPECT_EQ(s.b->GetPosition(), Point(3100, -1000));

  // The actor's head, tracked 500 right and 300 down, 1000 shorter.
  Rect head = s.actor->GetHeadRect();
  head.OffsetRect(500, -300);
  // Raising the bottom edge shortens the lifelines, since y grows more negative downward. The
  // bottom goes from -9000 by way of -9300 to -8300, which is 7000 below the new start at -1300.
  head.bottom += 1000;
  d.MoveRole(s.actor, head);
  // The actor's shift of 500 and -300 applies to the other roles as well, so b goes from 3100 to
  // 3600 and c from 4000 to 4500. The note below moves by the same amount.
  EXPECT_EQ(s.actor->GetPosition(), Point(1500, -1300));
  EXPECT_EQ(s.b->GetPosition(), Point(3600, -1300));
  EXPECT_EQ(s.c->GetPosition(), Point(4500, -1300));
  EXPECT_EQ(box->GetRect().left, 6500);
  EXPECT_EQ(box->GetRect().top, -2300);
  for (const auto& role : d.GetRoles()) EXPECT_EQ(role->GetLifelineLength(), 7000);

  // "Anordnen": the head's centre at x 1000 and its top at -250.
  DrawAll(d);
  head = s.actor->GetHeadRect();
  // The head's centre is now at 1500 and its top at -550, so the shift is -500 and +300. It is a
  // pure offset, which is why the lifelines keep their length of 7000.
  const int dx = 1000 - (head.left + head.right) / 2, dy = -250 - head.top;
  head.OffsetRect(dx, dy);
  d.MoveRole(s.actor, head);
  EXPECT_EQ(s.actor->GetPosition(), Point(1000, -1000));
  for (const auto& role : d.GetRoles()) EXPECT_EQ(role->GetLifelineLength(), 7000);
  EXPECT_EQ(DiagramIntegrity(d), "");
}

TEST(DiagramSequence, ReturnMessagesNeverShowInAnAnalysisDiagram) {
  for (int analysis : {0, 1}) {
    CDiagramSequence d;
    d.SetAnalysis(analysis);
    d.SetShowReturns(1);
    EXPECT_EQ(d.IsShowReturns(), analysis ? 0 : 1);
    CDiagramSequence copy;
    copy.CopyFrom(d);
    Archive ar;
    copy.Serialize(ar);
    auto back = Load(ar.GetBytes());
    // Turning analysis off uncovers the flag that was stored. For an analysis diagram it must be
    // 0, not a 1 that was merely hidden while the diagram counted as analysis.
    back->SetAnalysis(0);
    EXPECT_EQ(back->IsShowReturns(), analysis ? 0 : 1) << "stored flag";
  }
}

TEST(DiagramSequence, ActivationPaths) {
  Scene s;
  CActivation* box = s.CallB();
  CActivation* inner = box->GetFirstNested();
  // A self call keeps the sender as the middle one of three pieces and nests the receiver inside
  // it. That is why the pointer taken before the call stays usable and the callee's path below is
  // the sender's HVH followed by V.
  ASSERT_EQ(inner->AddCall(inner, 0), 1);  // inner is now the second of three
  CActivation* third = Nth(box->GetFirstNested(), 2);
  CDiagramSequence& d = s.diagram;
  struct Case {
    const CActivation* activation;
    int role, root;
    std::string path;
  };
  // A path starts at the first piece of a lifeline, whose own path is empty. H goes to the next
  // piece of the same level and V to the first nested one, so HVHH means the box, its nested level
  // and there the third piece.
  for (const Case& c : {Case{s.b->GetFirstLifeline(), 1, 0, ""}, Case{box, 1, 0, "H"}, Case{third, 1, 0, "HVHH"},
                        Case{inner->GetCallee(), 1, 0, "HVHV"}, Case{s.ActorStretch(), 0, 0, "V"}}) {
    const CDiagramSequence::ActivationPath p = d.BuildActivationPath(c.activation);
    EXPECT_EQ(p.role, c.role) << c.path;
    EXPECT_EQ(p.root, c.root) << c.path;
    EXPECT_EQ(p.path, c.path);
    EXPECT_EQ(d.ResolveActivationPath(p.role, p.root, p.path), c.activation) << c.path;
  }
  // X is no step, and a path holding one resolves to nothing instead of stopping at the H before
  // it.
  EXPECT_EQ(d.ResolveActivationPath(1, 0, "HX"), nullptr);
  // b's lifeline has three pieces, so two steps H reach the last one and four run off the end.
  EXPECT_EQ(d.ResolveActivationPath(1, 0, "HHHH"), nullptr);
  // Roles count from 0 to 2, so 3 is out of range, as is lifeline 1 of b in the next check.
  EXPECT_EQ(d.ResolveActivationPath(3, 0, ""), nullptr);
  EXPECT_EQ(d.ResolveActivationPath(1, 1, ""), nullptr);
  // An activation outside any diagram's roles has no role index.
  CRole loose(nullptr, Point(0, 0), 100, 1, 0);
  EXPECT_EQ(d.BuildActivationPath(loose.GetFirstLifeline()).role, -1);
}

TEST(DiagramSequence, TheRoleListIsAnObjectListWithOneClassRecordPerFile) {
  Scene s;
  // The role list at the end of a diagram's record: the class record
  // before the archive's first role, the class's index (1) before the others.
  auto tail = [&](bool firstInFile) {
    // Builds the expected bytes by hand, with each word stored low byte first. The role's own data
    // comes from a separate archive, which works because it does not depend on the role's place in
    // the file.
    Bytes t;
    auto word = [&](std::uint16_t w) {
      t.push_back(std::uint8_t(w & 0xFF));
      t.push_back(std::uint8_t(w >> 8));
    };
    word(3);
    for (CRole* r : {s.actor, s.b, s.c}) {
      if (r == s.actor && firstInFile) {
        // A class met for the first time is announced by 0xFFFF, its schema 0, the length of its
        // name and the name itself.
        word(0xFFFF);
        word(0);
        word(5);
        for (char ch : std::string("CRole")) t.push_back(std::uint8_t(ch));
      } else {
        // Later roles refer back to that class: the high bit marks a class reference and the low
        // bits are its index, 1.
        word(0x8001);
      }
      Archive ar;
      r->Serialize(ar);
      t.insert(t.end(), ar.GetBytes().begin(), ar.GetBytes().end());
    }
    return t;
  };
  auto endsWith = [](const Bytes& bytes, const Bytes& end) {
    return bytes.size() >= end.size() && Hex(Bytes(bytes.end() - std::ptrdiff_t(end.size()), bytes.end())) == Hex(end);
  };
  EXPECT_TRUE(endsWith(Store(s.diagram), tail(true)));

  // A second diagram in the same file refers to the class by its index.
  CDiagramSequence second;
  second.CopyFrom(s.diagram);
  Archive ar;
  s.diagram.Serialize(ar);
  second.Serialize(ar);
  EXPECT_TRUE(endsWith(ar.GetBytes(), tail(false)));
  Archive in(ar.GetBytes());
  CDiagramSequence a, b;
  a.Serialize(in);
  b.Serialize(in);
  // Both diagrams together must use up the archive exactly. A byte too many or too few in the
  // first would shift the whole second one.
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(b.GetRoleCount(), 3);
  EXPECT_EQ(b.GetRole(1)->GetHeadText(), "b:B");
  EXPECT_EQ(b.GetActor(), b.GetRole(0));
}

TEST(DiagramSequence, MessagesSurviveSavingInEitherDirection) {
  Scene s;
  CActivation* box = s.CallB();                                        // to a later role
  ASSERT_EQ(Nth(s.ActorStretch(), 2)->AddCall(s.c->GetFirstLifeline(), 0), 1);
  CActivation* cBox = s.c->GetFirstLifeline()->GetNext();
  // This message runs against the order of the roles in the file. When the roles are read one
  // after another, one end of a message is still unread, whichever way it points, and both ways
  // must be linked in the end.
  ASSERT_EQ(cBox->GetFirstNested()->AddCall(Nth(s.b->GetFirstLifeline(), 2), 0), 1);  // to an earlier one
  ASSERT_EQ(box->GetFirstNested()->AddCall(box->GetFirstNested(), 0), 1);            // a self call
  Nth(s.ActorStretch(), 1)->SetMessage("bestellen");
  s.diagram.SetShowReturns(0);
  EXPECT_EQ(DiagramIntegrity(s.diagram), "");
  const Bytes bytes = Store(s.diagram);

  auto back = Load(bytes);
  EXPECT_EQ(DiagramIntegrity(*back), "");
  // Storing the loaded diagram again must give identical bytes, which covers fields that the
  // single checks below do not look at.
  EXPECT_EQ(Hex(Store(*back)), Hex(bytes));
  EXPECT_EQ(back->IsShowReturns(), 0);
  CActivation* sender = Nth(back->GetActor()->GetFirstLifeline()->GetFirstNested(), 1);
  EXPECT_EQ(sender->GetMessage(), "bestellen");
  EXPECT_EQ(sender->GetCallee(), back->GetRole(1)->GetFirstLifeline()->GetNext());
  CActivation* fromC = Nth(back->GetRole(2)->GetFirstLifeline()->GetNext()->GetFirstNested(), 1);
  ASSERT_NE(fromC->GetCallee(), nullptr);
  EXPECT_EQ(fromC->GetCallee()->GetOwner(), back->GetRole(1));

  // A copy is linked the same way and stores the same bytes.
  auto copy = back->CreateCopy();
  EXPECT_EQ(DiagramIntegrity(*copy), "");
  EXPECT_EQ(Hex(Store(static_cast<CDiagramSequence&>(*copy))), Hex(bytes));
  // Contents are copied between sequence diagrams; a source of another kind is refused with false.
  EXPECT_FALSE(copy->CopyContentsFrom(CDiagramClasses()));
}

TEST(DiagramSequence, ACopyCarriesTheElementsNotTheDescription) {
  Scene s;
  s.diagram.SetName("Bestellung");
  s.diagram.SetDescription("wie bestellt wird");
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(6000, -2000, 7000, -3000);
  s.diagram.AddNote(std::move(note));
  CDiagramSequence copy;
  copy.SetName("Arbeitskopie");
  copy.CopyFrom(s.diagram);
  // The target keeps its own name, and the source's description does not come along.
  EXPECT_EQ(copy.GetName(), "Arbeitskopie");
  EXPECT_EQ(copy.GetDescription(), "");
  EXPECT_EQ(copy.GetRoleCount(), 3);
  EXPECT_EQ(copy.GetNotes().size(), 1u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(copy.GetRole(i), s.diagram.GetRole(i));
    // A copied role must name the copy as its owner, or it would keep pointing into the source
    // diagram.
    EXPECT_EQ(copy.GetRole(i)->GetOwner(), &copy);
  }
  // Copying a diagram onto itself must not empty it before reading from it, so the three roles are
  // expected to survive.
  copy.CopyFrom(copy);
  EXPECT_EQ(copy.GetRoleCount(), 3);
  EXPECT_EQ(DiagramIntegrity(copy), "");
}

TEST(DiagramSequence, DamagedRecordsAreRefused) {
  const Ref toB{1, 0, ""};
  // This reference names the first piece of b's lifeline, although the receiver is the second. The
  // link follows the caller reference kept in b's record, as the check of the good record after
  // the loop shows.
  Act received = Piece(4800);
  received.caller = Ref{0, 0, "VH"};
  const RoleRecord b{0, 1, {2500, -1000}, {{Piece(1600), received, Piece(1600)}}};
  // Wraps one activation into another the given number of times, so that the nesting grows while
  // each level holds a single piece.
  auto deep = [](int depth) {
    Act a = Piece(100);
    for (int i = 0; i < depth; ++i) {
      Act outer = Piece(100);
      outer.nested.push_back(a);
      a = outer;
    }
    return RoleRecord{0, 1, {1000, -1000}, {{a}}};
  };
  Act selfCallee = Piece(500);
  selfCallee.tag = 2;
  // A nested receiver, and a second message into the actor's sender.
  Act intoNested = Piece(100);
  intoNested.callee = Ref{0, 0, "V"};
  // This piece names the same sender as b's received piece, so a third role holding it claims a
  // message that already has a receiver.
  Act again = received;
  struct Case {
    const char* what;
    Bytes bytes;
    ArchiveException::Cause cause;
  };
  Bytes good = DiagramRecord({ActorCalling(toB), b});
  const std::vector<Case> cases = {
      {"a second reference to a role read before", DiagramRecord({ActorCalling(toB), b}, {0xFFFF, 0x0002}),
       ArchiveException::Cause::BadFormat},
      {"a class of another name", [&] {
         Bytes x = good;
         for (std::size_t i = 0; i + 5 <= x.size(); ++i)
           if (std::string(x.begin() + std::ptrdiff_t(i), x.begin() + std::ptrdiff_t(i + 5)) == "CRole") {
             // Changing one letter keeps the name's length, so the rest of the record stays
             // aligned and the name is the sole fault.
             x[i + 4] = 'f';
             break;
           }
         return x;
       }(),
       ArchiveException::Cause::BadClass},
      {"a self call at the top of a lifeline", DiagramRecord({RoleRecord{0, 1, {1000, -1000}, {{selfCallee}}}}),
       ArchiveException::Cause::BadFormat},
      {"a message into a nested activation",
       DiagramRecord({ActorCalling(toB), RoleRecord{0, 1, {2500, -1000}, {{Piece(100, {intoNested})}}}}),
       ArchiveException::Cause::BadFormat},
      {"two messages from one activation",
       DiagramRecord({ActorCalling(toB), b, RoleRecord{0, 1, {4000, -1000}, {{Piece(1600), again, Piece(1600)}}}}),
       ArchiveException::Cause::BadFormat},
      {"activations nested too deeply", DiagramRecord({deep(300)}), ArchiveException::Cause::BadFormat},
      {"cut short", Bytes(good.begin(), good.end() - 5), ArchiveException::Cause::EndOfFile},
  };
  for (const Case& c : cases) {
    CDiagramSequence d;
    Archive in(c.bytes);
    try {
      d.Serialize(in);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ArchiveException& e) {
      EXPECT_EQ(e.GetCause(), c.cause) << c.what;
    }
    // A failed load must leave no roles behind, even where some were read before the fault was
    // found.
    EXPECT_EQ(d.GetRoleCount(), 0) << c.what;
  }
  // The good record itself loads, with the message made from b's side.
  auto d = Load(good);
  EXPECT_EQ(DiagramIntegrity(*d), "");
  EXPECT_EQ(Nth(d->GetActor()->GetFirstLifeline()->GetFirstNested(), 1)->GetCallee(),
            d->GetRole(1)->GetFirstLifeline()->GetNext());
  // A wrong schema.
  Bytes schema = good;
  for (std::size_t i = 0; i + 5 <= schema.size(); ++i)
    if (std::string(schema.begin() + std::ptrdiff_t(i), schema.begin() + std::ptrdiff_t(i + 5)) == "CRole") {
      // The schema word stands in front of the two-byte name length, hence four bytes before the
      // name. Setting its low byte turns schema 0 into 1.
      schema[i - 4] = 1;
      break;
    }
  CDiagramSequence e;
  Archive in(schema);
  try {
    e.Serialize(in);
    ADD_FAILURE() << "a wrong schema was accepted";
  } catch (const ArchiveException& ex) {
    EXPECT_EQ(ex.GetCause(), ArchiveException::Cause::BadSchema);
  }
}

TEST(DiagramSequence, ALongLifelineIsReadCopiedAndDeletedWithoutDeepRecursion) {
  // The pieces are neighbours on one level, not nested. Code that called itself once for each next
  // piece would go 100000 calls deep here.
  constexpr int kPieces = 100000;
  std::vector<Act> level(kPieces, Piece(10));
  const Bytes bytes = DiagramRecord({RoleRecord{0, 1, {1000, -1000}, {level}}});
  auto d = Load(bytes);
  ASSERT_EQ(d->GetRoleCount(), 1);
  EXPECT_EQ(d->GetRole(0)->GetLifelineLength(), 10 * kPieces);
  auto copy = d->CreateCopy();
  // The byte vectors are compared inside EXPECT_TRUE so that a mismatch does not print their
  // contents.
  EXPECT_TRUE(Store(static_cast<CDiagramSequence&>(*copy)) == bytes);
  EXPECT_TRUE(Store(*d) == bytes);
  DrawAll(*d);
  // The last piece starts at -1000 - 999990 = -1000990 and is 10 long, so 5 further down is its
  // middle.
  EXPECT_EQ(d->HitTestActivations(Point(1000, -1000 - 10 * (kPieces - 1) - 5), 0),
            Nth(d->GetRole(0)->GetFirstLifeline(), kPieces - 1));
}

}  // namespace
