// Activations: messages between lifelines, self calls, branches and
// created objects with the pieces they cut, removal that joins the pieces
// again, the resize limits, positions, hit tests and copies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/SequenceFixture.h"
#include "model/SequenceDialogRequests.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"

namespace {

using namespace seqtest;

// Both lifelines run from -1000 to -9000, so the common stretch is 8000 and a fifth of it is 1600.
// y falls downwards: the message starts at -1000 - 1600 = -2600 and ends 4800 lower, at -7400.
// Both sides must be cut alike.
TEST(Activation, AMessageCutsBothLifelinesAroundTheCommonStretch) {
  Scene s;
  CActivation* target = s.CallB();
  ASSERT_NE(target, nullptr);
  // Nth counts from 0, so this is the middle piece. ActorStretch() names the first piece after the
  // cut and not the sender, which is why the sender is looked up only after CallB.
  CActivation* sender = Nth(s.ActorStretch(), 1);
  // A fifth of the common stretch before and after, on both sides.
  EXPECT_EQ(Lengths(s.ActorStretch()), (std::vector<int>{1600, 4800, 1600}));
  EXPECT_EQ(Lengths(s.b->GetFirstLifeline()), (std::vector<int>{1600, 4800, 1600}));
  EXPECT_EQ(Lengths(target->GetFirstNested()), std::vector<int>{4800});
  EXPECT_EQ(sender->GetCallee(), target);
  EXPECT_EQ(target->GetCaller(), sender);
  EXPECT_EQ(s.b->GetFirstLifeline()->GetNext(), target);
  EXPECT_EQ(target->GetPosition(), Point(2500, -2600));
  EXPECT_EQ(sender->GetPosition(), Point(1000, -2600));
  EXPECT_EQ(sender->GetBoundingRect(), Rect(1000, -2600, 2500, -7400));
  EXPECT_EQ(DiagramIntegrity(s.diagram), "");
  // The receiver takes no second message; its nested stretch may send one.
  EXPECT_FALSE(target->CanAcceptCallFrom(*Nth(s.ActorStretch(), 2)));
  EXPECT_TRUE(target->GetFirstNested()->CanStartCall());
  EXPECT_FALSE(target->CanStartCall());
  EXPECT_TRUE(sender->CanBranch());
  EXPECT_FALSE(target->GetFirstNested()->CanBranch());
}

// AddCall reports a refusal with 0 and must leave the sender in one piece. The actor's lifeline
// ends at -9000: one that starts a unit lower shares nothing with it, one that starts at -9000
// shares a single point, and that is enough.
TEST(Activation, MessagesNeedOverlappingStretchesAndFreeEnds) {
  Scene s;
  CActivation* stretch = s.ActorStretch();
  // b's lifeline lies below the actor's.
  s.b->SetPosition(Point(2500, -9001));
  EXPECT_EQ(stretch->AddCall(s.b->GetFirstLifeline(), 0), 0);
  EXPECT_EQ(Lengths(stretch), std::vector<int>{8000});
  s.b->SetPosition(Point(2500, -9000));  // touching counts
  EXPECT_EQ(stretch->AddCall(s.b->GetFirstLifeline(), 0), 1);

  struct Case {
    const char* what;
    bool accepted;
  };
  Scene t;
  CActivation* box = t.CallB();
  // The free piece below the message is the sender in each refused call, so that only the
  // receiving end can be the reason for the refusal.
  CActivation* actorPiece = Nth(t.ActorStretch(), 2);
  t.c->GetFirstLifeline()->SetDestroyed(1);
  for (const Case& c : {Case{"a stretch of its own role", actorPiece->CanAcceptCallFrom(*t.ActorStretch())},
                        Case{"a destroyed lifeline", t.c->GetFirstLifeline()->CanAcceptCallFrom(*actorPiece)},
                        Case{"a box", box->CanAcceptCallFrom(*actorPiece)},
                        Case{"a nested stretch", box->GetFirstNested()->CanAcceptCallFrom(*actorPiece)}})
    EXPECT_FALSE(c.accepted) << c.what;
  EXPECT_TRUE(Nth(t.b->GetFirstLifeline(), 2)->CanAcceptCallFrom(*actorPiece));
}

// A self call takes 700 and shares the rest between the pieces around it: 1700 leaves 1000, which
// gives 500, 700 and 500; 700 leaves pieces of length 0 on both sides; 699 is refused.
TEST(Activation, ASelfCallNeedsSevenHundred) {
  for (int length : {699, 700, 1700}) {
    CDiagramSequence d;
    CRole* actor = d.AddRole(std::make_unique<CRole>(&d, Point(1000, -1000), length, 0, 1));
    CActivation* stretch = actor->GetFirstLifeline()->GetFirstNested();
    // Acceptance says nothing about the length: it is true for 699 as well, and only AddCall then
    // returns 0. Callers have to look at that result too.
    ASSERT_TRUE(stretch->CanAcceptCallFrom(*stretch));
    const int added = stretch->AddCall(stretch, 0);
    if (length < 700) {
      EXPECT_EQ(added, 0);
      EXPECT_EQ(Lengths(stretch), std::vector<int>{length});
      continue;
    }
    ASSERT_EQ(added, 1) << length;
    // The old pointer stretch goes on naming the calling piece. The lifeline now begins with a new
    // piece in front of it, even where that one has length 0.
    CActivation* first = actor->GetFirstLifeline()->GetFirstNested();
    EXPECT_EQ(Lengths(first), (std::vector<int>{(length - 700) / 2, 700, (length - 700) - (length - 700) / 2}));
    CActivation* callee = stretch->GetCallee();
    ASSERT_NE(callee, nullptr);
    EXPECT_EQ(callee, stretch->GetFirstNested());
    EXPECT_TRUE(stretch->IsSelfCaller());
    EXPECT_TRUE(callee->IsSelfCallee());
    // The callee lies nested in its caller, 100 below the top and 500 long, which leaves 100 of
    // the 700 at the bottom.
    EXPECT_EQ(callee->GetLength(), 500);
    EXPECT_EQ(Lengths(callee->GetFirstNested()), std::vector<int>{500});
    const Point at = stretch->GetPosition();
    EXPECT_EQ(callee->GetPosition(), Point(at.x + 75, at.y - 100));
    EXPECT_EQ(stretch->GetBoundingRect(), Rect(at.x, at.y, at.x + 600, at.y - 700));
    // The loop takes no second self call, its inner stretch may make one.
    EXPECT_FALSE(stretch->CanAcceptCallFrom(*stretch));
    EXPECT_FALSE(stretch->CanBranch());
    EXPECT_TRUE(callee->GetFirstNested()->CanStartCall());
    EXPECT_EQ(DiagramIntegrity(d), "");
  }
}

// The sender ends at -7400, so c at -7100 shares 300 with it, while c at -7101 shares only 299 and
// is refused.
TEST(Activation, ABranchNeedsACommonStretchOfThreeHundred) {
  for (int top : {-7100, -7101}) {
    Scene s;
    s.CallB();
    CActivation* sender = Nth(s.ActorStretch(), 1);  // -2600 .. -7400
    s.c->SetPosition(Point(4000, top));
    CActivation* target = s.c->GetFirstLifeline();
    const int added = sender->AddCall(target, 1);
    if (top == -7101) {
      EXPECT_EQ(added, 0);
      EXPECT_EQ(Lengths(s.c->GetFirstLifeline()), std::vector<int>{8000});
      EXPECT_EQ(sender->GetFirstNested(), nullptr);
      continue;
    }
    ASSERT_EQ(added, 1);
    // The sender stays whole; a wrapper as long sends the branch.
    EXPECT_EQ(Lengths(s.ActorStretch()), (std::vector<int>{1600, 4800, 1600}));
    // The sender's own callee stays b's box. The branch gets a sender of its own, a wrapper nested
    // in the first, so that two messages can start from one stretch without cutting it again.
    CActivation* wrapper = sender->GetFirstNested();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetLength(), 4800);
    EXPECT_TRUE(wrapper->IsInBranch());
    EXPECT_EQ(wrapper->GetCallee(), target);
    // With just 300 in common there are no margins of a fifth: the message starts at c's top,
    // takes all 300 and leaves 8000 - 300 = 7700 below.
    EXPECT_EQ(Lengths(s.c->GetFirstLifeline()), (std::vector<int>{0, 300, 7700}));
    EXPECT_EQ(sender->GetCallee(), s.b->GetFirstLifeline()->GetNext());
    EXPECT_EQ(DiagramIntegrity(s.diagram), "");
  }
}

// ConnectNewObject cuts the source like a message. A fifth of 4800 is 960, so the new role starts
// at -2600 - 960 = -3560. Its first piece is as long as the message, 4800 - 2 * 960 = 2880, and a
// second one of 2560 extends it to -9000.
TEST(Activation, ACreatedObjectEndsWhereItsCreatorsLifelineEnds) {
  Scene s;
  CActivation* box = s.CallB();
  CActivation* source = box->GetFirstNested();  // 4800 at (2500, -2600)
  std::unique_ptr<CRole> created = source->ConnectNewObject(0);
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->IsCreatedObject());
  EXPECT_EQ(created->GetPosition(), Point(4000, -3560));
  EXPECT_EQ(Lengths(box->GetFirstNested()), (std::vector<int>{960, 2880, 960}));
  CActivation* first = created->GetFirstLifeline();
  EXPECT_EQ(Lengths(first), (std::vector<int>{2880, 2560}));
  EXPECT_EQ(-3560 - created->GetLifelineLength(), -9000);
  EXPECT_EQ(first->GetCaller(), source);
  EXPECT_EQ(source->GetCallee(), first);
  // The activations are linked already, but the role still belongs to the caller. The diagram is
  // complete only when AddRole has taken it over, so the integrity check has to come afterwards.
  s.diagram.AddRole(std::move(created));
  EXPECT_EQ(DiagramIntegrity(s.diagram), "");

  // Too short a stretch creates nothing.
  CDiagramSequence d;
  CRole* actor = d.AddRole(std::make_unique<CRole>(&d, Point(1000, -1000), 500, 0, 1));
  EXPECT_EQ(actor->GetFirstLifeline()->GetFirstNested()->ConnectNewObject(0), nullptr);
}

// The main lifeline ends at -2000, while the creating message starts at -3560 and runs down to
// -6440. Reaching back to -2000 would take an extension of -4440, so the second piece stays at 0.
TEST(Activation, ACreatedObjectsExtensionIsNeverNegative) {
  // A further lifeline reaches far below the short main lifeline.
  Scene s;
  CDiagramSequence& d = s.diagram;
  CRole* b = s.b;
  b->GetFirstLifeline()->SetLength(1000);
  b->AddLifeline();
  b->GetLifeline(1)->SetLength(8000);
  ASSERT_EQ(s.ActorStretch()->AddCall(b->GetLifeline(1), 0), 1);
  CActivation* source = b->GetLifeline(1)->GetNext()->GetFirstNested();
  std::unique_ptr<CRole> created = source->ConnectNewObject(0);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(Lengths(created->GetFirstLifeline()), (std::vector<int>{2880, 0}));
  d.AddRole(std::move(created));
  EXPECT_EQ(DiagramIntegrity(d), "");
}

// Compares the stored bytes before the message and after its removal, so a piece or link that is
// left behind shows up without a check of its own.
TEST(Activation, RemovingAMessageJoinsThePiecesAgain) {
  struct Case {
    const char* what;
    // Adds the message and returns the activation whose removal takes it back.
    std::function<CActivation*(Scene&)> add;
  };
  const std::vector<Case> cases = {
      {"a message",
       [](Scene& s) {
         CActivation* stretch = s.ActorStretch();
         stretch->AddCall(s.b->GetFirstLifeline(), 0);
         return stretch;
       }},
      {"a self call",
       [](Scene& s) {
         CActivation* inner = s.b->GetFirstLifeline()->GetNext()->GetFirstNested();
         return inner->AddCall(inner, 0) ? inner : nullptr;
       }},
      {"a branch",
       [](Scene& s) {
         CActivation* sender = Nth(s.ActorStretch(), 1);
         // The wrapper is returned, not the sender: removing it takes back the branch alone. The
         // message to b has to survive, because it is part of the state stored before.
         return sender->AddCall(s.c->GetFirstLifeline(), 1) ? sender->GetFirstNested() : nullptr;
       }},
      {"a created object",
       [](Scene& s) -> CActivation* {
         CActivation* inner = s.b->GetFirstLifeline()->GetNext()->GetFirstNested();
         std::unique_ptr<CRole> created = inner->ConnectNewObject(0);
         if (!created) return nullptr;
         s.diagram.AddRole(std::move(created));
         return inner;
       }},
      {"a created object in a branch",
       [](Scene& s) -> CActivation* {
         CActivation* sender = Nth(s.ActorStretch(), 1);
         std::unique_ptr<CRole> created = sender->ConnectNewObject(1);
         if (!created) return nullptr;
         s.diagram.AddRole(std::move(created));
         return sender->GetFirstNested();
       }},
  };
  for (const Case& c : cases) {
    Scene s;
    // All but the first start from a message to b.
    if (std::string(c.what) != "a message") {
      // This depends on the label: if the row "a message" is renamed, it starts with a call to b
      // as well.
      ASSERT_NE(s.CallB(), nullptr) << c.what;
    }
    const Bytes before = Store(s.diagram);
    CActivation* sender = c.add(s);
    ASSERT_NE(sender, nullptr) << c.what;
    // Guards against a case that changes nothing, which would pass the final comparison for free.
    EXPECT_NE(Hex(Store(s.diagram)), Hex(before)) << c.what;
    EXPECT_EQ(DiagramIntegrity(s.diagram), "") << c.what;
    // Remove returns 1 once it has taken the activation out of the diagram. From then on it
    // belongs to the caller, who deletes it; after a 0 it is still in place and must not be
    // deleted.
    ASSERT_EQ(sender->Remove(), 1) << c.what;
    delete sender;
    // Runs in each case, so it must also leave alone the roles that still have their lifelines, or
    // the bytes would differ after a plain message.
    s.diagram.RemoveEmptyRoles();
    EXPECT_EQ(DiagramIntegrity(s.diagram), "") << c.what;
    EXPECT_EQ(Hex(Store(s.diagram)), Hex(before)) << c.what;
  }
}

TEST(Activation, NothingToRemoveOnAPlainPieceOrAReceiver) {
  Scene s;
  CActivation* box = s.CallB();
  const Bytes before = Store(s.diagram);
  // A plain piece has nothing; a nested receiver stretch is not a message.
  EXPECT_EQ(s.c->GetFirstLifeline()->Remove(), 0);
  EXPECT_EQ(box->GetFirstNested()->Remove(), 0);
  EXPECT_EQ(Hex(Store(s.diagram)), Hex(before));
  EXPECT_EQ(DiagramIntegrity(s.diagram), "");
}

TEST(Activation, ResizeLimitsKeepEveryLevelWhole) {
  // A receiving box of 1000 with one nested stretch gives up at most 700.
  Scene s;
  CActivation* box = s.CallB();
  box->SetLength(1000);
  box->GetFirstNested()->SetLength(1000);
  // Limits are distances for one edge, positive upwards. The bottom can rise by 1000 - 300 = 700
  // and sink by the 1600 of the piece after it; the top mirrors this with the piece before it.
  EXPECT_EQ(box->GetBottomLimit().upper, 700);
  EXPECT_EQ(box->GetBottomLimit().lower, -1600);
  EXPECT_EQ(box->GetTopLimit().upper, 1600);
  EXPECT_EQ(box->GetTopLimit().lower, -700);

  struct Case {
    const char* what;
    int dTop, dBottom;  // the tracked rectangle against the message's
    std::vector<int> sender, receiver;
  };
  // Length is only exchanged with the neighbouring pieces, so each row adds up to 8000. Raising
  // the bottom by 5000 stops at a length of 300, and the other 4500 go to the next piece: 1600 +
  // 4500 = 6100. Lowering it by 2500 stops after 1600, which gives 6400 and 0.
  const std::vector<Case> cases = {
      {"shorter from below, at most to 300", 0, 5000, {1600, 300, 6100}, {1600, 300, 6100}},
      {"longer below, from the piece after it", 0, -1000, {1600, 5800, 600}, {1600, 5800, 600}},
      {"longer below, no further than that piece", 0, -2500, {1600, 6400, 0}, {1600, 6400, 0}},
      {"longer above", 1000, 0, {600, 5800, 1600}, {600, 5800, 1600}},
      {"moved down", -1000, -1000, {2600, 4800, 600}, {2600, 4800, 600}},
      {"unchanged", 0, 0, {1600, 4800, 1600}, {1600, 4800, 1600}},
  };
  for (const Case& c : cases) {
    Scene t;
    CActivation* receiver = t.CallB();
    CActivation* sender = Nth(t.ActorStretch(), 1);
    Rect r = sender->GetBoundingRect();
    r.top += c.dTop;
    r.bottom += c.dBottom;
    // True in each changed row, even where the rectangle goes beyond the limits; it is
    // ResizeToRect that holds the edges within them.
    EXPECT_EQ(sender->CanResizeTo(r), c.dTop != 0 || c.dBottom != 0) << c.what;
    sender->ResizeToRect(r);
    EXPECT_EQ(Lengths(t.ActorStretch()), c.sender) << c.what;
    EXPECT_EQ(Lengths(t.b->GetFirstLifeline()), c.receiver) << c.what;
    EXPECT_EQ(Lengths(receiver->GetFirstNested()), std::vector<int>{c.receiver[1]}) << c.what;
    EXPECT_EQ(DiagramIntegrity(t.diagram), "") << c.what;
  }

  // A plain piece ignores every tracked rectangle.
  Scene u;
  CActivation* plain = u.c->GetFirstLifeline();
  const Rect moved(3000, -500, 5000, -9500);
  EXPECT_FALSE(plain->CanResizeTo(moved));
  plain->ResizeToRect(moved);
  EXPECT_EQ(Lengths(plain), std::vector<int>{8000});
}

TEST(Activation, PositionsFollowThePiecesAndTheLifelines) {
  Scene s;
  CRole* b = s.b;
  for (int i = 0; i < 3; ++i) b->AddLifeline();
  // Further lifelines alternate right and left of the main one.
  EXPECT_EQ(b->GetLifeline(1)->GetPosition(), Point(2900, -1000));
  EXPECT_EQ(b->GetLifeline(2)->GetPosition(), Point(2100, -1000));
  EXPECT_EQ(b->GetLifeline(3)->GetPosition(), Point(3300, -1000));
  CActivation* box = s.CallB();
  EXPECT_EQ(Nth(b->GetFirstLifeline(), 2)->GetPosition(), Point(2500, -7400));
  EXPECT_EQ(box->GetFirstNested()->GetPosition(), Point(2500, -2600));
  EXPECT_EQ(b->GetLifelineIndex(box->GetFirstNested()), 0);
  EXPECT_EQ(b->GetLifelineIndex(b->GetLifeline(3)), 3);
  EXPECT_EQ(b->GetLifelineIndex(s.ActorStretch()), -1);
}

TEST(Activation, HitTestsFindSendersByTheirMessageAndTargetsByTheirLine) {
  Scene s;
  CActivation* box = s.CallB();
  CActivation* sender = Nth(s.ActorStretch(), 1);
  CDiagramSequence& d = s.diagram;
  struct Case {
    Point p;
    int mode;
    CActivation* expected;
  };
  // Mode 1 looks for messages and tests the sender's rectangle from (1000, -2600) to (2500,
  // -7400). Mode 0 looks for stretches near their line, and inside the receiving box it gives the
  // nested stretch, not the box.
  const std::vector<Case> cases = {
      {{1800, -5000}, 1, sender},                    // inside the message's span
      {{2500, -5000}, 1, nullptr},                   // its right edge is excluded
      {{1000, -2600}, 1, nullptr},                   // so is its top edge
      {{1000, -7399}, 1, sender},                    // the lower edge is included
      {{2550, -5000}, 0, box->GetFirstNested()},     // the receiver's stretch may send
      {{1050, -2000}, 0, s.ActorStretch()},          // the piece before the message
      {{4100, -3000}, 0, s.c->GetFirstLifeline()},   // within 100 of a free lifeline
      {{4101, -3000}, 0, nullptr},
      {{4000, -9500}, 0, nullptr},                   // below its end
  };
  for (const Case& c : cases)
    EXPECT_EQ(d.HitTestActivations(c.p, c.mode), c.expected) << c.p.x << "," << c.p.y << " mode " << c.mode;
}

TEST(Activation, TheTargetLifelineCanBeDestroyedAfterItsLastMessage) {
  Scene s;
  CActivation* box = s.CallB();
  CActivation* sender = Nth(s.ActorStretch(), 1);
  EXPECT_TRUE(sender->CanDestroyTargetLifeline());
  EXPECT_FALSE(sender->IsTargetLifelineDestroyed());
  // The target's end is the last piece of the receiver's lifeline, here the one after the box. The
  // flag sits on that piece, and once it is set CanDestroyTargetLifeline turns false.
  sender->GetTargetLifelineEnd()->SetDestroyed(1);
  EXPECT_EQ(box->GetNext()->IsDestroyed(), 1);
  EXPECT_FALSE(sender->CanDestroyTargetLifeline());
  EXPECT_TRUE(sender->IsTargetLifelineDestroyed());
  // Not after a self call, which stays on its own lifeline.
  CActivation* inner = box->GetFirstNested();
  ASSERT_EQ(inner->AddCall(inner, 0), 1);
  EXPECT_FALSE(inner->CanDestroyTargetLifeline());
  EXPECT_EQ(inner->GetTargetLifelineEnd(), nullptr);
}

TEST(Activation, MessageLabelsShowConditionsAndIterations) {
  CActivation a(nullptr, 100);
  struct Case {
    std::string message, condition;
    int isCondition;
    std::string label;
  };
  // The condition stands in brackets before the message, with a star in front when the flag is 0.
  // Without a condition both brackets and star are left out, as the last row shows with the flag
  // at 0.
  for (const Case& c : {Case{"zahlen", "", 1, "zahlen"}, Case{"zahlen", "offen", 1, "[offen] zahlen"},
                        Case{"mahnen", "offen", 0, "*[offen] mahnen"}, Case{"", "", 0, ""}}) {
    a.SetMessage(c.message);
    a.SetCondition(c.condition);
    a.SetIsCondition(c.isCondition);
    EXPECT_EQ(a.GetLabel(), c.label);
  }
}

TEST(Activation, EditTakesWhatTheDialogHoldsOnOk) {
  Scene s;
  s.CallB();
  CActivation* sender = Nth(s.ActorStretch(), 1);
  sender->SetMessage("alt");
  sender->SetCondition("x > 1");
  sender->SetIsCondition(0);
  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    auto& request = static_cast<EditActivationRequest&>(r);
    // form runs opposite to the activation's flag: IsCondition 0 opens the dialog with 1, and the
    // 0 set below comes back as IsCondition 1.
    EXPECT_EQ(request.form, 1);
    EXPECT_EQ(request.message, "alt");
    EXPECT_EQ(request.condition, "x > 1");
    request.form = 0;
    request.message = "bestellen";
    request.condition = "offen";
    return kIdOk;
  });
  EXPECT_EQ(sender->Edit(), 1);
  EXPECT_EQ(sender->GetMessage(), "bestellen");
  EXPECT_EQ(sender->IsCondition(), 1);
  dialogs.ThenCancel();
  EXPECT_EQ(sender->Edit(), 0);
  EXPECT_EQ(sender->GetMessage(), "bestellen");
  EXPECT_EQ(dialogs.templates, (std::vector<int>{208, 208}));

  // An activation that sends nothing opens empty with "B&edingung".
  CActivation* plain = s.c->GetFirstLifeline();
  // The text is set on purpose: the request must not show it, because this piece has no callee.
  plain->SetMessage("rest");
  EditActivationRequest empty(*plain);
  EXPECT_EQ(empty.form, 0);
  EXPECT_EQ(empty.message, "");
  EXPECT_EQ(empty.receivingClass, nullptr);
}

}  // namespace
