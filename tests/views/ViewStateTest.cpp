// The state view driven by plain events: new states, pseudo-states, group
// states and notes from the palette and the context menu; transitions in
// transition mode; which of a transition and an element a click selects;
// group states carrying their contents and the list sorted by size after a
// drag; editing and deleting; the selection frame; and undo and redo of
// each change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewClassesSupport.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramState.h"
#include "model/ElementInfoBox.h"
#include "model/ElementState.h"
#include "platform/core/Archive.h"
#include "platform/core/RecordingDC.h"
#include "support/DiagramIntegrity.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "views/StateViewRequests.h"
#include "views/ViewState.h"

namespace {

// Builds the event a handler receives. The fifth field is true for a press or double click of the
// left button and false for a release, for the right button and for a move sent with
// MouseButton::None.
MouseEvent Mouse(MouseAction action, MouseButton button, Point pos) {
  const bool left = button == MouseButton::Left && action != MouseAction::Release;
  return MouseEvent{action, button, pos, 0, left, false};
}

// Y runs downwards into the negative, so top is the larger value, but the mean works for either
// sign. The tests use it for a point well inside an element, away from the edges where transitions
// leave.
Point Centre(const CElementBase& e) {
  const Rect r = e.GetRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Fixture with a view opened on an empty diagram in a fake window. The view edits its own copy of
// the document, so tests look at Copy() for results, and one that changes `document` itself hands
// it over again with SetDiagram.
class ViewStateTest : public ::testing::Test {
 protected:
  // The document is set up, and the project and hooks are given to the view, before OpenInWindow
  // shows the diagram.
  ViewStateTest() {
    document.SetAnalysis(1);
    document.SetName("Lampe schalten");
    document.SetShowInfo(0);
    view.SetProject(&project);
    view.SetFrameHooks(&hooks);
    OpenInWindow(view, window, &document);
  }
  // A paint, and the scroll ranges the window updates after it when the
  // drawn elements changed the diagram's extent.
  void Paint() {
    // The recorded drawing is dropped when the method ends. A test that wants to examine the
    // drawing calls OnPaint with its own RecordingDC.
    RecordingDC dc;
    const int posted = window.postedRangeUpdates;
    view.OnPaint(dc);
    // The fake window counts the posted range updates but does not run them, so the update is made
    // here, and only if this paint asked for one. Tests that scroll paint first for that reason.
    if (window.postedRangeUpdates != posted) view.UpdateScrollRanges();
  }
  // Looked up on each call instead of being kept, since SetDiagram gives the view another diagram
  // to copy.
  CDiagramState& Copy() { return *view.GetStateCopy(); }
  CommandRoute Route() { return view.GetCommandRoute(); }
  bool Enabled(int id) { return Route().Query(id).enabled; }
  void Run(int id) { Route().Execute(id); }
  void Undo() { Run(editcmd::Undo); }
  void Redo() { Run(editcmd::Redo); }
  // Client pixels of a diagram point at the view's zoom and scroll position.
  Point Px(Point logical) {
    // The scroll position counts unzoomed pixels, so it is subtracted before scaling. With 15
    // twips to a pixel, x = 17000 is pixel 1133; scrolled by 1000 at 200 % that gives (1133 -
    // 1000) * 2 = 266.
    const Point pos = view.GetScrollPosition();
    const int z = view.GetZoom();
    return {MulDiv(view.TwipsToPixelsX(logical.x) - pos.x, z, 100),
            MulDiv(view.TwipsToPixelsY(logical.y) - pos.y, z, 100)};
  }
  // Press and release at the same point, so nothing is dragged. On an element this takes no undo
  // step, on a transition it takes one, which the tests include in their step counts.
  void Click(Point logical) {
    view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px(logical)));
    view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px(logical)));
  }
  // The move carries no button, so the view has to remember the drag from the press. Both points
  // are diagram coordinates: a difference of 1500 is 100 pixels at 100 %.
  void Drag(Point from, Point to) {
    view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px(from)));
    view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px(to)));
    view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px(to)));
  }
  void RightClick(Point logical, int answer = 0) {
    // The answer is queued before the press because the press itself opens the menu. The default 0
    // picks no command, for tests that only look at the selection or the menu shown.
    window.menuAnswers.push_back(answer);
    view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Right, Px(logical)));
  }
  // A new element from the context menu at a point, drawn once.
  CElementBase* Create(int command, Point at) {
    // The point should be free, because a right click selects the element it hits. Callers clear
    // the selection first, since the commands for new elements are disabled while something is
    // selected.
    RightClick(at, command);
    Paint();
    // The new element is left selected, so this is the element just made. The pointer leads into
    // the view's copy; after an undo the tests fetch elements from Copy() again instead of using
    // it.
    return view.GetSelectedElement();
  }
  // Names in list order, newest first until a drag sorts the list. Pseudo-states count with their
  // empty name, while notes are no CElementStateBase and are left out, so an index here can differ
  // from one for GetAt.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& e : Copy().GetElements().GetItems())
      if (auto* s = dynamic_cast<CElementStateBase*>(e.get())) out.push_back(s->GetName());
    return out;
  }
  // The steps that undo could go back.
  int UndoSteps() { return view.GetHistory().GetPosition(); }

  // Members are destroyed in reverse order, so the view goes before the document, window, hooks
  // and project it was given.
  TestProject project;
  RecordingHooks hooks;
  FakeViewWindow window;
  CDiagramState document;
  CViewState view;
  ScriptedMessages messages;
};

// ---------------------------------------------------------------- creating

TEST_F(ViewStateTest, NewElementsFromTheMenuAndThePalette) {
  // One way of creating an element and what it should yield. A size of {0, 0} means that the size
  // is not checked.
  struct Case {
    int command;
    int typeId;
    bool palette;
    Size size;  // as placed, before it is drawn
  } cases[] = {
      {statecmd::NewStart, elementtype::StartEnd, false, {200, 200}},
      {statecmd::ToolEnd, elementtype::StartEnd, true, {200, 200}},
      {statecmd::NewHistory, elementtype::History, false, {200, 200}},
      {statecmd::ToolDeepHistory, elementtype::History, true, {200, 200}},
      {statecmd::NewGroup, elementtype::GroupState, false, {2700, 2700}},
      {statecmd::ToolGroup, elementtype::GroupState, true, {2700, 2700}},
      {statecmd::NewState, elementtype::State, false, {0, 0}},
      {statecmd::ToolState, elementtype::State, true, {0, 0}},
      {statecmd::NewInfoBox, elementtype::InfoBox, true, {0, 0}},
  };
  // Scrolled, so that the palette's place differs from the origin; a state
  // far out at the tail makes room for that.
  document.InsertElement(std::make_unique<CElementState>(&document))->SetRect(27000, -27000, 27000, -27000);
  // The view was opened before the far state was inserted, so the document is handed over again to
  // get that state into the copy.
  view.SetDiagram(&document);
  // This paint lets the scroll range grow to the far state; the scrolling below depends on it.
  Paint();
  view.OnHScroll(ScrollCode::ThumbTrack, 100);
  ASSERT_EQ(view.GetScrollPosition().x, 100);
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The counter also advances for palette cases, which leaves 3000 between right clicks. The
    // group placed at 10500 is 2700 wide and ends at 13200, so the next right click, at 13500,
    // hits empty space.
    const Point rightClick(4500 + 1500 * i++, -4500);
    // The element of the previous round is still selected and would keep the command disabled.
    view.Select(nullptr);
    ASSERT_TRUE(Enabled(c.command));
    const int before = Copy().GetElements().GetCount();
    if (c.palette) {
      Run(c.command);
    } else {
      RightClick(rightClick, c.command);
    }
    ASSERT_EQ(Copy().GetElements().GetCount(), before + 1);
    // New elements go to the head of the list, so the one just made is at index 0.
    CElementBase* made = Copy().GetAt(0);
    EXPECT_EQ(made->GetTypeId(), c.typeId);
    EXPECT_EQ(view.GetSelection(), made);
    const Rect r = made->GetRect();
    // The palette gives no position, so the element goes 300 twips in from the visible corner.
    // Scrolled by 100 pixels, that corner is at 100 * 15 = 1500, which makes x = 1800.
    const Point at = c.palette ? Point(1500 + 300, -300) : rightClick;
    EXPECT_EQ(Point(r.left, r.top), at);
    // The height is top minus bottom, as y is negative downwards.
    if (c.size != Size(0, 0)) EXPECT_EQ(Size(r.right - r.left, r.top - r.bottom), c.size);
    // Nothing new while something is selected.
    EXPECT_FALSE(Enabled(c.command));
  }
  // The nine cases were each put at the head, so case i is now at index 8 - i: the start state,
  // case 0, at 8 and the deep history, case 3, at 5.
  auto* start = dynamic_cast<CElementStartEnd*>(Copy().GetAt(8));
  auto* deep = dynamic_cast<CElementHistory*>(Copy().GetAt(5));
  ASSERT_TRUE(start && deep);
  EXPECT_TRUE(start->IsStart());
  EXPECT_FALSE(dynamic_cast<CElementStartEnd&>(*Copy().GetAt(7)).IsStart());
  EXPECT_TRUE(deep->IsDeep());
  EXPECT_FALSE(dynamic_cast<CElementHistory&>(*Copy().GetAt(6)).IsDeep());
  // A state is named after the number of elements before it (the far one
  // included).
  EXPECT_EQ(Names()[0], "Zustand8");
  // When this state was made there were six earlier cases and the far state, seven elements in
  // all. The next one counted eight.
  EXPECT_EQ(Names()[1], "Zustand7");
  EXPECT_EQ(UndoSteps(), 9);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
}

TEST_F(ViewStateTest, TheFirstStateIsZustand0AndUndoTakesEachNewElementBack) {
  Create(statecmd::NewState, {1000, -1000});
  EXPECT_EQ(Names(), std::vector<std::string>{"Zustand0"});
  view.Select(nullptr);
  Create(statecmd::NewStart, {1000, -4000});
  view.Select(nullptr);
  Create(statecmd::NewState, {4000, -1000});
  // The start state has no name of its own but counts as an element, so the second state gets
  // number 2 and not 1.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zustand2", "", "Zustand0"}));
  // A note at the right-click point, always offered.
  RightClick({6000, -6000}, statecmd::NewInfoBoxAtPoint);
  ASSERT_EQ(Copy().GetAt(0)->GetTypeId(), elementtype::InfoBox);
  EXPECT_EQ(Copy().GetAt(0)->GetRect().left, 6000);
  EXPECT_TRUE(view.IsDiagramModified());
  // Four elements were made in four steps, the note included. Each undo takes away the newest and
  // also clears the selection.
  for (std::size_t n : {3u, 2u, 1u, 0u}) {
    Undo();
    EXPECT_EQ(std::size_t(Copy().GetElements().GetCount()), n);
    EXPECT_EQ(view.GetSelection(), nullptr);
  }
  EXPECT_FALSE(Enabled(editcmd::Undo));
  // With all steps taken back the diagram counts as unmodified again, not only as empty.
  EXPECT_FALSE(view.IsDiagramModified());
  Redo();
  Redo();
  // Two redos bring back the oldest two steps, the first state and then the start state, which
  // lies at the head.
  EXPECT_EQ(Names(), (std::vector<std::string>{"", "Zustand0"}));
}

// ---------------------------------------------------------------- transitions

TEST_F(ViewStateTest, TransitionModeJoinsTheSourceToAValidTarget) {
  // The pointers of the three elements stay usable up to the undo near the end; after that only
  // the copy is examined.
  CElementBase* start = Create(statecmd::NewStart, {1000, -1000});
  view.Select(nullptr);
  CElementBase* state = Create(statecmd::NewState, {4000, -1000});
  view.Select(nullptr);
  CElementBase* end = Create(statecmd::NewEnd, {8000, -1000});
  Paint();
  // An end state starts nothing.
  ASSERT_EQ(view.GetSelection(), end);
  EXPECT_FALSE(Enabled(statecmd::NewTransition));
  view.Select(nullptr);
  EXPECT_FALSE(Enabled(statecmd::NewTransition));

  // The source of a transition is the element selected when the command runs, so it is clicked
  // first.
  Click(Centre(*start));
  ASSERT_EQ(view.GetSelection(), start);
  ASSERT_TRUE(Enabled(statecmd::NewTransition));
  Run(statecmd::NewTransition);
  EXPECT_TRUE(view.IsTransitionMode());
  EXPECT_EQ(view.GetConnectionSource(), start);
  EXPECT_FALSE(Enabled(statecmd::NewTransition));
  // No button is held here: in transition mode the cursor changes on a plain move, even over empty
  // space.
  view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px({3000, -3000})));
  EXPECT_EQ(window.cursor, CursorShape::ConnectTransition);

  // A start state ends nothing: the mode stays and the start state is selected.
  const int steps = UndoSteps();
  Click(Centre(*start));
  EXPECT_TRUE(view.IsTransitionMode());
  EXPECT_EQ(view.GetSelection(), start);
  EXPECT_TRUE(Copy().GetTransitions().empty());
  EXPECT_EQ(UndoSteps(), steps);

  Click(Centre(*state));
  EXPECT_FALSE(view.IsTransitionMode());
  EXPECT_EQ(view.GetSelection(), nullptr);
  EXPECT_EQ(view.GetConnectionSource(), nullptr);
  ASSERT_EQ(Copy().GetTransitions().size(), 1u);
  const CConnection& t = *Copy().GetTransitions()[0];
  EXPECT_EQ(t.GetEnd1(), start);
  EXPECT_EQ(t.GetEnd2(), state);
  EXPECT_EQ(t.GetKind(), kConnectionLinkOrTransition);
  EXPECT_EQ(t.HasEndArrow(), 1);
  EXPECT_EQ(t.HasStartArrow(), 0);
  // Each end keeps its own list of connections, so both must have been told of the new transition.
  EXPECT_EQ(start->GetConnectionCount(), 1);
  EXPECT_EQ(state->GetConnectionCount(), 1);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");

  // A click on empty space leaves the mode, and so does a right click.
  Click(Centre(*state));
  // Joining the transition cleared the selection, so the state was clicked again above to make
  // this command available.
  Run(statecmd::NewTransition);
  Click({15000, -15000});
  EXPECT_FALSE(view.IsTransitionMode());
  EXPECT_EQ(view.GetSelection(), nullptr);
  Click(Centre(*state));
  Run(statecmd::NewTransition);
  RightClick({15000, -15000});
  EXPECT_FALSE(view.IsTransitionMode());
  EXPECT_EQ(view.GetConnectionSource(), nullptr);
  EXPECT_EQ(window.shownMenus.back()[0].text, "Einfügen") << "the right click goes on to its menu";
  EXPECT_EQ(Copy().GetTransitions().size(), 1u);

  Undo();
  EXPECT_TRUE(Copy().GetTransitions().empty());
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
  Redo();
  EXPECT_EQ(Copy().GetTransitions().size(), 1u);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
}

// A state can be its own target. The loop is then attached to it twice, once for each end, which
// is why its connection count is 2.
TEST_F(ViewStateTest, ASelfTransitionLoopsWithItsArrow) {
  CElementBase* state = Create(statecmd::NewState, {4000, -4000});
  Run(statecmd::NewTransition);
  Click(Centre(*state));
  ASSERT_EQ(Copy().GetTransitions().size(), 1u);
  CConnection& loop = *Copy().GetTransitions()[0];
  EXPECT_EQ(loop.GetEnd1(), state);
  EXPECT_EQ(loop.GetEnd2(), state);
  EXPECT_EQ(state->GetConnectionCount(), 2);
  // The route is calculated while painting, so the bend points are read after this paint. The
  // device context is kept here to search its strokes for the arrow head.
  RecordingDC dc;
  view.OnPaint(dc);
  // Out along the right edge and back in at the top, the arrow at the top.
  const Rect r = state->GetRect();
  ASSERT_EQ(loop.GetBendPoints().size(), 5u);
  EXPECT_EQ(loop.GetBendPoints().front(), Point(r.right, (r.top + r.bottom) / 2));
  EXPECT_EQ(loop.GetBendPoints().back(), Point((r.left + r.right) / 2, r.top));
  // The two slanted strokes of the arrow head meet at its tip on the top edge.
  const Point tip((r.left + r.right) / 2, r.top);
  int strokes = 0;
  for (const auto& op : dc.OpsNamed("LineTo")) {
    const Point from(op.args[0], op.args[1]), to(op.args[2], op.args[3]);
    // The last piece of the loop also reaches the tip but runs straight down, so its x equals that
    // of the tip. Asking for a different x leaves the slanted strokes.
    if ((from == tip && to.x != tip.x) || (to == tip && from.x != tip.x)) ++strokes;
  }
  EXPECT_EQ(strokes, 2);
  // Removing the state removes its loop once.
  Click(Centre(*state));
  Run(editcmd::Delete);
  EXPECT_TRUE(Copy().GetTransitions().empty());
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
}

// The source of a transition being drawn is never deleted or edited away.
TEST_F(ViewStateTest, DeleteAndEditAreDisabledInTransitionMode) {
  // No answers are scripted, as no dialog should open; the list of templates stays empty if none
  // does.
  ScriptedDialogs dialogs;
  CElementBase* a = Create(statecmd::NewState, {1000, -1000});
  view.Select(nullptr);
  CElementBase* b = Create(statecmd::NewState, {5000, -1000});
  Click(Centre(*a));
  EXPECT_TRUE(Enabled(editcmd::Delete));
  EXPECT_TRUE(Enabled(editcmd::Edit));
  Run(statecmd::NewTransition);
  EXPECT_FALSE(Enabled(editcmd::Delete));
  EXPECT_FALSE(Enabled(editcmd::Edit));
  // Del and Enter do nothing then.
  Run(editcmd::Delete);
  Run(editcmd::Edit);
  // The double click on the source must neither open its dialog nor join it to itself: the mode is
  // still on afterwards.
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px(Centre(*a))));
  EXPECT_EQ(Copy().GetElements().GetCount(), 2);
  EXPECT_TRUE(dialogs.templates.empty());
  ASSERT_TRUE(view.IsTransitionMode());
  Click(Centre(*b));
  ASSERT_EQ(Copy().GetTransitions().size(), 1u);
  EXPECT_EQ(Copy().GetTransitions()[0]->GetEnd1(), a);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
}

// ---------------------------------------------------------------- clicks

TEST_F(ViewStateTest, ALeftClickPrefersTheTransitionARightClickTheElement) {
  CElementBase* state = Create(statecmd::NewState, {4000, -4000});
  Run(statecmd::NewTransition);
  Click(Centre(*state));
  Paint();
  const CConnection* loop = Copy().GetTransitions()[0].get();
  // Just inside the state's right edge, where the loop leaves it.
  const Rect r = state->GetRect();
  // 45 twips are 3 pixels at 100 %, close enough to the edge to hit the loop and still inside the
  // state. The two assertions below check that the point really lies on both.
  const Point both(r.right - 45, (r.top + r.bottom) / 2);
  ASSERT_TRUE(state->GetRect().left < both.x);
  ASSERT_NE(const_cast<CConnection*>(loop)->HitTest(both.x, both.y), nullptr);

  const int steps = UndoSteps();
  Click(both);
  EXPECT_EQ(view.GetSelectedTransition(), loop);
  EXPECT_EQ(view.GetSelectedElement(), nullptr);
  // Every click on a transition is a step, whether its route moves or not.
  EXPECT_EQ(UndoSteps(), steps + 1);
  // Fetched again after the step, since the comparison further down is by address.
  loop = Copy().GetTransitions()[0].get();

  RightClick(both);
  EXPECT_EQ(view.GetSelection(), Copy().GetAt(0));
  ASSERT_FALSE(window.shownMenus.empty());
  const std::vector<MenuItem>& menu = window.shownMenus.back();
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].text, "Bearbeiten");
  EXPECT_EQ(menu[1].text, "Löschen");
  // Outside the state only the transition is hit.
  RightClick({r.right + 500, (r.top + r.bottom) / 2 + 600});
  EXPECT_EQ(view.GetSelectedTransition(), loop);
  EXPECT_EQ(window.shownMenus.back().size(), 2u);
  // Nothing hit: "Allgemein" with its "Einfügen".
  RightClick({15000, -15000});
  EXPECT_EQ(view.GetSelection(), nullptr);
  const std::vector<MenuItem>& general = window.shownMenus.back();
  ASSERT_EQ(general.size(), 4u);
  ASSERT_EQ(general[0].items.size(), 6u);
  EXPECT_EQ(general[0].items[2].text, "Neuer Zustand");
  EXPECT_EQ(general[2].id, statecmd::Workspace);
  EXPECT_EQ(general[3].id, statecmd::DiagramInfo);
}

TEST_F(ViewStateTest, ATransitionsRouteIsDraggedAfterItsStep) {
  CElementBase* a = Create(statecmd::NewState, {1000, -1000});
  view.Select(nullptr);
  CElementBase* b = Create(statecmd::NewState, {6000, -5000});
  Click(Centre(*a));
  Run(statecmd::NewTransition);
  Click(Centre(*b));
  Paint();
  CConnection* t = Copy().GetTransitions()[0].get();
  // Four points make three pieces: out of one state, a vertical piece between points 1 and 2, and
  // into the other state. The vertical piece is the one dragged sideways.
  ASSERT_EQ(t->GetBendPoints().size(), 4u);
  const int x = t->GetBendPoints()[1].x;
  ASSERT_EQ(t->GetBendPoints()[2].x, x);
  // Halfway along the vertical piece, away from its corners and from both states.
  const int y = (t->GetBendPoints()[1].y + t->GetBendPoints()[2].y) / 2;
  // 600 twips are exactly 40 pixels, so converting to pixels and back loses nothing of the
  // distance.
  Drag({x, y}, {x + 600, y});
  Paint();
  EXPECT_EQ(t->GetBendPoints()[1].x, x + 600);
  EXPECT_TRUE(t->HasCustomRoute());
  // The press takes its step before the route moves, so one undo is enough to restore the old
  // route.
  Undo();
  Paint();
  EXPECT_EQ(Copy().GetTransitions()[0]->GetBendPoints()[1].x, x);
}

// ---------------------------------------------------------------- nesting

TEST_F(ViewStateTest, AGroupStateCarriesItsContentsAndTheListIsSortedAfterTheDrag) {
  // The state is made before the group because the group will cover this place: it reaches from
  // 1500 to 4200, and a right click there would hit it.
  CElementBase* inner = Create(statecmd::NewState, {2100, -2100});
  view.Select(nullptr);
  CElementBase* group = Create(statecmd::NewGroup, {1500, -1500});
  view.Select(nullptr);
  CElementBase* outside = Create(statecmd::NewState, {6000, -1500});
  view.Select(nullptr);
  Paint();
  // New elements go to the head unsorted: the group covers its state.
  ASSERT_EQ(Copy().GetAt(1), group);
  ASSERT_EQ(Copy().GetAt(2), inner);
  const Rect innerBefore = inner->GetRect();
  const Rect outsideBefore = outside->GetRect();
  Click(Centre(*inner));
  EXPECT_EQ(view.GetSelection(), group) << "the group lies on top before any drag";
  const int steps = UndoSteps();

  // 100 pixels right and down.
  Drag({1605, -1605}, {3105, -3105});
  Paint();
  EXPECT_EQ(group->GetRect().left, 3000);
  EXPECT_EQ(group->GetRect().top, -3000);
  EXPECT_EQ(group->GetRect().right - group->GetRect().left, 2700) << "a move keeps the size";
  EXPECT_EQ(inner->GetRect().left, innerBefore.left + 1500);
  EXPECT_EQ(inner->GetRect().top, innerBefore.top - 1500);
  // This state starts at 6000, beyond the group's right edge at 4200, so it is not among the
  // contents and stays.
  EXPECT_EQ(outside->GetRect(), outsideBefore);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // Smallest first: the nested state is hit before its group now.
  EXPECT_EQ(Copy().GetAt(2), group);
  Click(Centre(*inner));
  EXPECT_EQ(view.GetSelection(), inner);

  Undo();
  Paint();
  // The undo also restores the order of the list: the group is back at index 1, ahead of its
  // state.
  EXPECT_EQ(Copy().GetAt(1)->GetTypeId(), elementtype::GroupState);
  EXPECT_EQ(Copy().GetAt(2)->GetRect(), innerBefore);
  Redo();
  EXPECT_EQ(Copy().GetAt(2)->GetTypeId(), elementtype::GroupState);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
}

TEST_F(ViewStateTest, ADragOutOfTheAreaMovesNothingTakesNoStepButSorts) {
  // A loaded group lies at the head of the list, over its state.
  CDiagramState loaded;
  loaded.SetAnalysis(1);
  loaded.InsertElement(std::make_unique<CElementState>(&loaded));
  loaded.InsertElement(std::make_unique<CElementGroupState>(&loaded, 0));
  // Inserting puts elements at the head, so index 1 is the state inserted first and index 0 the
  // group over it.
  loaded.GetAt(1)->SetRect(1500, -1500, 1500, -1500);
  loaded.GetAt(0)->SetRect(300, -300, 3000, -3000);
  view.SetDiagram(&loaded);
  Paint();
  ASSERT_EQ(Copy().GetAt(0)->GetTypeId(), elementtype::GroupState);
  // A move 2000 to the left would put the group's left edge at 300 - 2000 = -1700, outside the
  // area, so the whole move is refused.
  Drag({400, -400}, {-1600, -400});
  Paint();
  EXPECT_EQ(Copy().GetAt(1)->GetRect().left, 300);
  EXPECT_FALSE(Enabled(editcmd::Undo));
  EXPECT_EQ(Copy().GetAt(1)->GetTypeId(), elementtype::GroupState) << "sorted all the same";
  // `loaded` is a local and is destroyed before the fixture's view, so the view has to let go of
  // it first.
  view.SetDiagram(nullptr);
}

// ---------------------------------------------------------------- editing

TEST_F(ViewStateTest, EditingATransitionNamesItAfterItsLabelOnOkOnly) {
  CDiagramClasses classes;
  document.SetParent(&classes);
  document.SetOwnerClassName("Lampe");
  // Parent and class name were set after the view was opened, so the document is handed over
  // again.
  view.SetDiagram(&document);
  CElementBase* a = Create(statecmd::NewState, {1000, -1000});
  view.Select(nullptr);
  CElementBase* b = Create(statecmd::NewState, {6000, -1000});
  Click(Centre(*a));
  Run(statecmd::NewTransition);
  Click(Centre(*b));
  Paint();
  const CConnection* t = Copy().GetTransitions()[0].get();
  // The first bend point is where the route leaves its source. It lies on the state's edge as
  // well, but a left click there prefers the transition.
  const Point on = t->GetBendPoints()[0];
  const int steps = UndoSteps();

  ScriptedDialogs dialogs;
  // Cancel: the click's step only.
  dialogs.Then([&](DialogRequest& r) {
    auto& request = static_cast<EditTransitionRequest&>(r);
    EXPECT_EQ(request.working.GetOwner(), &Copy()) << "the dialog finds the class through the diagram";
    return kIdCancel;
  });
  // A double click follows an ordinary click. The press on the transition takes the one step
  // expected below, and the cancelled dialog adds none.
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px(on)));
  view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px(on)));
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px(on)));
  EXPECT_EQ(dialogs.templates, std::vector<int>{EditTransitionRequest::kTemplateId});
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Copy().GetTransitions()[0]->GetName(), "");

  // The dialog changes a working event; it reaches the transition only when the answer is kIdOk.
  dialogs.Then([](DialogRequest& r) {
    CElementEvent& e = static_cast<EditTransitionRequest&>(r).working;
    e.SetName("klick");
    e.GetArguments() = {"x", "y"};
    e.SetCondition("aktiv");
    e.SetAction("zeichne");
    return kIdOk;
  });
  ASSERT_TRUE(Enabled(editcmd::Edit));
  Run(editcmd::Edit);
  EXPECT_EQ(UndoSteps(), steps + 2);
  const CConnection& edited = *Copy().GetTransitions()[0];
  // The label is put together from the parts of the event: name, arguments in parentheses,
  // condition in brackets, and the action after a slash.
  EXPECT_EQ(edited.GetName(), "klick (x, y) [aktiv] / zeichne");
  EXPECT_EQ(edited.GetEvent().GetCondition(), "aktiv");
  Undo();
  // One undo takes back both the label and the event it was made from.
  EXPECT_EQ(Copy().GetTransitions()[0]->GetName(), "");
  EXPECT_EQ(Copy().GetTransitions()[0]->GetEvent().GetName(), "");
  view.SetDiagram(nullptr);
}

TEST_F(ViewStateTest, EditingAnElementTakesItsStepEvenWhenCancelled) {
  ScriptedDialogs dialogs;
  CElementBase* state = Create(statecmd::NewState, {1000, -1000});
  view.Select(nullptr);
  CElementBase* start = Create(statecmd::NewStart, {5000, -1000});
  view.Select(nullptr);
  Paint();
  const int steps = UndoSteps();
  // Unlike a transition, an element takes its step for the edit itself. The click before it takes
  // none, so the cancelled dialog accounts for the single step.
  dialogs.ThenCancel();
  Click(Centre(*state));
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px(Centre(*state))));
  EXPECT_EQ(dialogs.templates, std::vector<int>{EditStateRequest::kTemplateId});
  EXPECT_EQ(UndoSteps(), steps + 1);

  dialogs.Then([](DialogRequest& r) {
    static_cast<EditSmallStateRequest&>(r).name = "an";
    return kIdOk;
  });
  Click(Centre(*start));
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px(Centre(*start))));
  EXPECT_EQ(dialogs.templates.back(), EditSmallStateRequest::kTemplateId);
  // The start state was made last and is therefore first in the list.
  EXPECT_EQ(Names()[0], "an");
  Undo();
  EXPECT_EQ(Names()[0], "");
}

// ---------------------------------------------------------------- deleting

TEST_F(ViewStateTest, DeleteRemovesATransitionAloneOrAnElementWithItsTransitions) {
  CElementBase* a = Create(statecmd::NewState, {1000, -1000});
  view.Select(nullptr);
  CElementBase* b = Create(statecmd::NewState, {6000, -1000});
  view.Select(nullptr);
  CElementBase* c = Create(statecmd::NewState, {6000, -6000});
  // Both transitions start at `a`, so deleting `a` later affects whatever is left of them. After
  // each join nothing is selected and the mode is off, so the next round can click `a` again.
  for (CElementBase* target : {b, c}) {
    Click(Centre(*a));
    Run(statecmd::NewTransition);
    Click(Centre(*target));
  }
  Paint();
  ASSERT_EQ(Copy().GetTransitions().size(), 2u);

  // A transition alone; nothing is selected afterwards.
  const Point on = Copy().GetTransitions()[0]->GetBendPoints()[0];
  Click(on);
  ASSERT_NE(view.GetSelectedTransition(), nullptr);
  ASSERT_TRUE(Enabled(editcmd::Delete));
  Run(editcmd::Delete);
  EXPECT_EQ(Copy().GetTransitions().size(), 1u);
  EXPECT_EQ(Copy().GetElements().GetCount(), 3);
  EXPECT_EQ(view.GetSelection(), nullptr);
  EXPECT_EQ(b->GetConnectionCount(), 0);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");

  // An element with its transitions; the new head is selected.
  Click(Centre(*a));
  Run(editcmd::Delete);
  EXPECT_TRUE(Copy().GetTransitions().empty());
  EXPECT_EQ(Copy().GetElements().GetCount(), 2);
  EXPECT_EQ(view.GetSelection(), Copy().GetAt(0));
  // The transition to `c` went with its source, and `c` must no longer list it.
  EXPECT_EQ(c->GetConnectionCount(), 0);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");

  // The first undo brings back `a` with its transition to `c`, the second the transition to `b`
  // that was deleted alone.
  Undo();
  EXPECT_EQ(Copy().GetTransitions().size(), 1u);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
  Undo();
  EXPECT_EQ(Copy().GetTransitions().size(), 2u);
  EXPECT_EQ(DiagramIntegrity(Copy()), "");
}

// ---------------------------------------------------------------- the frame

TEST_F(ViewStateTest, TheFrameFollowsTheElementAndATransitionOutOfRangeIsDropped) {
  // Only a group state can be resized.
  struct Case {
    int command;
    bool handles;
  } cases[] = {{statecmd::NewGroup, true}, {statecmd::NewState, false}, {statecmd::NewHistory, false},
               {statecmd::NewStart, false}};
  for (const Case& c : cases) {
    view.Select(nullptr);
    // The index in the array sets the place: 1500, 4500, 7500 and 10500. The group, 2700 wide,
    // ends at 4200 and does not cover the next point.
    CElementBase* e = Create(c.command, {1500 + 3000 * int(&c - cases), -1500});
    Paint();
    EXPECT_TRUE(view.GetTracker().IsVisible()) << c.command;
    // A mask of 0 means a frame without handles, which can be seen but not pulled.
    EXPECT_EQ(view.GetTracker().GetHandleMask() != 0, c.handles) << c.command;
    EXPECT_EQ(view.GetTracker().GetStyle(), e->GetTrackerStyle()) << c.command;
  }

  // Two states far to the right, joined, seen at 200 % scrolled over to them.
  view.Select(nullptr);
  // Far enough right that the view has to scroll to show the states at 200 %: x = 17000 is pixel
  // 1133, or 2266 when zoomed.
  CElementBase* a = Create(statecmd::NewState, {17000, -1000});
  view.Select(nullptr);
  CElementBase* b = Create(statecmd::NewState, {19000, -3000});
  Click(Centre(*a));
  Run(statecmd::NewTransition);
  Click(Centre(*b));
  view.SetZoom(200);
  // Painting at the new zoom brings the scroll range up to date before the view is scrolled.
  Paint();
  view.OnHScroll(ScrollCode::ThumbTrack, 1000);
  Paint();
  const Point on = Copy().GetTransitions()[0]->GetBendPoints()[0];
  Click(on);
  Paint();
  ASSERT_NE(view.GetSelectedTransition(), nullptr);
  EXPECT_TRUE(view.GetTracker().IsVisible());
  EXPECT_EQ(view.GetTracker().GetStyle(), trackerstyle::HatchedBorder);
  // Scrolled back its frame would lie beyond the drawable range: it goes.
  view.OnHScroll(ScrollCode::ThumbTrack, 0);
  Paint();
  // It is the paint that clears the selection, not just the frame, so Delete is disabled as well.
  EXPECT_EQ(view.GetSelection(), nullptr);
  EXPECT_FALSE(view.GetTracker().IsVisible());
  EXPECT_FALSE(Enabled(editcmd::Delete));
}

TEST_F(ViewStateTest, FocusSetsTheStatePalette) {
  // Drops what opening the window may have recorded, so that the list holds only what this focus
  // event sets.
  hooks.palettes.clear();
  view.HandleFocus(FocusEvent{true});
  EXPECT_EQ(hooks.palettes, std::vector<int>{4});
  EXPECT_EQ(hooks.states.back().mode, -1);
}

}  // namespace
