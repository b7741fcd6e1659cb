// The sequence view: the actor it adds on opening, message mode with its
// clicks, branches and "Objekt verbinden", what a click selects and the
// frame it gets, the commands and their states, undo of every change, and
// delete.  Clicks go through the view's mouse entry point in pixels (15
// twips each at 96 dpi and 100 %).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ViewClassesSupport.h"
#include "model/DiagramSequence.h"
#include "model/ElementInfoBox.h"
#include "model/SequenceDialogRequests.h"
#include "platform/core/RecordingDC.h"
#include "support/DiagramIntegrity.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "support/SequenceFixture.h"
#include "views/PrintSupport.h"
#include "views/ViewSequence.h"

namespace {

using namespace seqtest;

// Builds the event the view gets from its window. The fifth field is set for a left press or
// double click and cleared for a release. It is cleared for the moves of these tests too, which
// come with MouseButton::None, so the view has to know a drag from the press before it.
MouseEvent Mouse(MouseAction action, MouseButton button, Point pos) {
  const bool left = button == MouseButton::Left && action != MouseAction::Release;
  return MouseEvent{action, button, pos, 0, left, false};
}

// Logical y grows more negative downwards, pixels grow positive, hence the sign. The division
// truncates and knows neither zoom nor scroll position: (2505, -3000) becomes (167, 200), right
// only at 100 % and unscrolled.
Point Px(Point logical) { return {logical.x / 15, -logical.y / 15}; }

// A sequence view in a fake window with the helpers of the tests.
class Harness {
 public:
  // The hooks are set before the diagram because opening already reports a palette to them. The
  // paint at the end lets the first click meet a diagram that has been drawn once.
  void Open(CDiagramSequence& d) {
    view.SetProject(&project);
    view.SetFrameHooks(&hooks);
    OpenInWindow(view, window, &d);
    Paint();
  }
  // The recorded output is thrown away; what counts is what drawing leaves behind in the view and
  // the diagram, such as measured sizes and requests for new scroll ranges.
  void Paint() {
    RecordingDC dc;
    view.OnPaint(dc);
  }
  // The view edits this copy; the diagram given to Open stays as it was until a commit.
  // Expectations about an edit therefore look here and not at the original.
  CDiagramSequence& Copy() { return *view.GetSequence(); }
  // The working copy's bytes, drawn first (drawing notes lifeline lengths).
  Bytes CopyBytes() {
    Paint();
    return Store(Copy());
  }
  CRole* Role(int i) { return Copy().GetRole(i); }
  // The part of the actor's lifeline that can send. A message cuts it into pieces, after which
  // this is the piece above the message and Nth(ActorStretch(), 1) is the sender.
  CActivation* ActorStretch() { return Role(0)->GetFirstLifeline()->GetFirstNested(); }

  // Takes twips and converts them with Px, so it fits 100 % only; the zoom test sends its own
  // events. The paint brings the drawing up to date before the next step.
  void Click(Point logical) {
    view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px(logical)));
    view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px(logical)));
    Paint();
  }
  // Takes pixels, unlike Click, because handle rectangles come from the tracker in pixels; callers
  // with diagram points wrap them in Px. A single move between press and release is enough.
  void Drag(Point fromPx, Point toPx) {
    view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, fromPx));
    view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, toPx));
    view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, toPx));
    Paint();
  }
  // The answer is queued first because a menu would ask for it while the events are being handled.
  // The default 0 serves tests that look only at the menu or at the mode.
  void RightClick(Point logical, int answer = 0) {
    window.menuAnswers.push_back(answer);
    view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Right, Px(logical)));
    view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Right, Px(logical)));
    Paint();
  }
  CommandRoute Route() { return view.GetCommandRoute(); }
  bool Enabled(int id) { return Route().Query(id).enabled; }
  // Does not ask Enabled first; a test that cares about the state of a command has to check it
  // separately.
  void Command(int id) {
    Route().Execute(id);
    Paint();
  }
  // A message from the actor to b, drawn with the mouse.
  void DrawMessageToB() {
    // Both clicks are at -3000, yet the message spans -2600 to -7400: the view chooses the place,
    // not the click. The actor's 8000 is cut into 1600, 4800 and 1600.
    Command(seqcmd::StartMessage);
    Click(kActorLine);
    Click(kBLine);
  }
  std::string Integrity() { return DiagramIntegrity(Copy()); }

  // Points on the lifelines and heads of the scene.
  static constexpr Point kActorLine{1005, -3000}, kBLine{2505, -3000}, kCLine{4005, -3000};
  // Heads lie above -1000, where the lifelines begin. The coordinates of all these points are
  // multiples of 15, so Px converts them without rounding, as 1005 to pixel 67.
  static constexpr Point kActorHead{1005, -600}, kBHead{2505, -900}, kCHead{4005, -900};
  // Inside the message from the actor to b, which spans -2600 .. -7400.
  static constexpr Point kMessageToB{1800, -5010};
  // Inside an info box made by "Neue Infobox".
  static constexpr Point kInfoBox{5700, -1200};

  TestProject project;
  RecordingHooks hooks;
  FakeViewWindow window;
  // Declared last and so destroyed first: the project, the hooks and the window it was given by
  // address in Open are still there while it goes.
  CViewSequence view;
};

class SequenceViewTest : public ::testing::Test, public Harness {
 protected:
  SequenceViewTest() { document.diagram.SetName("Bestellen"); }
  using Harness::Open;
  // Opens the fixture's own scene. Declaring this overload would hide the one of Harness that
  // takes a diagram; the using declaration above keeps it visible for this call and for tests with
  // their own diagrams.
  void Open() { Open(document.diagram); }

  ScriptedMessages messages;
  // Changes meant to be seen by the view must be made before Open, since it works on a copy taken
  // then; the tests for arranging and printing move a role that way.
  Scene document;
};

// The added actor counts as a change but not as an undo step, so undo cannot take it away again.
// It reaches the original only with the commit.
TEST_F(SequenceViewTest, OpeningADiagramWithoutAnActorAddsOneAndAsksToCommitAtOnce) {
  CDiagramSequence empty;
  empty.SetName("Neu");
  Open(empty);
  ASSERT_EQ(Copy().GetRoleCount(), 1);
  CRole* actor = Copy().GetActor();
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->GetPosition(), Point(1000, -1000));
  EXPECT_EQ(actor->GetLifelineLength(), 8000);
  EXPECT_EQ(empty.GetRoleCount(), 0);
  EXPECT_TRUE(view.IsDiagramModified());
  EXPECT_FALSE(view.CanUndo());
  EXPECT_EQ(DiagramIntegrity(Copy()), "");

  // The answer has to be waiting before the query, which shows its message box and returns within
  // the same call.
  messages.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(view.QueryCommitDiagram());
  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Änderungen an Neu übernehmen?"});
  EXPECT_EQ(empty.GetRoleCount(), 1);
  EXPECT_TRUE(project.modified);
  EXPECT_FALSE(view.IsDiagramModified());

  // A diagram whose first role is an object gets its actor in front, where
  // it is looked for, so that opening it again adds no second one.
  CDiagramSequence objects;
  objects.AddRole(std::make_unique<CRole>(&objects, Point(2500, -1000), 8000, 1, 0));
  CViewSequence other;
  other.SetDiagram(&objects);
  auto* copy = other.GetSequence();
  ASSERT_EQ(copy->GetRoleCount(), 2);
  EXPECT_EQ(copy->GetActor(), copy->GetRole(0));
  // The commit writes the actor back into the original. The second opening then finds it at index
  // 0, leaves the count at 2 and reports no change.
  other.CommitDiagram();
  other.SetDiagram(&objects);
  EXPECT_EQ(other.GetSequence()->GetRoleCount(), 2);
  EXPECT_FALSE(other.IsDiagramModified());
}

TEST_F(SequenceViewTest, ADiagramWithItsActorOpensUnchangedOnTheRightPalette) {
  for (int analysis : {0, 1}) {
    Scene d(analysis);
    CViewSequence v;
    RecordingHooks h;
    // Must come before SetDiagram: the palette and the state checked below are reported while the
    // diagram is being opened.
    v.SetFrameHooks(&h);
    v.SetDiagram(&d.diagram);
    EXPECT_FALSE(v.IsDiagramModified());
    ASSERT_FALSE(h.palettes.empty());
    // Analysis diagrams get palette 3 and mode -1, design diagrams palette 6 and mode 1. The last
    // report is compared, as opening may make several.
    EXPECT_EQ(h.palettes.back(), analysis ? 3 : 6);
    EXPECT_EQ(h.states.back().mode, analysis ? -1 : 1);
  }
}

TEST_F(SequenceViewTest, MessageModeTakesASenderThenAReceiver) {
  Open();
  EXPECT_TRUE(Enabled(seqcmd::StartMessage));
  Command(seqcmd::StartMessage);
  EXPECT_TRUE(view.IsConnectMode());
  EXPECT_FALSE(Enabled(seqcmd::StartMessage));
  EXPECT_FALSE(Enabled(seqcmd::ConnectObjectTool));
  // The cursor tells the two halves of the mode apart: MessageStart until a sender is taken,
  // MessageTarget afterwards.
  view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px(kBLine)));
  EXPECT_EQ(window.cursor, CursorShape::MessageStart);

  // A free lifeline may receive but not send: the mode stays, without a sender.
  Click(kBLine);
  EXPECT_TRUE(view.IsConnectMode());
  EXPECT_EQ(view.GetMessageSource(), nullptr);
  EXPECT_FALSE(view.CanUndo());

  Click(kActorLine);
  ASSERT_EQ(view.GetMessageSource(), ActorStretch());
  view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px(kBLine)));
  EXPECT_EQ(window.cursor, CursorShape::MessageTarget);
  // Creating, editing and deleting wait while a message is drawn.
  ScriptedDialogs dialogs;
  // The scripted dialogs make sure that a missing dialog is not what disables NewObject and Edit
  // here; message mode has to do it.
  for (int id : {seqcmd::NewObject, seqcmd::NewInfoBox, editcmd::Edit, editcmd::Delete, seqcmd::Arrange})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(seqcmd::ConnectObjectTool));

  Click(kBLine);
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_TRUE(view.CanUndo());
  // b's lifeline was one free piece of 8000. Receiving the message cuts it, and the box is the
  // piece after the first. Undo joins the pieces into a single 8000 again.
  CActivation* box = Role(1)->GetFirstLifeline()->GetNext();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->GetCaller(), nullptr);
  EXPECT_EQ(box->GetCaller()->GetOwner(), Role(0));
  EXPECT_EQ(Integrity(), "");

  view.OnEditUndo();
  EXPECT_EQ(Lengths(Role(1)->GetFirstLifeline()), std::vector<int>{8000});
  EXPECT_EQ(Integrity(), "");
  view.OnEditRedo();
  EXPECT_NE(Role(1)->GetFirstLifeline()->GetNext(), nullptr);
  EXPECT_EQ(Integrity(), "");
}

TEST_F(SequenceViewTest, ARightClickOrUndoEndsMessageMode) {
  Open();
  Command(seqcmd::StartMessage);
  Click(kActorLine);
  // In message mode a right click cancels instead of opening the context menu, which is why no
  // menu may have been shown.
  RightClick(kCLine);
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_EQ(view.GetMessageSource(), nullptr);
  EXPECT_TRUE(window.shownMenus.empty());
  DrawMessageToB();
  Command(seqcmd::StartMessage);
  Click(kCLine);
  // c's free lifeline was refused as a sender, so the mode is still waiting for one. The message
  // drawn before gives undo a step to take back.
  view.OnEditUndo();
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_EQ(view.GetMessageSource(), nullptr);
}

TEST_F(SequenceViewTest, ClickingTheSenderAgainMakesASelfCall) {
  Open();
  Command(seqcmd::StartMessage);
  Click(kActorLine);
  Click(kActorLine);
  CActivation* stretch = ActorStretch();
  CActivation* self = stretch->GetNext();
  ASSERT_NE(self, nullptr);
  EXPECT_TRUE(self->IsSelfCaller());
  // The call takes 700 from the middle of the stretch of 8000, leaving (8000 - 700) / 2 = 3650 on
  // each side, although the clicks were at -3000.
  EXPECT_EQ(Lengths(stretch), (std::vector<int>{3650, 700, 3650}));
  EXPECT_EQ(Integrity(), "");
}

TEST_F(SequenceViewTest, ABranchIsAFurtherMessageOfTheSelectedSender) {
  Open();
  DrawMessageToB();
  Click(kMessageToB);
  CActivation* sender = view.GetSelectedActivation();
  ASSERT_NE(sender, nullptr);
  EXPECT_NE(sender->GetCallee(), nullptr);
  EXPECT_TRUE(Enabled(seqcmd::Branch));
  Command(seqcmd::Branch);
  EXPECT_TRUE(view.IsConnectMode());
  // Branch skips the first click of message mode: the selected sender becomes the source at once
  // and the selection is cleared. Kind 1 marks the message as a branch, so the next click only
  // picks the receiver.
  EXPECT_EQ(view.GetMessageSource(), sender);
  EXPECT_EQ(view.GetMessageKind(), 1);
  EXPECT_EQ(view.GetSelectedActivation(), nullptr);
  Click(kCLine);
  EXPECT_FALSE(view.IsConnectMode());
  ASSERT_NE(sender->GetFirstNested(), nullptr);
  EXPECT_TRUE(sender->GetFirstNested()->IsInBranch());
  EXPECT_EQ(sender->GetFirstNested()->GetCallee()->GetOwner(), Role(2));
  EXPECT_EQ(Integrity(), "");

  // Branches are for design diagrams: the menu entry stays off in analysis.
  Scene analysis(1);
  analysis.CallB();
  CViewSequence other;
  other.SetDiagram(&analysis.diagram);
  CActivation* s = Nth(other.GetSequence()->GetActor()->GetFirstLifeline()->GetFirstNested(), 1);
  // Shows that the sender itself could branch, so that the menu entry is off because of the kind
  // of diagram. The tool's id has its own state and stays enabled.
  ASSERT_TRUE(s->CanBranch());
  other.SelectActivation(s);
  EXPECT_FALSE(other.GetCommandRoute().Query(seqcmd::Branch).enabled);
  EXPECT_TRUE(other.GetCommandRoute().Query(seqcmd::BranchTool).enabled);
}

TEST_F(SequenceViewTest, ConnectingANewObjectRunsItsDialog) {
  ScriptedDialogs dialogs;
  Open();
  Command(seqcmd::StartMessage);
  Click(kActorLine);
  // Cancel: no object, the sender whole again, the undo step stays.
  const Bytes before = CopyBytes();
  // Queued before the command, which runs the dialog before it returns. By then the message to the
  // new object is already begun, so cancelling has to take it back and leave the same bytes as
  // before.
  dialogs.ThenCancel();
  Command(seqcmd::ConnectObjectTool);
  EXPECT_EQ(dialogs.templates, std::vector<int>{152});
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_EQ(Copy().GetRoleCount(), 3);
  EXPECT_EQ(view.GetSelectedRole(), nullptr);
  EXPECT_EQ(ActorStretch()->GetCallee(), nullptr);
  EXPECT_EQ(Hex(CopyBytes()), Hex(before));
  EXPECT_TRUE(view.CanUndo());
  EXPECT_EQ(Integrity(), "");

  // OK: the created object joins the diagram and stays selected.
  Command(seqcmd::StartMessage);
  Click(kActorLine);
  dialogs.Then([](DialogRequest& r) {
    // The cast holds because this command opens the role dialog; a script for another dialog must
    // cast to that dialog's request.
    auto& request = static_cast<EditRoleRequest&>(r);
    request.objectName = "r";
    request.className = "Rechnung";
    return kIdOk;
  });
  Command(seqcmd::ConnectObject);
  ASSERT_EQ(Copy().GetRoleCount(), 4);
  CRole* created = Role(3);
  EXPECT_TRUE(created->IsCreatedObject());
  EXPECT_EQ(created->GetHeadText(), "r:Rechnung");
  EXPECT_EQ(view.GetSelectedRole(), created);
  EXPECT_EQ(created->GetFirstLifeline()->GetCaller()->GetOwner(), Role(0));
  EXPECT_EQ(Integrity(), "");

  // Without the role dialog the command cannot be given.
  Command(seqcmd::StartMessage);
  Click(kCLine);
  // c's free lifeline is refused as a sender, so a second click low on the actor's line supplies
  // one. With a source present, only the missing dialog can disable the command.
  Click(Point(1005, -8500));
  ASSERT_NE(view.GetMessageSource(), nullptr);
  dialogs.unavailable.insert(EditRoleRequest::kTemplateId);
  EXPECT_FALSE(Enabled(seqcmd::ConnectObjectTool));
}

TEST_F(SequenceViewTest, NewObjectsStandRightOfTheLastOne) {
  ScriptedDialogs dialogs;
  Open();
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditRoleRequest&>(r).objectName = "d";
    return kIdOk;
  });
  Command(seqcmd::NewObject);
  ASSERT_EQ(Copy().GetRoleCount(), 4);
  // The new object keeps the spacing of the others, 1500 as between the actor at 1000 and b at
  // 2500: c at 4000 is followed by 5500.
  EXPECT_EQ(Role(3)->GetPosition(), Point(5500, -1000));
  EXPECT_TRUE(Role(3)->IsInitialObject());
  EXPECT_EQ(Role(3)->GetLifelineLength(), 8000);
  EXPECT_EQ(view.GetSelectedRole(), Role(3));

  // Cancelled: nothing but the undo step.
  const Bytes before = CopyBytes();
  dialogs.ThenCancel();
  // Stands in for a right click at this place, in twips, which NewObjectAtPoint takes as the
  // position.
  view.SetLastRightClick(Point(9000, -2000));
  Command(seqcmd::NewObjectAtPoint);
  EXPECT_EQ(Copy().GetRoleCount(), 4);
  EXPECT_EQ(view.GetSelectedRole(), nullptr);
  EXPECT_EQ(Hex(CopyBytes()), Hex(before));
  // The undo step is taken before the dialog runs and stays after a cancel. The first undo
  // therefore changes nothing visible; the second removes d.
  view.OnEditUndo();
  EXPECT_EQ(Copy().GetRoleCount(), 4) << "the cancelled dialog's step";
  view.OnEditUndo();
  EXPECT_EQ(Copy().GetRoleCount(), 3);
}

TEST_F(SequenceViewTest, EachKindOfSelectionHasItsFrame) {
  Open();
  DrawMessageToB();
  Command(seqcmd::NewInfoBox);
  CElementInfoBox* box = view.GetSelectedInfoBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetRect().left, 5500);
  struct Case {
    const char* what;
    Point click;
    // One bit per handle: 0x40 is the bottom one, the only handle of the actor. A message has one
    // more, while objects and info boxes have none of their own.
    int handles;
    std::function<bool()> selected;
  };
  const std::vector<Case> cases = {
      {"the actor", kActorHead, 0x40, [&] { return view.GetSelectedRole() == Role(0); }},
      {"an object", kBHead, 0, [&] { return view.GetSelectedRole() == Role(1); }},
      {"a message", kMessageToB, 0x50, [&] { return view.GetSelectedActivation() == Nth(ActorStretch(), 1); }},
      {"an info box", kInfoBox, 0, [&] { return view.GetSelectedInfoBox() == box; }},
  };
  for (const Case& c : cases) {
    Click(c.click);
    EXPECT_TRUE(c.selected()) << c.what;
    EXPECT_TRUE(view.GetTracker().IsVisible()) << c.what;
    EXPECT_EQ(view.GetTracker().GetOwnHandleMask(), c.handles) << c.what;
  }
  // An activation's frame cannot be made lower than 300.
  Click(kMessageToB);
  // The tracker works in pixels: 300 twips / 15 = 20 at 100 %.
  EXPECT_EQ(view.GetTracker().GetMinSize().cy, 20);
  // Nothing below the heads but a free lifeline: nothing is selected.
  Click(Point(4005, -9600));
  EXPECT_FALSE(view.HasSelection());
  EXPECT_FALSE(view.GetTracker().IsVisible());
}

TEST_F(SequenceViewTest, ClicksOnTheFrameKeepTheSelection) {
  Open();
  DrawMessageToB();
  // The actor's frame covers its lifeline, where the message starts.
  Click(kActorHead);
  ASSERT_EQ(view.GetSelectedRole(), Role(0));
  // The message starts at this place too, but the frame of the selected actor comes first. Once a
  // click on empty ground at 8010 has cleared the selection, a click at the same height selects
  // the message.
  Click(Point(1050, -5010));
  EXPECT_EQ(view.GetSelectedRole(), Role(0));
  Click(Point(8010, -5010));
  EXPECT_FALSE(view.HasSelection());
  Click(Point(1800, -5010));
  EXPECT_NE(view.GetSelectedActivation(), nullptr);
}

TEST_F(SequenceViewTest, EveryChangeTakesAnUndoStepAndCountsAsAChange) {
  struct Case {
    const char* what;
    // setUp brings the view to the state from which change is measured; its own steps are not
    // judged. Keeping them apart lets a single undo be compared with the state between the two.
    std::function<void(Harness&)> setUp, change;
  };
  auto nothing = [](Harness&) {};
  auto selectMessage = [](Harness& h) { h.Click(Harness::kMessageToB); };
  auto selectC = [](Harness& h) { h.Click(Harness::kCHead); };
  const std::vector<Case> cases = {
      {"moving an info box",
       [](Harness& h) {
         h.Command(seqcmd::NewInfoBox);
         h.Click(Harness::kInfoBox);
       },
       [](Harness& h) { h.Drag(Px(Harness::kInfoBox), Px({6300, -1800})); }},
      {"resizing a message", selectMessage,
       [](Harness& h) {
         // The handle is already in pixels and is gripped at its centre. Dragging it 60 pixels up
         // shortens the message by 900 twips.
         const Rect handle = h.view.GetTracker().GetHandleRect(CSelectionTracker::HitBottom);
         const Point at((handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2);
         h.Drag(at, Point(at.x, at.y - 60));
       }},
      {"moving the actor", nothing, [](Harness& h) { h.Drag(Px(Harness::kActorHead), Px({1605, -1200})); }},
      {"a new lifeline", selectC, [](Harness& h) { h.Command(seqcmd::NewLifeline); }},
      {"removing a lifeline",
       [](Harness& h) {
         // A role with a single lifeline has none to remove, so a second one is added first.
         h.Click(Harness::kCHead);
         h.Command(seqcmd::NewLifelineTool);
       },
       [](Harness& h) { h.Command(seqcmd::RemoveLifeline); }},
      {"return messages", nothing, [](Harness& h) { h.Command(seqcmd::ShowReturns); }},
      {"destroying the receiver's lifeline", selectMessage, [](Harness& h) { h.Command(seqcmd::DestroyLifeline); }},
      {"undoing the destruction",
       [](Harness& h) {
         h.Click(Harness::kMessageToB);
         h.Command(seqcmd::DestroyLifelineTool);
       },
       [](Harness& h) { h.Command(seqcmd::UndoDestructionTool); }},
  };
  for (const Case& c : cases) {
    Scene scene;
    // The message is made in the model before opening, so it is part of the original and neither
    // an undo step nor a change.
    scene.CallB();
    Harness h;
    h.Open(scene.diagram);
    c.setUp(h);
    const Bytes before = h.CopyBytes();
    // Some setups have already changed the diagram. Undo must bring back this value, which is not
    // false in each case.
    const bool modified = h.view.IsDiagramModified();
    c.change(h);
    const Bytes changed = h.CopyBytes();
    EXPECT_NE(Hex(changed), Hex(before)) << c.what;
    EXPECT_TRUE(h.view.CanUndo()) << c.what;
    EXPECT_TRUE(h.view.IsDiagramModified()) << c.what;
    EXPECT_EQ(h.Integrity(), "") << c.what;
    h.view.OnEditUndo();
    EXPECT_EQ(Hex(h.CopyBytes()), Hex(before)) << c.what;
    EXPECT_EQ(h.view.IsDiagramModified(), modified) << c.what;
    EXPECT_EQ(h.Integrity(), "") << c.what;
    h.view.OnEditRedo();
    EXPECT_EQ(Hex(h.CopyBytes()), Hex(changed)) << c.what;
    EXPECT_EQ(h.Integrity(), "") << c.what;
  }
}

TEST_F(SequenceViewTest, ArrangePutsTheActorBackInPlace) {
  // Moves the actor 600 right and 900 down before the view takes its copy: from (1000, -1000) to
  // (1600, -1900).
  Rect head = document.actor->GetActorHeadRect();
  head.OffsetRect(600, -900);
  document.diagram.MoveRole(document.actor, head);
  Open();
  ASSERT_EQ(Role(0)->GetPosition(), Point(1600, -1900));
  Command(seqcmd::Arrange);
  EXPECT_EQ(Role(0)->GetPosition(), Point(1000, -1000));
  EXPECT_EQ(Role(1)->GetPosition(), Point(2500, -1000));
  EXPECT_TRUE(view.IsDiagramModified());
  // In place already: no further step.
  Command(seqcmd::ArrangeTool);
  // One undo must reach the state on opening and leave nothing more to undo; a step taken by the
  // second arrange would show here.
  view.OnEditUndo();
  EXPECT_EQ(Role(0)->GetPosition(), Point(1600, -1900));
  EXPECT_FALSE(view.CanUndo());
  EXPECT_FALSE(view.IsDiagramModified());
}

TEST_F(SequenceViewTest, InfoBoxesAreDroppedInsideTheDiagramOnly) {
  Open();
  Command(seqcmd::NewInfoBox);
  Click(kInfoBox);
  const Bytes before = CopyBytes();
  const bool undoBefore = view.CanUndo();
  // Pixel -50 lies left of the diagram's edge. The drop is refused as a whole: bytes, undo state
  // and position stay as they were.
  Drag(Px(kInfoBox), Point(-50, Px(kInfoBox).y));
  EXPECT_EQ(Hex(CopyBytes()), Hex(before));
  EXPECT_EQ(view.CanUndo(), undoBefore);
  EXPECT_EQ(view.GetSelectedInfoBox()->GetRect().left, 5500);
}

TEST_F(SequenceViewTest, DeletingARoleSelectsTheFirstAfterTheActor) {
  Open();
  DrawMessageToB();
  // The actor can be neither edited nor deleted.
  ScriptedDialogs dialogs;
  // Scripted dialogs are present, so Edit is off because this is the actor and not for want of a
  // dialog.
  Click(kActorHead);
  EXPECT_FALSE(Enabled(editcmd::Edit));
  EXPECT_FALSE(Enabled(editcmd::Delete));
  Click(kBHead);
  EXPECT_TRUE(Enabled(editcmd::Edit));
  ASSERT_TRUE(Enabled(editcmd::Delete));
  Command(editcmd::Delete);
  ASSERT_EQ(Copy().GetRoleCount(), 2);
  // c moves up from index 2 to 1 and gets the selection. The message to b goes with b, so the
  // actor's pieces 1600, 4800 and 1600 join into 8000 again.
  EXPECT_EQ(Role(1)->GetHeadText(), "c:C");
  EXPECT_EQ(view.GetSelectedRole(), Role(1));
  EXPECT_EQ(Lengths(ActorStretch()), std::vector<int>{8000});
  EXPECT_EQ(Integrity(), "");
  view.OnEditUndo();
  EXPECT_EQ(Copy().GetRoleCount(), 3);
  EXPECT_EQ(Integrity(), "");
}

TEST_F(SequenceViewTest, DeletingACreatingMessageTakesTheEmptyObjectAlong) {
  ScriptedDialogs dialogs;
  Open();
  Command(seqcmd::StartMessage);
  Click(kActorLine);
  // Accepts the dialog without filling anything in. The object has nothing but the message that
  // creates it, so deleting that message removes the object too.
  dialogs.ThenOk();
  Command(seqcmd::ConnectObjectTool);
  ASSERT_EQ(Copy().GetRoleCount(), 4);
  Click({1500, -5010});
  ASSERT_NE(view.GetSelectedActivation(), nullptr);
  ASSERT_EQ(view.GetSelectedActivation()->GetCallee()->GetOwner(), Role(3));
  Command(editcmd::Delete);
  EXPECT_EQ(Copy().GetRoleCount(), 3);
  EXPECT_EQ(view.GetSelectedActivation(), nullptr);
  EXPECT_EQ(Lengths(ActorStretch()), std::vector<int>{8000});
  EXPECT_EQ(Integrity(), "");
}

TEST_F(SequenceViewTest, AnObjectWhoseCreationCannotBeUndoneIsNotDeleted) {
  // From a file: the created object's first activation lacks its stretch.
  Act first = Piece(4800);
  // Makes the record name the actor's activation as its caller, while ActorCalling names role 1 as
  // the receiver; the two ends have to match for the loaded diagram to be linked.
  first.caller = Ref{0, 0, "VH"};
  RoleRecord created{0, 0, {2500, -2600}, {{first, Piece(1600)}}};
  auto loaded = Load(DiagramRecord({ActorCalling(Ref{1, 0, ""}), created}));
  ASSERT_EQ(loaded->GetRoleCount(), 2);
  Open(*loaded);
  Click({2505, -2610});
  ASSERT_EQ(view.GetSelectedRole(), Role(1));
  Command(editcmd::Delete);
  // The command leaves the diagram alone rather than removing half of it: role and message both
  // stay, still linked to each other.
  ASSERT_EQ(Copy().GetRoleCount(), 2);
  CActivation* sender = Nth(ActorStretch(), 1);
  EXPECT_EQ(sender->GetCallee(), Role(1)->GetFirstLifeline());
  EXPECT_EQ(Integrity(), "");
}

TEST_F(SequenceViewTest, CommandsWhoseDialogIsMissingStayDisabled) {
  Open();
  DrawMessageToB();
  // No dialog is registered in the test program.
  EXPECT_FALSE(Enabled(seqcmd::NewObject));
  EXPECT_FALSE(Enabled(seqcmd::NewObjectAtPoint));
  Click(kBHead);
  EXPECT_FALSE(Enabled(editcmd::Edit));
  EXPECT_TRUE(Enabled(editcmd::Delete));
  Click(kMessageToB);
  EXPECT_FALSE(Enabled(editcmd::Edit));
  EXPECT_TRUE(Enabled(editcmd::Delete));

  ScriptedDialogs dialogs;
  EXPECT_TRUE(Enabled(seqcmd::NewObject));
  EXPECT_TRUE(Enabled(editcmd::Edit));
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditActivationRequest&>(r).message = "bestellen";
    return kIdOk;
  });
  Command(editcmd::Edit);
  EXPECT_EQ(Nth(ActorStretch(), 1)->GetMessage(), "bestellen");
  EXPECT_TRUE(view.CanUndo());
  // Double click edits as well.
  dialogs.ThenCancel();
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px(kMessageToB)));
  // Template 208 appears twice, once for the Edit command and once for the double click.
  EXPECT_EQ(dialogs.templates, (std::vector<int>{208, 208}));
}

TEST_F(SequenceViewTest, ContextMenusFollowWhatWasHit) {
  Open();
  DrawMessageToB();
  struct Case {
    Point at;
    std::string first;
  };
  for (const Case& c : {Case{{8010, -5010}, "Aktivierung beginnen"}, Case{kCHead, "Objekt bearbeiten"},
                        Case{kMessageToB, "Aktivierung verzweigen"}}) {
    // Emptied for each case, so that the size of 1 below means that this right click opened
    // exactly one menu.
    window.shownMenus.clear();
    RightClick(c.at);
    ASSERT_EQ(window.shownMenus.size(), 1u);
    EXPECT_EQ(window.shownMenus[0].front().text, c.first);
  }
  // The role menu's lifeline entries follow the selected role.
  window.shownMenus.clear();
  RightClick(kCHead);
  // Looks in the menu shown last and returns false also for an id that is not in it.
  auto entry = [&](int id) {
    for (const MenuItem& m : window.shownMenus.back())
      if (m.id == id) return m.enabled;
    return false;
  };
  EXPECT_TRUE(entry(seqcmd::NewLifeline));
  // c has a single lifeline, so there is none to remove yet.
  EXPECT_FALSE(entry(seqcmd::RemoveLifeline));
  // "Objekt einfügen" puts the object where the menu was opened.
  ScriptedDialogs dialogs;
  dialogs.ThenOk();
  // The menu answers with the command, so the object is created within this call and the dialog's
  // answer must be queued before. Both coordinates are multiples of 15 and survive the way through
  // pixels unchanged.
  RightClick({7005, -1500}, seqcmd::NewObjectAtPoint);
  ASSERT_EQ(Copy().GetRoleCount(), 4);
  EXPECT_EQ(Role(3)->GetPosition(), Point(7005, -1500));
}

TEST_F(SequenceViewTest, TheScrollRangesFollowAlsoWithTheSelectionOutOfView) {
  Open();
  Click(kCHead);
  ASSERT_EQ(view.GetSelectedRole(), Role(2));
  // A far object widens the diagram while the selection is out of view.
  Role(2)->SetPosition(Point(29000, -1000));
  // Counted before the paint, which may not set the ranges itself but posts a request for the
  // window to do it later. The frame goes out of view; the selection stays.
  const int posted = window.postedRangeUpdates;
  Paint();
  EXPECT_GT(window.postedRangeUpdates, posted);
  EXPECT_FALSE(view.GetTracker().IsVisible());
  EXPECT_EQ(view.GetSelectedRole(), Role(2));
}

}  // namespace

namespace {

TEST_F(SequenceViewTest, PrintingDrawsTheWorkingCopyOnThePagesItReaches) {
  // c stands on the second page across (tiles 11000 wide).
  document.c->SetPosition(Point(13000, -1000));
  Open();
  DrawMessageToB();
  // Has to exist before the command, which prints at once into its recording printer.
  RecordingPrintService printing;
  Command(viewcmd::Print);
  ASSERT_EQ(printing.commands.size(), 1u);
  const std::vector<PrintedPage> pages = printing.printer.Pages();
  ASSERT_GE(pages.size(), 2u);
  auto has = [](const PrintedPage& page, const std::string& text) {
    // Compares whole texts of single drawing operations, so a head must be drawn as one string to
    // be found.
    for (const RecordingDC::Op& op : page)
      if (op.text == text) return true;
    return false;
  };
  // The second page begins at 11000: b at 2500 belongs to the first and c at 13000 to the second,
  // and neither head may appear on both.
  EXPECT_TRUE(has(pages[0], "b:B"));
  EXPECT_FALSE(has(pages[0], "c:C"));
  EXPECT_TRUE(has(pages[1], "c:C"));
  EXPECT_FALSE(has(pages[1], "b:B"));
  // The window shows the diagram as before.
  EXPECT_FALSE(view.IsPrinting());
  EXPECT_EQ(Integrity(), "");
}

}  // namespace

namespace {

// The actor's lifeline is lengthened by its bottom handle; the handle stays
// on the narrow frame of its head at every zoom.
TEST(SequenceViewZoom, TheActorIsLengthenedByMouseAtEveryZoom) {
  for (int zoom : {10, 25, 50, 75, 100, 150, 200}) {
    Scene scene;
    Harness h;
    h.Open(scene.diagram);
    h.view.SetZoom(zoom);
    h.Paint();
    const Point head = Px(Harness::kActorHead);
    // Px gives pixels at 100 %, so they are scaled here: (67, 40) becomes (6, 4) at 10 % and (134,
    // 80) at 200 %. Click cannot be used, as it does not know the zoom.
    const Point press(head.x * zoom / 100, head.y * zoom / 100);
    h.view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, press));
    h.view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, press));
    h.Paint();
    ASSERT_EQ(h.view.GetSelectedRole(), h.Role(0)) << zoom;
    const CSelectionTracker& tracker = h.view.GetTracker();
    ASSERT_EQ(tracker.GetHandleMask(), 1 << CSelectionTracker::HitBottom) << zoom;
    const Rect handle = tracker.GetHandleRect(CSelectionTracker::HitBottom);
    const Point at((handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2);
    // At small zooms the frame is only a few pixels wide; the centre of the handle must still
    // count as the handle and not as the frame around it.
    EXPECT_EQ(tracker.HitTest(at), CSelectionTracker::HitBottom) << zoom;
    const int before = h.Role(0)->GetLifelineLength();
    // The same 40 pixels are 6000 twips at 10 % and 300 at 200 %, so the test asks only that the
    // lifeline grew.
    h.Drag(at, Point(at.x, at.y + 40));
    EXPECT_GT(h.Role(0)->GetLifelineLength(), before) << zoom;
    EXPECT_EQ(h.Integrity(), "") << zoom;
  }
}

}  // namespace
