// The event that labels a transition (and serves states as an activity).
#include <gtest/gtest.h>

#include "model/ConnectionTestSupport.h"
#include "model/ElementEvent.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"

namespace {

// The number passed in settles both stored kind and name. 1, 2 and 3 are kept and bring a preset
// name; a number outside that range, such as 7 or -1, is stored as 0 with an empty name.
TEST(ConnectionEvent, ConstructorPresetsKindAndName) {
  struct {
    int kind;
    int storedKind;
    const char* name;
  } cases[] = {{0, 0, ""}, {1, 1, "entry"}, {2, 2, "exit"}, {3, 3, "do"}, {7, 0, ""}, {-1, 0, ""}};
  for (const auto& c : cases) {
    CElementEvent e(nullptr, c.kind, true);
    EXPECT_EQ(e.GetKind(), c.storedKind) << c.kind;
    EXPECT_EQ(e.GetName(), c.name) << c.kind;
    EXPECT_TRUE(e.CanMove());
  }
  // A blank follows the name even when the name is empty, so a label without contents is one
  // blank.
  EXPECT_EQ(CElementEvent(nullptr, 7, false).GetLabelText(), " ");
}

// Each part but the action brings its own trailing blank: "klick " + "(x, y) " + "[aktiv] " + "/
// zeichne". Kind 1 leaves its arguments out. Kind 3 puts the arguments behind the activity; with
// an empty activity it drops arguments, condition and action, which leaves "do ".
TEST(ConnectionEvent, LabelText) {
  struct {
    int kind;
    std::vector<std::string> args;
    const char *condition, *action, *doActivity, *label;
  } cases[] = {
      {0, {"x", "y"}, "aktiv", "zeichne", "", "klick (x, y) [aktiv] / zeichne"},
      {1, {"x"}, "c", "init", "", "entry [c] / init"},
      {1, {}, "", "init", "", "entry / init"},
      {3, {}, "", "", "warte", "do / warte "},
      {3, {"a", "b"}, "", "", "warte", "do / warte (a, b) "},
      {3, {"a"}, "c", "x", "", "do "},
      {2, {}, "", "", "", "exit "},
      {0, {}, "", "", "", "klick "},
  };
  for (const auto& c : cases) {
    CElementEvent e(nullptr, c.kind, false);
    if (c.kind == 0) e.SetName("klick");
    e.GetArguments() = c.args;
    e.SetCondition(c.condition);
    e.SetAction(c.action);
    e.SetDoActivity(c.doActivity);
    EXPECT_EQ(e.GetLabelText(), c.label);
  }
}

// Strings are stored as a length byte and their characters, the argument count in 16 bits, the
// flag and the kind in 32 bits, low byte first. An empty string is the single byte 00.
TEST(ConnectionEvent, RecordByteExactAndReadBack) {
  CElementEvent e(nullptr, 0, true);
  e.SetName("k");
  e.GetArguments() = {"x", "yz"};
  e.SetCondition("c");
  e.SetAction("a");
  Archive out;
  e.Serialize(out);
  EXPECT_EQ(Hex(out.GetBytes()),
            "02 00 01 78 02 79 7A "  // arguments
            "01 61 "                 // action
            "01 00 00 00 "           // movable
            "01 63 00 "              // condition, do-activity
            "01 6B 00 00 00 00");    // name, kind
  CElementEvent back;
  Archive in(out.GetBytes());
  back.Serialize(in);
  EXPECT_EQ(back.GetLabelText(), "k (x, yz) [c] / a");
  EXPECT_TRUE(back.CanMove());
  EXPECT_EQ(in.Remaining(), 0u);
}

// Up to 65534 the count fits in 16 bits, stored as FE FF. FF FF says that a 32-bit count follows,
// so 65535 itself already needs the wide form.
TEST(ConnectionEvent, LongArgumentArraysUseTheWideCount) {
  for (std::size_t n : {65534u, 65535u}) {
    CElementEvent e;
    e.GetArguments().assign(n, "");
    Archive out;
    e.Serialize(out);
    const auto& b = out.GetBytes();
    if (n < 65535) {
      EXPECT_EQ(Hex({b.begin(), b.begin() + 2}), "FE FF");
    } else {
      EXPECT_EQ(Hex({b.begin(), b.begin() + 6}), "FF FF FF FF 00 00");
    }
    CElementEvent back;
    Archive in(out.GetBytes());
    back.Serialize(in);
    EXPECT_EQ(back.GetArguments().size(), n);
  }
}

TEST(ConnectionEvent, CopyTakesContentsNotOwnersAndRelaysOutTheOwnerState) {
  TestBox state({0, 0, 100, -100});
  CElementEvent src(nullptr, 0, true);
  src.SetName("n");
  src.GetArguments() = {"a"};
  src.SetRect(10, -10, 50, -30);
  CElementEvent dst(nullptr, 3, false);
  dst.GetArguments() = {"old"};
  dst.SetOwnerState(&state);
  // Both flags start out opposite to what is expected below, so the checks cannot pass unless
  // CopyFrom changes them.
  dst.SetMoved(true);
  state.SetNeedsLayout(false);
  dst.CopyFrom(src);
  EXPECT_EQ(dst.GetArguments(), std::vector<std::string>{"a"});
  EXPECT_EQ(dst.GetKind(), 0);
  EXPECT_TRUE(dst.CanMove());
  EXPECT_EQ(dst.GetRect(), Rect(10, -10, 50, -30));
  EXPECT_FALSE(dst.IsMoved());
  EXPECT_TRUE(dst.NeedsLayout());
  EXPECT_EQ(dst.GetOwnerState(), &state);
  EXPECT_TRUE(state.NeedsLayout());
  // Copying an event onto itself keeps its arguments.
  dst.CopyFrom(dst);
  EXPECT_EQ(dst.GetArguments(), std::vector<std::string>{"a"});
  // The copy constructor takes the given owner, no owner state.
  CElementEvent copy(nullptr, dst);
  EXPECT_EQ(copy.GetOwnerState(), nullptr);
  EXPECT_EQ(copy.GetLabelText(), "n (a) ");
}

// The event without an owner state keeps the first rectangle it is given and ignores the second.
// The one tied to a state takes each new rectangle.
TEST(ConnectionEvent, FreeEventTakesOnePlacementActivityAny) {
  CElementEvent free(nullptr, 0, true);
  free.SetRect(0, 0, 10, -10);
  free.SetRect(20, 0, 30, -10);
  EXPECT_EQ(free.GetRect(), Rect(0, 0, 10, -10));
  TestBox state({0, 0, 100, -100});
  CElementEvent activity(nullptr, 3, false);
  activity.SetOwnerState(&state);
  activity.SetRect(0, 0, 10, -10);
  activity.SetRect(20, 0, 30, -10);
  EXPECT_EQ(activity.GetRect(), Rect(20, 0, 30, -10));
}

TEST(ConnectionEvent, ClearKeepsKindAndFlags) {
  CElementEvent e(nullptr, 1, true);
  e.GetArguments() = {"x"};
  e.SetAction("a");
  e.Clear();
  // The preset name "entry" is gone too while the kind stays 1, so after Clear the name no longer
  // follows from the kind.
  EXPECT_EQ(e.GetLabelText(), " ");
  EXPECT_EQ(e.GetKind(), 1);
  EXPECT_TRUE(e.CanMove());
}

TEST(ConnectionEvent, ExchangeSwapsContents) {
  CElementEvent a(nullptr, 1, false), b(nullptr, 0, true);
  b.SetName("b");
  a.Exchange(b);
  EXPECT_EQ(a.GetName(), "b");
  EXPECT_TRUE(a.CanMove());
  EXPECT_EQ(b.GetName(), "entry");
  EXPECT_EQ(b.GetKind(), 1);
}

TEST(ConnectionEvent, LayoutAndDrawTheLabel) {
  TestProject project;
  project.options.SetFont(kTextStateContents, "Arial", 10, 0, 0, 0, 0);
  TestDrawServices view(&project, 50);
  view.origin = {100, -100};
  CElementEvent e(nullptr, 1, false);
  e.SetAction("x");
  // The empty rectangle gives just the top left corner; Draw measures the label and grows the
  // rectangle from there.
  e.SetRect(1000, -1000, 1000, -1000);
  RecordingDC dc;
  dc.SetTextColor(RGB(7, 7, 7));
  e.Draw(dc, view);
  // "entry / x" is 9 characters of 100 at zoom 100, one line of 200.
  EXPECT_EQ(e.GetRect(), Rect(1000, -1000, 1900, -1200));
  // Half the logical rectangle at zoom 50, without the scroll origin. That is taken off for the
  // drawn text: 500 - 100 = 400 and -500 + 100 = -400.
  EXPECT_EQ(e.GetDeviceRect(), Rect(500, -500, 950, -600));
  const auto texts = dc.OpsNamed("DrawText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "entry / x");
  EXPECT_EQ(texts[0].args, (std::vector<int>{400, -400, 850, -500}));
  EXPECT_EQ(texts[0].flags, dt::Left | dt::VCenter | dt::SingleLine | dt::NoClip);
  EXPECT_EQ(texts[0].textColor, RGB(7, 7, 7));  // the colour the holder selected
  EXPECT_EQ(texts[0].bkMode, bkmode::Transparent);
  // Draw puts background mode and font back, so they do not leak into what the holder draws next.
  EXPECT_EQ(dc.GetBkMode(), bkmode::Opaque);
  EXPECT_EQ(dc.GetFont(), LogFont{});
}

TEST(ConnectionEvent, ElementSlots) {
  CElementEvent e;
  EXPECT_EQ(e.GetTypeId(), 1);
  EXPECT_EQ(e.GetTrackerStyle(), trackerstyle::SolidLine);
  EXPECT_FALSE(e.CanConnectFrom());
  EXPECT_FALSE(e.CanConnectTo());
  e.SetRect(0, 0, 10, -10);
  // The right and bottom edges count as inside.
  EXPECT_EQ(e.HitTest(10, -10), &e);
  EXPECT_EQ(e.HitTest(11, -10), nullptr);
}

}  // namespace
