/*
 * Checks how a selection frame is hit, moved and resized with the mouse, first on a bare
 * CSelectionTracker and then through CViewBase. A drag runs Begin, Move, End, and the result of
 * End tells a changed rectangle from a mere click or from no drag at all. The tests on TrackedView
 * start their drags with StartTracking and collect what its callback receives. That way they also
 * cover the mouse capture, the repainting, the inputs that cancel a drag and the drawing of the
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/core/RecordingDC.h"
#include "support/FakeViewWindow.h"
#include "views/SelectionTracker.h"
#include "views/ViewBase.h"

namespace {
using Result = CSelectionTracker::Result;

// A frame of 100 by 80 with its handles inside the edge, so presses a pixel or two within the
// rectangle hit them. The mask 255 allows all eight handles.
CSelectionTracker Frame(int mask = 255) {
  CSelectionTracker t;
  t.SetRect(Rect(100, 100, 200, 180));
  t.SetStyle(trackerstyle::SolidLine | trackerstyle::ResizeInside);
  t.SetHandleMask(mask);
  t.SetMinSize(Size(20, 10));
  return t;
}

TEST(SelectionTracker, HandleMask) {
  CSelectionTracker t = Frame();
  EXPECT_EQ(t.GetHandleMask(), 0xFF);
  t.SetHandleMask(0x0F);
  EXPECT_EQ(t.GetHandleMask(), 0x0F);
  t.SetHandleMask(255);
  t.SetStyle(trackerstyle::HatchedBorder);  // no resize style: no handles
  EXPECT_EQ(t.GetHandleMask(), 0);
  t.SetStyle(trackerstyle::ResizeOutside);
  t.SetRect(Rect(0, 0, 15, 15));  // too small for side handles
  // The low four bits are the corners and the high four the sides.
  EXPECT_EQ(t.GetHandleMask(), 0x0F);
  // Side handles whose edge shows no corner handle stay on a narrow frame.
  struct Case {
    int own, shown;
  } cases[] = {{0x40, 0x40}, {0x50, 0x50}, {0xA0, 0xA0}, {0x4C, 0x0C}, {0x41, 0x41}, {0x11, 0x01}};
  // A side handle gives way only to a corner on its own edge. 0x4C loses 0x40 because 0x04 and
  // 0x08 are the corners of that edge, while 0x41 keeps it because 0x01 is a corner elsewhere.
  for (const auto& c : cases) {
    t.SetHandleMask(c.own);
    EXPECT_EQ(t.GetHandleMask(), c.shown) << c.own;
  }
}

// Press on a handle (or inside), move by (dx, dy), release.
struct DragCase {
  Point press;
  int expectedHit;
  // A point, not a distance: the frame follows the difference to `press`. From (101, 101) to (91,
  // 96) the top left corner goes by (-10, -5), from (100, 100) to (90, 95).
  Point to;
  Rect result;
};

TEST(SelectionTracker, MoveAndResizeByEachHandle) {
  // The four side handles are also moved along the other axis, which must change nothing: HitTop
  // goes 21 to the right and only the top edge follows. In the last case the left and top edges
  // stop at 200 - 20 and 180 - 10.
  const DragCase cases[] = {
      {{150, 140}, CSelectionTracker::HitMiddle, {160, 150}, {110, 110, 210, 190}},
      {{101, 101}, CSelectionTracker::HitTopLeft, {91, 96}, {90, 95, 200, 180}},
      {{198, 101}, CSelectionTracker::HitTopRight, {218, 91}, {100, 90, 220, 180}},
      {{198, 178}, CSelectionTracker::HitBottomRight, {208, 188}, {100, 100, 210, 190}},
      {{101, 178}, CSelectionTracker::HitBottomLeft, {91, 188}, {90, 100, 200, 190}},
      {{149, 101}, CSelectionTracker::HitTop, {170, 91}, {100, 90, 200, 180}},
      {{198, 139}, CSelectionTracker::HitRight, {208, 160}, {100, 100, 210, 180}},
      {{149, 178}, CSelectionTracker::HitBottom, {100, 188}, {100, 100, 200, 190}},
      {{101, 139}, CSelectionTracker::HitLeft, {91, 100}, {90, 100, 200, 180}},
      // The minimum size stops the edge.
      {{198, 178}, CSelectionTracker::HitBottomRight, {0, 0}, {100, 100, 120, 110}},
      {{101, 101}, CSelectionTracker::HitTopLeft, {400, 400}, {180, 170, 200, 180}},
  };
  for (const DragCase& c : cases) {
    CSelectionTracker t = Frame();
    EXPECT_EQ(t.HitTest(c.press), c.expectedHit) << c.press.x << "," << c.press.y;
    ASSERT_TRUE(t.Begin(c.press));
    EXPECT_TRUE(t.Move(c.to));
    EXPECT_EQ(t.End(c.to), Result::Changed);
    EXPECT_EQ(t.GetRect(), c.result) << "hit " << c.expectedHit;
    EXPECT_FALSE(t.IsTracking());
  }
}

TEST(SelectionTracker, MaskZeroOnlyMoves) {
  CSelectionTracker t = Frame(0);
  // Without handles, a press on the corner counts as a press inside, so the drag moves the frame
  // and keeps its size.
  EXPECT_EQ(t.HitTest(Point(101, 101)), CSelectionTracker::HitMiddle);
  ASSERT_TRUE(t.Begin(Point(101, 101)));
  t.Move(Point(111, 121));
  EXPECT_EQ(t.End(Point(111, 121)), Result::Changed);
  EXPECT_EQ(t.GetRect(), Rect(110, 120, 210, 200));
}

TEST(SelectionTracker, ClickWithoutMovementIsNoDrag) {
  CSelectionTracker t = Frame();
  ASSERT_TRUE(t.Begin(Point(150, 140)));
  EXPECT_FALSE(t.Move(Point(150, 140)));
  EXPECT_FALSE(t.IsDragging());
  EXPECT_EQ(t.End(Point(150, 140)), Result::Click);
  EXPECT_EQ(t.GetRect(), Rect(100, 100, 200, 180));
  // Moved away and back: the frame ends where it began.
  ASSERT_TRUE(t.Begin(Point(150, 140)));
  t.Move(Point(170, 140));
  // The end is judged by where the frame stands, not by whether it moved on the way.
  EXPECT_EQ(t.End(Point(150, 140)), Result::Click);
  EXPECT_EQ(t.GetRect(), Rect(100, 100, 200, 180));
}

TEST(SelectionTracker, PressOutsideStartsNothing) {
  CSelectionTracker t = Frame();
  EXPECT_FALSE(t.Begin(Point(10, 10)));
  EXPECT_FALSE(t.IsTracking());
  // None, not Click: a press that started no tracking must not pass for a click on the frame.
  EXPECT_EQ(t.End(Point(10, 10)), Result::None);
}

// Through the view: the cancelling inputs, the capture and the painting.
struct TrackedView : ::testing::Test {
  TrackedView() {
    view.AttachWindow(&window);
    view.OnSize(800, 600);
    view.GetTracker() = Frame();
    // Comes after the assignment, which replaces the whole tracker.
    view.GetTracker().SetVisible(true);
  }
  bool Start() {
    return view.StartTracking(Point(150, 140), [this](Result r, const Rect& rect) {
      results.push_back(r);
      last = rect;
    });
  }
  void Mouse(MouseAction a, MouseButton b, Point p) { view.HandleMouse(MouseEvent{a, b, p, 0, false, false}); }
  // Declared before the view, so it outlives the view it is attached to.
  FakeViewWindow window;
  CViewBase view;
  std::vector<Result> results;
  Rect last;
};

TEST_F(TrackedView, CancellingInputs) {
  const std::function<void()> cancels[] = {
      [&] { view.HandleKey(KeyEvent{true, vk::Escape, 0, false, ""}); },
      [&] { Mouse(MouseAction::Press, MouseButton::Right, Point(170, 160)); },
      [&] { view.HandleCaptureLost(); },
  };
  for (const auto& cancel : cancels) {
    // The same view serves all three rounds, so the results start afresh. Start has to succeed
    // again after each cancelled drag.
    results.clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(window.capture);
    Mouse(MouseAction::Move, MouseButton::None, Point(170, 160));
    // The frame already follows the mouse by (20, 20) here, so the check after the cancel shows a
    // real return to the old place.
    EXPECT_EQ(view.GetTracker().GetRect(), Rect(120, 120, 220, 200));
    cancel();
    EXPECT_FALSE(view.IsTracking());
    EXPECT_FALSE(window.capture);
    EXPECT_EQ(results, std::vector<Result>{Result::Cancelled});
    EXPECT_EQ(view.GetTracker().GetRect(), Rect(100, 100, 200, 180));
    // The release that follows is an ordinary release, not the end of a drag.
    Mouse(MouseAction::Release, MouseButton::Left, Point(170, 160));
    EXPECT_EQ(results.size(), 1u);
  }
}

TEST_F(TrackedView, DragRepaintsAndReportsTheNewRect) {
  ASSERT_TRUE(Start());
  // Drops what the start of the drag may have repainted, so that just the move is counted.
  window.invalidations.clear();
  Mouse(MouseAction::Move, MouseButton::None, Point(160, 150));
  EXPECT_EQ(window.invalidations, std::vector<bool>{false});
  Mouse(MouseAction::Release, MouseButton::Left, Point(160, 150));
  EXPECT_EQ(results, std::vector<Result>{Result::Changed});
  EXPECT_EQ(last, Rect(110, 110, 210, 190));
}

TEST_F(TrackedView, FrameIsDrawnInThePaintPass) {
  RecordingDC dc;
  view.OnPaint(dc);
  // Background, the frame and its eight handles, all in twips.
  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 9u);
  // A pixel is 15 twips and y is negated: 100 becomes 1500 and 180 becomes -2700.
  EXPECT_EQ(rects[0].args, (std::vector<int>{1500, -1500, 3000, -2700}));
  EXPECT_EQ(rects[0].pen.style, penstyle::Solid);
  ASSERT_TRUE(Start());
  Mouse(MouseAction::Move, MouseButton::None, Point(160, 150));
  // Without this, the first rectangle found below would still be the one from the paint before the
  // drag.
  dc.Clear();
  view.OnPaint(dc);
  EXPECT_EQ(dc.OpsNamed("Rectangle")[0].args, (std::vector<int>{1650, -1650, 3150, -2850}));
  // During the drag the frame is dotted instead of solid, and it is drawn at its new place before
  // the button is released.
  EXPECT_EQ(dc.OpsNamed("Rectangle")[0].pen.style, penstyle::Dot);
}
}  // namespace
