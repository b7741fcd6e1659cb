// When a view refreshes what depends on it: command states after handled
// input, commands and changes of zoom, never per mouse move; scroll ranges
// when the extent, the zoom or the window change, never inside a paint.
#include "views/ViewClassesSupport.h"

namespace {

class ViewRefresh : public ClassViewTest {
 protected:
  ViewRefresh() {
    token = AddCommandStateListener([this] { ++refreshes; });
    konto = AddClass("Konto", {1500, -1500});
    Settle();
  }
  // Draws once, so that every class has measured itself, and takes the ranges.
  void Settle() {
    Paint();
    view.UpdateScrollRanges();
    window.postedRangeUpdates = 0;
  }
  ~ViewRefresh() override { RemoveCommandStateListener(token); }

  int token = 0;
  int refreshes = 0;
  CClass* konto = nullptr;
};

TEST_F(ViewRefresh, MouseMovesRefreshNoCommandStates) {
  for (int i = 0; i < 20; ++i) MoveTo({10 + i, 10 + i});
  EXPECT_EQ(refreshes, 0);
  // A click changes the selection: the states follow it.
  Press(Centre(*konto));
  EXPECT_GE(refreshes, 1);
  const int afterPress = refreshes;
  // Nor while the click drags the class.
  for (int i = 0; i < 20; ++i) MoveTo({Centre(*konto).x + i, Centre(*konto).y});
  EXPECT_EQ(refreshes, afterPress);
  Release({Centre(*konto).x + 20, Centre(*konto).y});
  EXPECT_GT(refreshes, afterPress);
}

TEST_F(ViewRefresh, EveryChangeOfZoomRefreshesTheCommandStates) {
  for (int zoom : {180, 20, 100}) {
    const int before = refreshes;
    view.SetZoom(zoom);
    EXPECT_GT(refreshes, before) << zoom;
  }
}

TEST_F(ViewRefresh, PaintingSetsNoScrollRange) {
  AddClass("Fern", {20000, -20000});
  Settle();
  const int sets = window.rangeSets;
  const Size ranges = view.GetScrollRanges();
  Paint();
  Paint();
  EXPECT_EQ(window.rangeSets, sets);
  EXPECT_EQ(view.GetScrollRanges(), ranges);
  EXPECT_EQ(window.postedRangeUpdates, 0);  // nothing changed while drawing
}

TEST_F(ViewRefresh, AClassThatMeasuresItselfWhileDrawnAsksForNewRangesAfterThePaint) {
  // A new class has no size until it is first drawn.
  auto* neu = new CClass;
  neu->SetName("Neu");
  neu->SetRect(25000, -25000, 25000, -25000);
  neu->SetDeviceRect(25000, -25000, 25000, -25000);
  diagram.GetClasses().push_back(neu);
  view.OnUpdate();
  const int sets = window.rangeSets;
  Paint();
  EXPECT_EQ(window.rangeSets, sets);
  EXPECT_EQ(window.postedRangeUpdates, 1);
  // The window runs the update after the paint; the next paint asks nothing.
  view.UpdateScrollRanges();
  Paint();
  EXPECT_EQ(window.postedRangeUpdates, 1);
}

TEST_F(ViewRefresh, RangesFollowTheZoomAndWhatAnEditChanged) {
  AddClass("Fern", {20000, -20000});
  Settle();
  const Size at100 = view.GetScrollRanges();
  view.SetZoom(50);
  // Half the screen shows twice the diagram: less to scroll.
  EXPECT_LT(view.GetScrollRanges().cx, at100.cx);
  view.SetZoom(100);
  EXPECT_EQ(view.GetScrollRanges(), at100);

  // Dragging the far class further right and down widens the ranges: at
  // the release, or where the box takes its place only when drawn, through
  // the update the paint asks for.
  CClass* fern = diagram.GetClass(1);
  const Size before = view.GetScrollRanges();
  view.SetScrollPosition({before.cx, before.cy});
  Paint();
  const Point grip = {Centre(*fern).x - before.cx, Centre(*fern).y - before.cy};
  Click(grip);
  ASSERT_EQ(view.GetSelectedClass(), fern);
  Press(grip);
  MoveTo({grip.x + 100, grip.y + 80});
  Release({grip.x + 100, grip.y + 80});
  const int sets = window.rangeSets;
  Paint();
  EXPECT_EQ(window.rangeSets, sets);
  if (window.postedRangeUpdates > 0) view.UpdateScrollRanges();
  EXPECT_GT(view.GetScrollRanges().cx, before.cx);
  EXPECT_GT(view.GetScrollRanges().cy, before.cy);
}

}  // namespace
