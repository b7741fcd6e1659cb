// The state elements: their sizes from their texts, placement once between
// drawings, the group state carrying what lies inside it, records, copies,
// connection rules, drawing and the dialogs they run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DiagramState.h"
#include "model/ElementEvent.h"
#include "model/ElementState.h"
#include "platform/core/Archive.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"

namespace {

using namespace recordbytes;


// Fonts of 10 points: on the recording device a character is 100 units
// wide and a line 200 high at zoom 100.
class StateElementTest : public ::testing::Test {
 protected:
  // Both text categories share one font, so expected sizes can be worked out by counting
  // characters: "Warten" has 6, which makes 600 units, and its single line is 200 high.
  StateElementTest() {
    for (int category : {kTextStates, kTextStateContents}) project.options.SetFont(category, "Arial", 10, 0, 0, 0, 0);
  }
  // Drawing is also what lays an element out, so tests call this before they check a final size.
  // The recording is cleared first, which means dc holds only the operations of the latest call.
  void Draw(CElementBase& e, int zoom = 100) {
    TestDrawServices view(&project, zoom);
    dc.Clear();
    e.Draw(dc, view);
  }
  // An archive built without bytes writes, and Load hands the same Serialize an archive with bytes
  // to read. The tests rely on both directions running through that one method.
  Bytes Store(CElementBase& e) {
    Archive ar(&project);
    e.Serialize(ar);
    return ar.GetBytes();
  }
  // The check for remaining bytes catches an element that reads less than its record holds, which
  // the values alone might not show.
  template <class T>
  void Load(T& e, const Bytes& bytes) {
    Archive ar(bytes, &project);
    e.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
  }
  // The result points at the recorded operations and holds no copies of them. Draw clears the
  // recording, so fetch the list again after each drawing.
  std::vector<const RecordingDC::Op*> OpsNamed(const std::string& name) const {
    std::vector<const RecordingDC::Op*> ops;
    for (const auto& op : dc.Ops())
      if (op.name == name) ops.push_back(&op);
    return ops;
  }
  // The activity starts with a null owner. The state that receives it through AddActivity takes
  // over the pointer.
  static std::unique_ptr<CElementEvent> Activity(int kind, const std::string& action) {
    auto e = std::make_unique<CElementEvent>(nullptr, kind, false);
    e->SetAction(action);
    return e;
  }

  // The framework builds a new fixture for each test, so a changed option such as do3D does not
  // reach the next one.
  TestProject project;
  CDiagramState diagram;
  RecordingDC dc;
};

TEST_F(StateElementTest, SizesComeFromTheElementsAndTheirTexts) {
  CElementHistory history(&diagram, false);
  CElementStartEnd start(&diagram, true);
  CElementStartEnd end(&diagram, false);
  struct Case {
    const char* what;
    CElementBase* element;
    Rect placed;  // after SetRect
    Rect drawn;   // after the first drawing
  };
  // For these kinds SetRect uses only the top left corner: the 8000 by 8000 rectangle passed below
  // shrinks to 200 by 200. The history element alone grows again, to 250, when it is first drawn.
  // Y runs downwards into the negative, so a bottom is smaller than its top.
  const std::vector<Case> cases = {
      {"history", &history, Rect(1000, -1000, 1200, -1200), Rect(1000, -1000, 1250, -1250)},
      {"start", &start, Rect(1000, -1000, 1200, -1200), Rect(1000, -1000, 1200, -1200)},
      {"end", &end, Rect(1000, -1000, 1200, -1200), Rect(1000, -1000, 1200, -1200)},
  };
  for (const Case& c : cases) {
    c.element->SetRect(1000, -1000, 9000, -9000);
    EXPECT_EQ(c.element->GetRect(), c.placed) << c.what;
    Draw(*c.element);
    EXPECT_EQ(c.element->GetRect(), c.drawn) << c.what;
    EXPECT_EQ(c.element->GetDeviceRect(), c.drawn) << c.what;
  }

  // A state is its name plus 200 each way; an activity adds 150 and its own height.
  CElementState state(&diagram);
  state.SetName("Warten");
  // The rectangle is empty on purpose, so the size found after drawing can only come from the
  // texts.
  state.SetRect(1000, -1000, 1000, -1000);
  Draw(state);
  // Width is 6 characters * 100 + 200 = 800, height is one line of 200 + 200 = 400.
  EXPECT_EQ(state.GetRect(), Rect(1000, -1000, 1800, -1400));
  state.AddActivity(Activity(kEventEntry, "init"));  // "entry / init"
  Draw(state);
  // "entry / init" has 12 characters, so it needs 1200 + 150 = 1350 and outgrows the 800 of the
  // name. The height is 400 for the name, 150 extra and 200 for the line, 750 in all.
  EXPECT_EQ(state.GetRect(), Rect(1000, -1000, 1000 + 1200 + 150, -1000 - 400 - 150 - 200));
  // The extra 150 is split evenly, 75 on each side. The text starts at 1000 + 75 and at -1400 -
  // 75, and ends 75 short of the state's right and bottom edges.
  EXPECT_EQ(state.GetActivities()[0]->GetRect(), Rect(1075, -1475, 2275, -1675));
  // The label covers the name part only, 400 high, but over the full width that the activity has
  // forced.
  EXPECT_EQ(state.GetLabelRect(), Rect(1000, -1000, 2350, -1400));
  // The minimum width follows the name alone, 800 and not 1350, while the minimum height does
  // include the activity.
  EXPECT_EQ(state.GetMinSize(), Size(800, 750));
  // At 50 % the logical size stays; the drawing halves.
  state.InvalidateLayout();
  Draw(state, 50);
  EXPECT_EQ(state.GetRect(), Rect(1000, -1000, 2350, -1750));
  // Each device coordinate is the logical one * 50 / 100, for example 2350 to 1175 and -1750 to
  // -875.
  EXPECT_EQ(state.GetDeviceRect(), Rect(500, -500, 1175, -875));

  // A group grows to its label; a larger one keeps its size.
  CElementGroupState group(&diagram, 0);
  // "Betrieb" has 7 characters, so the label needs 700 + 200 = 900 by 400, more than the 100 by
  // 100 set here.
  group.SetName("Betrieb");
  group.SetRect(0, 0, 100, -100);
  Draw(group);
  EXPECT_EQ(group.GetRect(), Rect(0, 0, 900, -400));
  CElementGroupState large(&diagram, 0);
  large.SetName("Betrieb");
  large.SetRect(0, 0, 2700, -2700);
  Draw(large);
  EXPECT_EQ(large.GetRect(), Rect(0, 0, 2700, -2700));
}

// The same sequence runs for three kinds: place, place again, draw, place. The second call has no
// effect and the one after the drawing does. Only the left edge is compared, because the sizes
// follow different rules.
TEST_F(StateElementTest, OnlyTheFirstPlacementBetweenTwoDrawingsCounts) {
  CElementState state(&diagram);
  CElementHistory history(&diagram, true);
  CElementGroupState group(&diagram, 0);
  for (CElementBase* e : std::vector<CElementBase*>{&state, &history, &group}) {
    e->SetRect(1000, -1000, 3000, -3000);
    e->SetRect(5000, -5000, 7000, -7000);
    EXPECT_EQ(e->GetRect().left, 1000);
    Draw(*e);
    e->SetRect(5000, -5000, 7000, -7000);
    EXPECT_EQ(e->GetRect().left, 5000);
  }
}

TEST_F(StateElementTest, TheGroupCarriesWhatLiesInsideItBeforeAndAfter) {
  // The elements are inserted into the diagram, not kept as locals, because the diagram is the
  // only link between the group and the others. It owns them from here on, and the raw pointers
  // are just for access.
  auto* group = static_cast<CElementGroupState*>(diagram.InsertElement(std::make_unique<CElementGroupState>(&diagram, 0)));
  auto* inside = static_cast<CElementState*>(diagram.InsertElement(std::make_unique<CElementState>(&diagram)));
  auto* outside = static_cast<CElementState*>(diagram.InsertElement(std::make_unique<CElementState>(&diagram)));
  auto* event = static_cast<CElementEvent*>(diagram.InsertElement(std::make_unique<CElementEvent>(&diagram, 0, true)));
  inside->SetRect(1000, -1000, 1800, -1400);
  outside->SetRect(8000, -1000, 8800, -1400);
  event->SetRect(2000, -2000, 2100, -2100);
  // A new group does not take what lies below it at its first placement.
  group->SetRect(500, -500, 5000, -5000);
  EXPECT_EQ(inside->GetRect().left, 1000);
  // A new group starts with the value 1 and its first placement uses that up, so the next move
  // carries the contents.
  EXPECT_EQ(group->GetSkipCarry(), 0);
  // Drawing opens every element for another placement. Without it the group's next SetRect would
  // be the second between two drawings and would be ignored.
  for (CElementBase* e : std::vector<CElementBase*>{group, inside, outside, event}) Draw(*e);

  // Moved by (1000, -500): the state inside goes along, the rest stays.
  const Rect before = inside->GetRect();  // as laid out: 200 by 200 without a name
  group->SetRect(1500, -1000, 6000, -5500);
  EXPECT_EQ(inside->GetRect(), Rect(before.left + 1000, before.top - 500, before.right + 1000, before.bottom - 500));
  // This state starts at 8000, beyond the group's old right edge of 5000.
  EXPECT_EQ(outside->GetRect().left, 8000);
  // The event did lie inside the group, at 2000, -2000, and still stays: lying inside is not
  // enough for an event to be carried.
  EXPECT_EQ(event->GetRect().left, 2000);
  for (CElementBase* e : std::vector<CElementBase*>{group, inside, outside, event}) Draw(*e);

  // Resized so that the state's shifted corner falls outside: it stays.
  group->SetRect(2500, -1000, 2900, -5500);
  EXPECT_EQ(inside->GetRect().left, 2000);
}

// The inner state lies in both groups. If the outer group moved it directly and the inner group
// moved it again, it would end at 4000; one shift of 1000 from 2000 gives the expected 3000.
TEST_F(StateElementTest, NestedGroupsMoveTheirInnerStatesOnce) {
  auto* outer = diagram.InsertElement(std::make_unique<CElementGroupState>(&diagram, 0));
  auto* inner = diagram.InsertElement(std::make_unique<CElementGroupState>(&diagram, 0));
  auto* state = diagram.InsertElement(std::make_unique<CElementState>(&diagram));
  outer->SetRect(0, 0, 9000, -9000);
  inner->SetRect(1000, -1000, 6000, -6000);
  state->SetRect(2000, -2000, 2800, -2400);
  // All three need a drawing here, or the placements made above would block the coming move.
  for (CElementBase* e : {outer, inner, state}) Draw(*e);
  outer->SetRect(1000, 0, 10000, -9000);
  EXPECT_EQ(inner->GetRect().left, 2000);
  EXPECT_EQ(state->GetRect().left, 3000);
}

TEST_F(StateElementTest, RecordsAndCopies) {
  CElementState state(&diagram);
  state.SetName("Warten");
  state.SetRect(1000, -1000, 2000, -1500);
  state.AddActivity(Activity(kEventEntry, "init"));
  state.AddActivity(Activity(kEventExit, ""));
  // The expected record is the rectangle, the name, the number of activities and then each
  // activity's own record in list order.
  Bytes expected;
  RectBytes(expected, Rect(1000, -1000, 2000, -1500));
  Str(expected, "Warten");
  Int(expected, 2);
  for (const auto& a : state.GetActivities()) {
    // These bytes come from the activity's own Serialize, so the test fixes where and how often
    // activities are written, not their inner format.
    const Bytes b = Store(*a);
    expected.insert(expected.end(), b.begin(), b.end());
  }
  // Comparing as hex text makes a mismatch readable in the failure message.
  EXPECT_EQ(Hex(Store(state)), Hex(expected));
  CElementState back(&diagram);
  Load(back, expected);
  ASSERT_EQ(back.GetActivities().size(), 2u);
  EXPECT_EQ(back.GetActivities()[0]->GetLabelText(), "entry / init");
  EXPECT_EQ(back.GetActivities()[1]->GetKind(), kEventExit);
  // Pointers cannot come from the bytes. The state that reads the record has to enter itself and
  // its diagram in each activity.
  EXPECT_EQ(back.GetActivities()[0]->GetOwnerState(), &back);
  EXPECT_EQ(back.GetActivities()[0]->GetOwner(), &diagram);
  EXPECT_TRUE(back.NeedsLayout());

  struct Case {
    const char* what;
    std::unique_ptr<CElementStateBase> element;
    std::unique_ptr<CElementStateBase> empty;
    int flag;  // -1: no flag
  };
  // Where a kind has a flag, the empty element is built with the opposite value. An identical
  // record after loading then proves that the flag was read and not left over from the
  // constructor.
  std::vector<Case> cases;
  cases.push_back({"deep history", std::make_unique<CElementHistory>(&diagram, true),
                   std::make_unique<CElementHistory>(&diagram, false), 1});
  cases.push_back({"end", std::make_unique<CElementStartEnd>(&diagram, false),
                   std::make_unique<CElementStartEnd>(&diagram, true), 0});
  cases.push_back({"group", std::make_unique<CElementGroupState>(&diagram, 0),
                   std::make_unique<CElementGroupState>(&diagram, 0), -1});
  for (Case& c : cases) {
    c.element->SetName("Punkt");
    c.element->SetRect(300, -300, 500, -500);
    Bytes bytes;
    RectBytes(bytes, c.element->GetRect());
    Str(bytes, "Punkt");
    // The flag follows the name. A group has none, and its record ends with the name.
    if (c.flag >= 0) Int(bytes, c.flag);
    EXPECT_EQ(Hex(Store(*c.element)), Hex(bytes)) << c.what;
    Load(*c.empty, bytes);
    EXPECT_EQ(Hex(Store(*c.empty)), Hex(bytes)) << c.what;
    // Taking the rectangle from a record does not set the moved mark.
    EXPECT_FALSE(c.empty->IsMoved()) << c.what;
  }

  // A copy has its own activities, owned by the copy.
  CDiagramState other;
  // The copy goes into a second diagram, so activities that still pointed to the source's diagram
  // would be noticed.
  CElementState copy(&other, state);
  ASSERT_EQ(copy.GetActivities().size(), 2u);
  EXPECT_NE(copy.GetActivities()[0].get(), state.GetActivities()[0].get());
  EXPECT_EQ(copy.GetActivities()[0]->GetOwnerState(), &copy);
  EXPECT_EQ(copy.GetActivities()[0]->GetOwner(), &other);
  EXPECT_EQ(Hex(Store(copy)), Hex(Store(state)));
  EXPECT_FALSE(copy.IsMoved());
  // A loaded or copied group carries its contents from its first move on.
  CElementGroupState loaded(&diagram, 0);
  EXPECT_EQ(loaded.GetSkipCarry(), 1);
  // Index 2 is the group. This line and the cast below depend on the order in which the cases were
  // added.
  Load(loaded, Store(*cases[2].element));
  EXPECT_EQ(loaded.GetSkipCarry(), 0);
  EXPECT_EQ(CElementGroupState(&diagram, static_cast<CElementGroupState&>(*cases[2].element)).GetSkipCarry(), 0);

  // Exchange swaps contents.
  CElementHistory a(&diagram, true), b(&diagram, false);
  a.SetName("a");
  b.SetName("b");
  // Name and deep flag must both cross over: a was the deep one, and afterwards b is.
  a.Exchange(b);
  EXPECT_EQ(a.GetName(), "b");
  EXPECT_FALSE(a.IsDeep());
  EXPECT_TRUE(b.IsDeep());
}

TEST_F(StateElementTest, SlotsOfEachKind) {
  CElementState state(&diagram);
  CElementHistory history(&diagram, false);
  CElementStartEnd start(&diagram, true), end(&diagram, false);
  CElementGroupState group(&diagram, 0);
  struct Case {
    CElementBase* e;
    int type, mask, style;
    bool from, to;
  };
  // Only the state and the group have the resize bit. The other kinds set their own size, as the
  // size test shows.
  const int hatched = trackerstyle::HatchedBorder, resize = trackerstyle::ResizeInside;
  // Start and end share type 3, so the type alone cannot tell them apart. They differ in their
  // connections: a start can only be left and an end can only be entered.
  for (const Case& c : {Case{&state, 4, 0, hatched | resize, true, true}, Case{&history, 2, 255, hatched, true, true},
                        Case{&start, 3, 255, hatched, true, false}, Case{&end, 3, 255, hatched, false, true},
                        Case{&group, 0, 255, hatched | resize, true, true}}) {
    EXPECT_EQ(c.e->GetTypeId(), c.type);
    EXPECT_EQ(c.e->GetTrackerHandleMask(), c.mask) << c.type;
    EXPECT_EQ(c.e->GetTrackerStyle(), c.style) << c.type;
    EXPECT_EQ(c.e->CanConnectFrom(), c.from) << c.type;
    EXPECT_EQ(c.e->CanConnectTo(), c.to) << c.type;
    EXPECT_TRUE(c.e->CanMove());
  }
}

TEST_F(StateElementTest, EditsRunTheirDialogsAndTakeTheResultOnlyOnOk) {
  ScriptedDialogs dialogs;
  CElementHistory deep(&diagram, true);
  CElementStartEnd start(&diagram, true), end(&diagram, false);
  CElementGroupState group(&diagram, 0);
  CElementHistory history(&diagram, false);
  struct Case {
    CElementStateBase* e;
    int kind;
  };
  for (const Case& c : {Case{&history, 0}, Case{&deep, 1}, Case{&start, 2}, Case{&end, 3}, Case{&group, 4}}) {
    c.e->SetName("alt");
    // Answers are queued ahead, and each Edit uses up the next one. Every Edit therefore needs its
    // answer scripted before the call.
    dialogs.ThenCancel();
    EXPECT_EQ(c.e->Edit(), 0);
    EXPECT_EQ(c.e->GetName(), "alt");
    // No element has the kind -1, so the later comparison also fails if the handler never ran.
    int seen = -1;
    dialogs.Then([&](DialogRequest& r) {
      auto& request = static_cast<EditSmallStateRequest&>(r);
      seen = request.kind;
      // The request arrives with the current name, which is still "alt" after the cancelled run.
      EXPECT_EQ(request.name, "alt");
      request.name = "neu";
      return kIdOk;
    });
    // Cleared first, so that a true value afterwards must come from the accepted edit.
    c.e->SetNeedsLayout(false);
    EXPECT_EQ(c.e->Edit(), 1);
    EXPECT_EQ(seen, c.kind);
    EXPECT_EQ(c.e->GetName(), "neu");
    EXPECT_TRUE(c.e->NeedsLayout());
    EXPECT_EQ(c.e->GetEditTemplateId(), 177);
  }

  // The state dialog edits a copy with its activities.
  CElementState state(&diagram);
  state.SetName("Warten");
  state.AddActivity(Activity(kEventEntry, "init"));
  // The handler renames and removes an activity, then cancels. The state must keep its name and
  // its one activity, which shows that the request does not work on the state itself.
  dialogs.Then([&](DialogRequest& r) {
    auto& request = static_cast<EditStateRequest&>(r);
    EXPECT_EQ(request.owner, &diagram);
    request.working.SetName("Bereit");
    request.working.TakeActivity(0);
    return kIdCancel;
  });
  EXPECT_EQ(state.Edit(), 0);
  EXPECT_EQ(state.GetName(), "Warten");
  EXPECT_EQ(state.GetActivities().size(), 1u);
  dialogs.Then([&](DialogRequest& r) {
    auto& request = static_cast<EditStateRequest&>(r);
    request.working.SetName("Bereit");
    request.working.AddActivity(Activity(kEventExit, "aufräumen"));
    return kIdOk;
  });
  EXPECT_EQ(state.Edit(), 1);
  EXPECT_EQ(state.GetName(), "Bereit");
  ASSERT_EQ(state.GetActivities().size(), 2u);
  EXPECT_EQ(state.GetActivities()[1]->GetLabelText(), "exit / aufräumen");
  // The activity was added to the working copy, so after OK its owner has to be changed to the
  // edited state.
  EXPECT_EQ(state.GetActivities()[1]->GetOwnerState(), &state);
  // Five small elements with one cancelled and one accepted run each give ten times 177, and the
  // state's two runs give 139 twice. This is checked before the event below adds its own entries.
  EXPECT_EQ(dialogs.templates, (std::vector<int>{177, 177, 177, 177, 177, 177, 177, 177, 177, 177, 139, 139}));

  // A free event runs the event sheet on a copy.
  CElementEvent event(&diagram, kEventNamed, true);
  event.SetName("klick");
  dialogs.Then([&](DialogRequest& r) {
    auto& request = static_cast<EventSheetRequest&>(r);
    EXPECT_EQ(request.caption, "Ereignis");
    EXPECT_EQ(request.startPage, 0);
    EXPECT_EQ(request.working.GetOwner(), &diagram);
    request.working.SetCondition("aktiv");
    return kIdOk;
  });
  EXPECT_EQ(event.Edit(), 1);
  // The label keeps a trailing space after the condition.
  EXPECT_EQ(event.GetLabelText(), "klick [aktiv] ");
  dialogs.ThenCancel();
  EXPECT_EQ(event.Edit(), 0);
  EXPECT_EQ(event.GetEditTemplateId(), 171);
}

TEST_F(StateElementTest, StartAndEndAreDrawnFilledAndAsARing) {
  CElementStartEnd start(&diagram, true), end(&diagram, false);
  // The second corner is ignored, so 0, 0 still gives a circle from 1300 to 1500.
  start.SetRect(1300, -1300, 0, 0);
  end.SetRect(1300, -1300, 0, 0);
  // The colour is read from the options and not written out, so the test holds whatever the
  // default for this line is.
  const COLORREF mini = [&] {
    LogPen pen;
    project.options.GetLogPen(kLineMiniStates, &pen, 100);
    return pen.color;
  }();
  Draw(start);
  auto circles = OpsNamed("Ellipse");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->args, (std::vector<int>{1300, -1300, 1500, -1500}));
  EXPECT_EQ(circles[0]->brush.color, mini);
  Draw(end);
  circles = OpsNamed("Ellipse");
  ASSERT_EQ(circles.size(), 2u);
  // 200 * 3 / 13 is 46.15, which gives 46. The inner circle therefore runs from 1346 to 1454
  // inside the outer one.
  const int d = MulDiv(200, 3, 13);
  EXPECT_EQ(circles[1]->args, (std::vector<int>{1300 + d, -1300 - d, 1500 - d, -1500 + d}));
  EXPECT_EQ(circles[1]->brush.color, mini);
  // In the 3D look the ring is three passes and the inner circle three more.
  project.do3D = 1;
  end.InvalidateLayout();
  Draw(end);
  EXPECT_EQ(OpsNamed("Ellipse").size(), 6u);
  // Nothing is drawn outside the visible part.
  TestDrawServices hidden(&project);
  hidden.visible = false;
  // The Draw helper is bypassed here to pass the hidden view. The recording has to be cleared by
  // hand, or the six circles from before would still be found.
  dc.Clear();
  start.InvalidateLayout();
  start.Draw(dc, hidden);
  EXPECT_TRUE(OpsNamed("Ellipse").empty());
}

TEST_F(StateElementTest, AStateDrawsItsNameSeparatorAndActivities) {
  CElementState state(&diagram);
  state.SetName("Warten");
  state.AddActivity(Activity(kEventEntry, "init"));
  state.SetRect(1000, -1000, 1000, -1000);
  Draw(state);
  ASSERT_EQ(OpsNamed("RoundRect").size(), 1u);
  // The box is the size worked out from name and activity: 1200 + 150 wide and 400 + 150 + 200
  // high.
  EXPECT_EQ(OpsNamed("RoundRect")[0]->args, (std::vector<int>{1000, -1000, 2350, -1750, 400, 400}));
  std::vector<std::string> texts;
  // The texts are collected in drawing order, so the comparison also requires the name to come
  // before the activity.
  for (const auto& op : dc.Ops())
    if (op.name == "DrawText") texts.push_back(op.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Warten", "entry / init"}));
  ASSERT_EQ(OpsNamed("LineTo").size(), 1u);  // the separator under the name
  // The line sits 400 below the top, where the name part ends, and spans the full width.
  EXPECT_EQ(OpsNamed("LineTo")[0]->args, (std::vector<int>{1000, -1400, 2350, -1400}));
}

}  // namespace
