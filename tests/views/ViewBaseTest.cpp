/*
 * Checks the base diagram view against a fake window and a recording drawing surface, using
 * numbers worked out by hand. The view tests share a fixture that ties one view to a test project
 * and an 800 by 600 pixel window; where positions matter they give the view a diagram, refresh the
 * scroll ranges, set zoom and scroll position and compare the resulting coordinates. Diagram
 * coordinates are twips with y running downwards into negative values, 15 twips to a pixel at 96
 * dpi. The drawing tests need no window: a bare view draws into a RecordingDC and the recorded
 * operations are compared.
 */
#include <gtest/gtest.h>

#include "model/DiagramClasses.h"
#include "platform/core/RecordingDC.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "views/ViewBase.h"

namespace {
// A diagram whose extent the test chooses.
class SizedDiagram : public CDiagramClasses {
 public:
  // Both sides are positive twips although the diagram's y axis runs negative: Size(30000, 30000)
  // covers x from 0 to 30000 and y from 0 to -30000.
  Size extent;
  Size GetExtent() override { return extent; }
};

// Members are destroyed in reverse order of declaration, so the view goes first, while the project
// and the window it works with still exist. Keep the view last. At 15 twips a pixel the client
// area measures 12000 by -9000 twips, the figures many expected values below build on.
struct ViewFixture : ::testing::Test {
  ViewFixture() {
    view.SetProject(&project);
    CreateInWindow(view, window);
  }
  TestProject project;
  FakeViewWindow window{Size(800, 600)};
  CViewBase view;
};

using ViewBaseTest = ViewFixture;

TEST_F(ViewBaseTest, ZoomStepsInAndOut) {
  // From a value between two steps, zooming goes to the next step in that direction and does not
  // add 25: 110 becomes 125 or 100, and 30 becomes 50 or 25. Zooming out from 10 or 25 changes
  // nothing, while zooming in from 10 leads to 25.
  struct Case {
    int from;
    int in;   // after one zoom in (from unchanged when disabled)
    int out;  // after one zoom out
  } cases[] = {{100, 125, 75}, {110, 125, 100}, {175, 200, 150}, {10, 25, 10}, {25, 50, 25}, {30, 50, 25},
               {200, 200, 175}};
  for (const Case& c : cases) {
    view.SetZoom(c.from);
    ASSERT_EQ(view.GetZoom(), c.from);
    view.OnZoomIn();
    EXPECT_EQ(view.GetZoom(), c.in) << "in from " << c.from;
    // The zoom in above has moved the view, so the start value is set again; otherwise the step
    // out would begin from the wrong place.
    view.SetZoom(c.from);
    view.OnZoomOut();
    EXPECT_EQ(view.GetZoom(), c.out) << "out from " << c.from;
  }
}

TEST_F(ViewBaseTest, ZoomCommandsFollowTheLimits) {
  const CommandRoute route = view.GetCommandRoute();
  // Four steps lead from 100 over 125, 150 and 175 to 200. At the limit the query reports the
  // command as disabled and Execute returns false, so state and execution agree.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(route.Execute(viewcmd::ZoomIn));
  EXPECT_EQ(view.GetZoom(), 200);
  EXPECT_FALSE(route.Query(viewcmd::ZoomIn).enabled);
  EXPECT_FALSE(route.Execute(viewcmd::ZoomIn));
  view.SetZoom(100);
  // Three steps, 75, 50 and 25, reach the lower limit of the command, which lies above the 10 that
  // SetZoom still takes.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(route.Execute(viewcmd::ZoomOut));
  EXPECT_EQ(view.GetZoom(), 25);
  EXPECT_FALSE(route.Query(viewcmd::ZoomOut).enabled);
}

TEST_F(ViewBaseTest, SetZoomTakesOnlyTheZoomBoxRange) {
  // Values outside 10 to 200 are ignored, not clamped: 201 leaves the zoom at 100 and does not
  // turn it into 200. The reset in each round keeps a value taken by mistake from spoiling the
  // rounds after it.
  for (int bad : {0, 1, 9, 201, -50}) {
    view.SetZoom(100);
    view.SetZoom(bad);
    EXPECT_EQ(view.GetZoom(), 100) << bad;
  }
  view.SetZoom(10);
  EXPECT_EQ(view.GetZoom(), 10);
  view.SetZoom(200);
  EXPECT_EQ(view.GetZoom(), 200);
}

TEST_F(ViewBaseTest, ZoomListenerHearsSteps) {
  int heard = 0;
  // The listener has run by the time OnZoomIn returns, and the view already holds the new zoom
  // when it is called, so a listener can read it from its argument.
  view.SetZoomListener([&](CViewBase& v) { heard = v.GetZoom(); });
  view.OnZoomIn();
  EXPECT_EQ(heard, 125);
}

TEST_F(ViewBaseTest, PixelTwipsConversionsAt96Dpi) {
  // An inch has 1440 twips, so 96 dpi gives 1440 / 96 = 15 twips a pixel, stated here per 1000
  // pixels. The y factor is negative because pixels count downwards and twips upwards. Back in
  // pixels, 155 / 15 = 10.3 and 310 / 15 = 20.7 both lose their fraction.
  EXPECT_EQ(view.TwipsPer1000PixelsX(), 15000);
  EXPECT_EQ(view.TwipsPer1000PixelsY(), -15000);
  EXPECT_EQ(view.PixelsToTwips(Point(10, 20)), Point(150, -300));
  EXPECT_EQ(view.TwipsToPixels(Point(155, -310)), Point(10, 20));  // truncating
  EXPECT_EQ(view.GetClientSizeTwips(), Size(12000, -9000));
  // A change of the window's resolution takes effect at the next conversion: 1440 / 120 = 12 twips
  // a pixel. A resolution set through SetScreenDpi then wins over the window's, which is still 120
  // at that point.
  window.dpi = 120;
  EXPECT_EQ(view.PixelsToTwipsX(10), 120);
  view.SetScreenDpi(96, 96);
  EXPECT_EQ(view.PixelsToTwipsX(10), 150);
}

TEST_F(ViewBaseTest, ScrollOriginAndClientToDiagram) {
  SizedDiagram diagram;
  diagram.extent = Size(30000, 30000);
  view.SetDiagram(&diagram);
  // The ranges come first because scrolling is limited to them. At 100 % they are 1600 and 1700
  // for this diagram, enough room for the positions in the table.
  view.UpdateScrollRanges();
  // Bar positions count unzoomed pixels, the scroll origin zoomed twips. At 200 % position 100
  // gives 100 * 15 * 2 = 3000, and client x 10 adds only 5 unzoomed pixels: 105 * 15 = 1575. The
  // 75 % row shows the rounding: 33 * 0.75 = 24.75 becomes 25 pixels, so the origin is 375. The
  // diagram point does not inherit that rounding: 33 * 15 + 3 * 15 / 0.75 = 555.
  struct Case {
    int zoom;
    Point scroll;   // bar positions
    Point client;   // pixels
    Point origin;   // expected scroll origin
    Point diagram;  // expected diagram point
  } cases[] = {
      {100, {0, 0}, {10, 20}, {0, 0}, {150, -300}},
      {100, {100, 50}, {10, 20}, {1500, -750}, {1650, -1050}},
      {200, {100, 50}, {10, 20}, {3000, -1500}, {1575, -900}},
      {50, {100, 50}, {10, 20}, {750, -375}, {1800, -1350}},
      {75, {33, 7}, {3, 3}, {375, -75}, {555, -165}},
  };
  for (const Case& c : cases) {
    view.SetZoom(c.zoom);
    view.SetScrollPosition(c.scroll);
    EXPECT_EQ(view.GetScrollOrigin(), c.origin) << c.zoom;
    EXPECT_EQ(view.ClientToDiagram(c.client), c.diagram) << c.zoom;
  }
  // Without an argument the conversion takes the window's cursor position, so the result is the
  // same as for client point (10, 20) in the first row.
  window.cursorPos = Point(10, 20);
  view.SetZoom(100);
  view.SetScrollPosition(Point(0, 0));
  EXPECT_EQ(view.ClientToDiagram(), Point(150, -300));
}

TEST_F(ViewBaseTest, VisibleRectAndVisibility) {
  SizedDiagram diagram;
  diagram.extent = Size(30000, 30000);
  view.SetDiagram(&diagram);
  view.UpdateScrollRanges();
  view.SetScrollPosition(Point(100, 50));
  // The client size is added to the scrolled corner: 1500 + 12000 = 13500 and -750 - 9000 = -9750.
  // At 50 % the window shows twice as much, 24000 by 18000 twips, while the corner stays, since
  // bar positions do not depend on the zoom.
  EXPECT_EQ(view.GetVisibleRect(), Rect(1500, -750, 13500, -9750));
  view.SetZoom(50);
  EXPECT_EQ(view.GetVisibleRect(), Rect(1500, -750, 25500, -18750));
  view.SetZoom(100);
  // Rectangles that only touch the window count as visible: a right edge at 1500 is in, one at
  // 1499 is out. The order is left, top, right, bottom, with the bottom being the smaller number.
  struct Case {
    Rect r;
    bool visible;
  } cases[] = {
      {{2000, -1000, 3000, -2000}, true},
      {{0, -1000, 1499, -2000}, false},      // right edge left of the window
      {{0, -1000, 1500, -2000}, true},       // touching the left edge
      {{2000, 0, 3000, -700}, false},        // above the window
      {{13501, -1000, 14000, -2000}, false}, // right of the window
      {{2000, -9751, 3000, -9900}, false},   // below the window
      {{2000, -9750, 3000, -9900}, true},    // top on the bottom edge
  };
  for (const Case& c : cases) EXPECT_EQ(view.IsRectVisible(c.r), c.visible) << c.r.left << "," << c.r.top;
  EXPECT_TRUE(view.IsPointVisible(Point(1500, -750)));
  EXPECT_FALSE(view.IsPointVisible(Point(1499, -800)));
  view.SetPrinting(true);  // no page under way: the whole diagram area
  // On screen this rectangle would be out of sight, as it starts at 20000, right of 13500. The
  // range test that follows is a separate one: it accepts coordinates outside the diagram area, up
  // to 32000 either way with the limit included.
  EXPECT_TRUE(view.IsRectVisible(Rect(20000, -20000, 21000, -21000)));
  EXPECT_TRUE(view.IsPointInRange(Point(-32000, 32000)));
  EXPECT_FALSE(view.IsPointInRange(Point(0, -32001)));
}

TEST_F(ViewBaseTest, WholeDiagramReachableAtEveryZoom) {
  SizedDiagram diagram;
  diagram.extent = Size(30000, 30000);  // 2000 pixels each way at 100 %
  view.SetDiagram(&diagram);
  for (int zoom : {10, 25, 50, 100, 150, 200}) {
    view.SetZoom(zoom);
    view.UpdateScrollRanges();
    const Size range = view.GetScrollRanges();
    EXPECT_EQ(window.range[0], range.cx);
    // Scrolls to the far end of both bars. At 25 % the range works out to 400, so the view starts
    // at 6000 and shows 48000 twips, up to 54000: the diagram's 30000 plus half a window. The 15
    // twips of slack below allow for one pixel of rounding. At 10 % half a window is 60000, more
    // than the diagram, so the range is 0 and the upper bound is not checked.
    view.SetScrollPosition(Point(range.cx, range.cy));
    const Rect visible = view.GetVisibleRect();
    EXPECT_GE(visible.right, 30000) << zoom;
    // With y running negative, reaching the bottom means a value at or below -30000.
    EXPECT_LE(visible.bottom, -30000) << zoom;
    // Not beyond: half a window of empty space at most.
    if (range.cx > 0) EXPECT_LE(visible.right, 30000 + MulDiv(view.GetClientSizeTwips().cx / 2, 100, zoom) + 15) << zoom;
  }
  view.SetZoom(100);
  view.UpdateScrollRanges();
  // Each range is the diagram size less half the window, in pixels.
  EXPECT_EQ(view.GetScrollRanges(), Size(2000 - 400, 2000 - 300));
}

TEST_F(ViewBaseTest, SmallDiagramCannotScroll) {
  SizedDiagram diagram;
  diagram.extent = Size(3000, 3000);  // 200 pixels, less than half the window
  view.SetDiagram(&diagram);
  // Gives the bars room for position 40 first, so that UpdateScrollRanges has something to pull
  // back to 0.
  window.range[0] = window.range[1] = 1000;
  view.SetScrollPosition(Point(40, 40));
  view.UpdateScrollRanges();
  EXPECT_EQ(view.GetScrollRanges(), Size(0, 0));
  EXPECT_EQ(view.GetScrollPosition(), Point(0, 0));
  view.OnVScroll(ScrollCode::LineDown, 0);
  EXPECT_EQ(view.GetScrollPosition(), Point(0, 0));
}

TEST_F(ViewBaseTest, ScrollCodes) {
  SizedDiagram diagram;
  diagram.extent = Size(30000, 30000);
  view.SetDiagram(&diagram);
  view.UpdateScrollRanges();  // ranges 1600, 1700
  // A line is 5 pixels, which makes 75 twips at 100 %. A page is 450, three quarters of the 600
  // pixel client height.
  view.OnVScroll(ScrollCode::LineDown, 0);
  EXPECT_EQ(view.GetScrollPosition().y, 5);
  EXPECT_EQ(view.GetScrollOrigin().y, -75);
  view.OnVScroll(ScrollCode::PageDown, 0);
  EXPECT_EQ(view.GetScrollPosition().y, 5 + 450);
  // From 455 the first page up leads to 5; the second would reach -445 but stops at 0.
  view.OnVScroll(ScrollCode::PageUp, 0);
  view.OnVScroll(ScrollCode::PageUp, 0);
  EXPECT_EQ(view.GetScrollPosition().y, 0);
  view.OnVScroll(ScrollCode::LineUp, 0);
  EXPECT_EQ(view.GetScrollPosition().y, 0);
  // Thumb tracking sets the absolute position from its second argument, 1234 * 15 = 18510 twips,
  // where the line and page codes step from the current position. A position beyond the range is
  // cut to it: 5000 becomes 1600.
  view.OnHScroll(ScrollCode::ThumbTrack, 1234);
  EXPECT_EQ(view.GetScrollPosition().x, 1234);
  EXPECT_EQ(view.GetScrollOrigin().x, 18510);
  view.OnHScroll(ScrollCode::ThumbTrack, 5000);
  EXPECT_EQ(view.GetScrollPosition().x, 1600);
  for (int i = 0; i < 5; ++i) view.OnHScroll(ScrollCode::PageDown, 0);
  EXPECT_EQ(view.GetScrollPosition().x, 1600);
  // Steps are screen distances: at 200 % a line is 3 unzoomed pixels (5 / 2, rounded).
  view.SetZoom(200);
  view.UpdateScrollRanges();
  view.OnVScroll(ScrollCode::LineDown, 0);
  EXPECT_EQ(view.GetScrollPosition().y, 3);
  // This must stop the test when it fails, because back() on an empty container is undefined.
  ASSERT_FALSE(window.invalidations.empty());
  EXPECT_FALSE(window.invalidations.back());
}

TEST_F(ViewBaseTest, FontAndPenCachesFollowZoomAndOptions) {
  const LogFont f = view.GetElementFont(kTextDiagramInfoHead);
  // 12 points of 20 twips make 240; the minus sign is the GDI way of asking for character height.
  EXPECT_EQ(f.height, -240);
  EXPECT_EQ(f.faceName, "Arial");
  project.options.SetFont(kTextDiagramInfoHead, "Times", 20, 0, 0, 0, RGB(1, 2, 3));
  // New options do not reach a font that is already cached; passing true rebuilds it. 20 points of
  // 20 twips then give 400, and the later zoom of 200 % doubles that to 800.
  EXPECT_EQ(view.GetElementFont(kTextDiagramInfoHead).height, -240);  // cached
  EXPECT_EQ(view.GetElementFont(kTextDiagramInfoHead, true).height, -400);
  EXPECT_EQ(view.GetFontColor(kTextDiagramInfoHead), RGB(1, 2, 3));
  EXPECT_EQ(view.GetElementPen(kLineDiagramInfo).width.x, -10);
  view.SetZoom(200);  // recreates what is cached
  EXPECT_EQ(view.GetElementFont(kTextDiagramInfoHead).height, -800);
  EXPECT_EQ(view.GetElementPen(kLineDiagramInfo).width.x, -20);
  // Index 99 yields a default font and colour 0 instead of an error.
  EXPECT_EQ(view.GetElementFont(99), LogFont());
  EXPECT_EQ(view.GetFontColor(99), 0u);
}

// ------------------------------------------------------------ primitives

struct LineCase {
  int x1, y1, x2, y2;
  std::vector<int> drawn;  // empty: nothing
};

TEST(ViewBaseDrawing, ClippedLines) {
  CViewBase view;
  // The drawing area runs from (0, 0) to (30000, -30000). From (10, 10) to (20, -20) the line
  // reaches y = 0 after a third of the way, at x = 10 + 10 / 3, which is 13 in whole twips. The
  // line from (-1000, -10) to (10, 1000) meets x = 0 only at y = 990, above the area, so nothing
  // is drawn. Touching a single corner still yields one line of zero length.
  const LineCase cases[] = {
      {-1000, -500, 1000, -500, {0, -500, 1000, -500}},
      {10, 10, 20, -20, {13, 0, 20, -20}},
      {31000, -100, 32000, -200, {}},
      {100, 500, 100, -40000, {100, 0, 100, -30000}},
      {-1000, -10, 10, 1000, {}},        // passes by the top-left corner
      {29000, 1000, 31000, 3000, {}},    // above the area
      {-500, -29000, 500, -31000, {0, -30000, 0, -30000}},  // just touches the corner region
      {0, 0, 30000, -30000, {0, 0, 30000, -30000}},
      {-100, 100, 100, -100, {0, 0, 100, -100}},  // through the corner
      {15000, 5000, 15000, 4000, {}},
  };
  for (const LineCase& c : cases) {
    // A new surface for each case, so that the lines counted belong to this case alone.
    RecordingDC dc;
    view.DrawClippedLine(dc, c.x1, c.y1, c.x2, c.y2);
    const auto lines = dc.Lines();
    if (c.drawn.empty()) {
      EXPECT_TRUE(lines.empty()) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.x1 << "," << c.y1;
    // Either direction.
    const std::vector<int> reversed{c.drawn[2], c.drawn[3], c.drawn[0], c.drawn[1]};
    EXPECT_TRUE(lines[0] == c.drawn || lines[0] == reversed)
        << c.x1 << "," << c.y1 << " got " << lines[0][0] << "," << lines[0][1] << " " << lines[0][2] << ","
        << lines[0][3];
  }
}

TEST(ViewBaseDrawing, ArrowHeads) {
  CViewBase view;
  {
    // Divisor 2: corners at 45 degrees from a horizontal shaft.
    RecordingDC dc;
    // The head sits at the second point. Its corners lie 100 * cos 45° = 70.7, cut to 70, back
    // along the shaft and as far to either side. The shaft itself is entry 0 of the lines.
    view.DrawArrowLine(dc, 2000, -1000, 1000, -1000, 100, 0, nullptr, 2);
    const auto lines = dc.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], (std::vector<int>{1000, -1000, 1070, -930}));
    EXPECT_EQ(lines[2], (std::vector<int>{1000, -1000, 1070, -1070}));
  }
  {
    // Divisor 3: 30 degrees; no shaft; a vertical line pointing down.
    RecordingDC dc;
    // Without a shaft the two strokes are entries 0 and 1. Each corner lies 100 * cos 30° = 86.6,
    // cut to 86, back from the tip and 100 * sin 30° = 50 to the side, hence -2000 + 86 = -1914.
    view.DrawArrowLine(dc, 1000, -1000, 1000, -2000, 100, arrow::NoShaft, nullptr, 3);
    const auto lines = dc.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::vector<int>{1000, -2000, 1050, -1914}));
    EXPECT_EQ(lines[1], (std::vector<int>{950, -1914, 1000, -2000}));  // drawn from its left end
  }
  {
    // Filled with the given pen's colour; the pen that was current comes back.
    RecordingDC dc;
    // The current pen differs from the head's in style and colour, so a pen left selected after
    // drawing would be noticed by the comparison below.
    const LogPen before{penstyle::Dot, {0, 0}, RGB(9, 9, 9)};
    dc.SelectPen(before);
    const LogPen head{penstyle::Solid, {0, 0}, RGB(255, 0, 0)};
    view.DrawArrowLine(dc, 1000, -1000, 2000, -2000, 100, arrow::Filled, &head, 2);
    const auto polys = dc.OpsNamed("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].brush.color, RGB(255, 0, 0));
    EXPECT_EQ(polys[0].pen, head);
    EXPECT_EQ(polys[0].points[0], Point(2000, -2000));
    EXPECT_EQ(dc.GetPen(), before);
    EXPECT_EQ(dc.Lines()[0].size(), 4u);
  }
  {
    // Half and filled: the corner on the shaft replaces one of the two.
    RecordingDC dc;
    // The polygon runs from the tip to one corner and on to the point 100 back on the shaft, at x
    // = 1100, so only the side above the line is filled.
    view.DrawArrowLine(dc, 2000, -1000, 1000, -1000, 100, arrow::Filled | arrow::Half, nullptr, 2);
    const auto polys = dc.OpsNamed("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].points, (std::vector<Point>{{1000, -1000}, {1070, -930}, {1100, -1000}}));
  }
  {
    // Half, open: one stroke; length 0 draws the shaft only.
    RecordingDC dc;
    view.DrawArrowLine(dc, 1000, -1000, 2000, -1000, 100, arrow::Half, nullptr, 2);
    EXPECT_EQ(dc.Lines().size(), 2u);
    RecordingDC plain;
    view.DrawArrowLine(plain, 1000, -1000, 2000, -1000, 0, 0, nullptr, 2);
    EXPECT_EQ(plain.Lines().size(), 1u);
  }
}

TEST(ViewBaseDrawing, ClippedRectangles) {
  CViewBase view;
  RecordingDC dc;
  // Rectangles wholly outside the area must not record any operation; the first two lie left of
  // and above it, the third starts beyond 30000.
  view.DrawClippedRect(dc, -100, -100, -50, -200);     // left of the area
  view.DrawClippedRect(dc, 100, 200, 300, 100);        // above it
  view.DrawClippedRoundRect(dc, 31000, -1, 32000, -2, 5, 5);
  EXPECT_TRUE(dc.Ops().empty());
  // Oversized rectangles are cut to limits whose left and top still lie outside the area, at 100
  // twips for the plain one and 30000 for the rounded one. Those borders therefore do not appear
  // as lines along the area's edge. The corner sizes 30 and 40 stay as given.
  view.DrawClippedRect(dc, -40000, 40000, 40000, -40000);
  view.DrawClippedRoundRect(dc, -40000, 40000, 40000, -40000, 30, 40);
  view.DrawClippedRect(dc, 10, -10, 20, -20);
  ASSERT_EQ(dc.Ops().size(), 3u);
  EXPECT_EQ(dc.Ops()[0].args, (std::vector<int>{-100, 100, 30000, -30000}));
  EXPECT_EQ(dc.Ops()[1].args, (std::vector<int>{-30000, 30000, 30000, -30000, 30, 40}));
  EXPECT_EQ(dc.Ops()[2].args, (std::vector<int>{10, -10, 20, -20}));
}

TEST(ViewBaseDrawing, MultiLineTextExtent) {
  CViewBase view;
  RecordingDC dc;
  dc.SelectFont(LogFont{.height = -100});
  // The width is that of the longest line, four characters making 200, and two lines of 100 make
  // the height. A carriage return adds no width, and a closing line break adds no third line.
  EXPECT_EQ(view.GetMultiLineTextExtent(dc, "ab\ncdef"), Size(200, 200));
  EXPECT_EQ(view.GetMultiLineTextExtent(dc, "ab\r\ncdef\n"), Size(200, 200));
  EXPECT_EQ(view.GetMultiLineTextExtent(dc, ""), Size(0, 0));
}

TEST_F(ViewBaseTest, PageRaster) {
  // The page size is static state of the class, not of this view, and has to be set before OnSize
  // works out the raster extent.
  CViewBase::SetPrintablePageSize(Size(11000, -15000));
  view.OnSize(800, 600);  // raster extent: page 11000 x -15000 beats 12000 x -9000 only in height
  EXPECT_EQ(view.GetRasterExtent(), Size(12000, -15000));
  EXPECT_FALSE(view.GetCommandRoute().Query(viewcmd::TogglePageRaster).checked);
  view.GetCommandRoute().Execute(viewcmd::TogglePageRaster);
  EXPECT_TRUE(view.IsPageRasterShown());
  EXPECT_TRUE(view.GetCommandRoute().Query(viewcmd::TogglePageRaster).checked);

  SizedDiagram diagram;
  diagram.extent = Size(30000, 30000);
  view.SetDiagram(&diagram);
  view.UpdateScrollRanges();
  view.SetScrollPosition(Point(100, 100));  // origin (1500, -1500)
  RecordingDC dc;
  // Raster lines are placed relative to the scroll origin, so the vertical lies at 11000 - 1500 =
  // 9500. The next ones would be at 20500 across and -25500 down, outside the extent of 12000 by
  // -15000, which leaves exactly two lines.
  view.DrawPageRaster(dc);
  const auto lines = dc.Lines();
  // Cell 11000 x -13500: vertical at 9500; horizontal at 1500 - 13500 = -12000.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<int>{9500, 0, 9500, -15000}));
  EXPECT_EQ(lines[1], (std::vector<int>{0, -12000, 12000, -12000}));
  EXPECT_EQ(dc.OpsNamed("LineTo")[0].pen, (LogPen{penstyle::Solid, {4, 0}, RGB(200, 200, 200)}));
  view.SetScrollPosition(Point(0, 0));
  // Without this, entries 0 and 1 would still be the lines of the first run.
  dc.Clear();
  view.DrawPageRaster(dc);
  EXPECT_EQ(dc.Lines()[0][0], 0);
  EXPECT_EQ(dc.Lines()[1][1], 0);
}

// ------------------------------------------------------------ info block

TEST_F(ViewBaseTest, InfoBlockCommands) {
  CDiagramClasses diagram;
  diagram.SetName("Plan");
  view.SetDiagram(&diagram);
  const CommandRoute route = view.GetCommandRoute();
  // Giving the view a diagram is not enough: page setup stays disabled until the info block has
  // been given the diagram too.
  EXPECT_FALSE(route.Query(viewcmd::PageSetup).enabled);
  view.GetDiagramInfo().SetDiagram(&diagram);
  EXPECT_TRUE(route.Query(viewcmd::PageSetup).enabled);
  EXPECT_TRUE(route.Query(viewcmd::ToggleDiagramInfo).checked);

  ScriptedDialogs dialogs;
  dialogs.Then([&](DialogRequest& r) {
    EXPECT_EQ(static_cast<PageSetupRequest&>(r).diagram, &diagram);
    return kIdOk;
  });
  route.Execute(viewcmd::PageSetup);
  EXPECT_EQ(dialogs.templates, std::vector<int>{164});

  // Select, then hide: the selection goes with it.
  diagram.GetInfoRect() = Rect(1500, -1500, 4500, -3000);
  // The rectangle is written into the diagram before SetDiagram passes the diagram to the info
  // block; the later tests keep this order as well.
  view.GetDiagramInfo().SetDiagram(&diagram);
  EXPECT_TRUE(view.HitTestInfoBlock(Point(2000, -2000)));
  // Hiding clears the diagram's flag, the check mark and the selection, and the point that hit the
  // block before no longer does.
  route.Execute(viewcmd::ToggleDiagramInfo);
  EXPECT_EQ(diagram.GetShowInfo(), 0);
  EXPECT_FALSE(view.IsInfoBlockSelected());
  EXPECT_FALSE(route.Query(viewcmd::ToggleDiagramInfo).checked);
  EXPECT_FALSE(view.HitTestInfoBlock(Point(2000, -2000)));
  route.Execute(viewcmd::ToggleDiagramInfo);
  EXPECT_EQ(diagram.GetShowInfo(), 1);
}

TEST_F(ViewBaseTest, InfoBlockDragMovesOnlyInsideTheArea) {
  CDiagramClasses diagram;
  diagram.GetInfoRect() = Rect(1500, -1500, 4500, -3000);  // pixels (100, 100) to (300, 200)
  view.SetDiagram(&diagram);
  view.GetDiagramInfo().SetDiagram(&diagram);
  ASSERT_TRUE(view.HitTestInfoBlock(Point(2000, -2000)));
  view.UpdateInfoTracker();
  // The tracker works in window pixels: 1500 / 15 = 100 and 4500 / 15 = 300. A handle mask of 0
  // offers no handles, so the block can be moved but not resized.
  EXPECT_EQ(view.GetTracker().GetRect(), Rect(100, 100, 300, 200));
  EXPECT_EQ(view.GetTracker().GetHandleMask(), 0);

  ASSERT_TRUE(view.TrackInfoBlock(Point(150, 150)));
  EXPECT_TRUE(window.capture);
  // The mouse goes 10 pixels right and 20 down from (150, 150), that is 150 and -300 twips, so the
  // left edge moves from 1500 to 1650 and the top from -1500 to -1800. The capture is held until
  // the release.
  view.HandleMouse(MouseEvent{MouseAction::Move, MouseButton::None, Point(160, 170), 0, true, false});
  view.HandleMouse(MouseEvent{MouseAction::Release, MouseButton::Left, Point(160, 170), 0, false, false});
  EXPECT_FALSE(window.capture);
  EXPECT_EQ(view.GetDiagramInfo().GetRect(), Rect(1650, -1800, 4650, -3300));

  // Dragged out of the area to the left: the block stays.
  ASSERT_TRUE(view.HitTestInfoBlock(Point(2000, -2000)));
  ASSERT_TRUE(view.TrackInfoBlock(Point(150, 150)));
  // 140 pixels to the left are 2100 twips and would put the left edge at 1650 - 2100 = -450. The
  // whole move is dropped, not cut to the edge of the area.
  view.HandleMouse(MouseEvent{MouseAction::Release, MouseButton::Left, Point(10, 150), 0, false, false});
  EXPECT_EQ(view.GetDiagramInfo().GetRect(), Rect(1650, -1800, 4650, -3300));

  // Escape cancels.
  ASSERT_TRUE(view.TrackInfoBlock(Point(150, 150)));
  view.HandleMouse(MouseEvent{MouseAction::Move, MouseButton::None, Point(200, 200), 0, true, false});
  // Escape ends the tracking at once, so the button release that still follows must not move the
  // block.
  view.HandleKey(KeyEvent{true, vk::Escape, 0, false, ""});
  EXPECT_FALSE(view.IsTracking());
  view.HandleMouse(MouseEvent{MouseAction::Release, MouseButton::Left, Point(200, 200), 0, false, false});
  EXPECT_EQ(view.GetDiagramInfo().GetRect(), Rect(1650, -1800, 4650, -3300));
}

TEST_F(ViewBaseTest, EditInfoBlockOnlyWhileSelected) {
  CDiagramClasses diagram;
  diagram.GetInfoRect() = Rect(1500, -1500, 4500, -3000);
  view.GetDiagramInfo().SetDiagram(&diagram);
  ScriptedDialogs dialogs;
  // With a fallback answer, a dialog opened by mistake shows up in the list of templates checked
  // below.
  dialogs.fallback = kIdOk;
  EXPECT_FALSE(view.EditInfoBlock());
  EXPECT_TRUE(dialogs.templates.empty());
  ASSERT_TRUE(view.HitTestInfoBlock(Point(2000, -2000)));
  dialogs.Then([&](DialogRequest&) {
    diagram.SetShowInfo(0);  // the dialog switched the block off
    return kIdOk;
  });
  // The selection has to be settled again after the dialog, since a block that the dialog has
  // hidden may not stay selected.
  EXPECT_TRUE(view.EditInfoBlock());
  EXPECT_EQ(dialogs.templates, std::vector<int>{120});
  EXPECT_FALSE(view.IsInfoBlockSelected());
}

TEST_F(ViewBaseTest, InfoTrackerDeselectsOutOfRange) {
  CDiagramClasses diagram;
  diagram.GetInfoRect() = Rect(1500, -1500, 4500, -3000);
  view.GetDiagramInfo().SetDiagram(&diagram);
  ASSERT_TRUE(view.HitTestInfoBlock(Point(2000, -2000)));
  // The block is selected at 100 % and only then moved. Its zoomed left edge exceeds the 32000
  // that IsPointInRange accepts, and UpdateInfoTracker gives up the selection.
  view.SetZoom(200);
  view.GetDiagramInfo().SetRect(Rect(20000, -1500, 23000, -3000));  // 40000 zoomed
  view.UpdateInfoTracker();
  EXPECT_FALSE(view.IsInfoBlockSelected());
}

TEST_F(ViewBaseTest, PopupMenuShowsCommandStates) {
  view.SetZoom(200);
  // The answer is queued before the menu opens, because the window replies while TrackPopupMenu
  // runs. The items are passed without a state; the view takes it from its commands, so zooming in
  // appears disabled at 200 %.
  window.menuAnswers.push_back(viewcmd::ZoomOut);
  const int chosen = view.TrackPopupMenu(
      {{viewcmd::ZoomIn, "Vergrößern"}, MenuItem::Separator(), {viewcmd::ZoomOut, "Verkleinern"}}, Point(5, 5));
  EXPECT_EQ(chosen, viewcmd::ZoomOut);
  ASSERT_EQ(window.shownMenus.size(), 1u);
  EXPECT_FALSE(window.shownMenus[0][0].enabled);
  EXPECT_TRUE(window.shownMenus[0][2].enabled);
}

TEST_F(ViewBaseTest, CommitProtocolDefaults) {
  CDiagramClasses diagram;
  view.SetDiagram(&diagram);
  EXPECT_EQ(view.GetBaseDiagram(), &diagram);
  EXPECT_FALSE(view.IsDiagramModified());
  // A null result from CommitDiagram is no refusal here: QueryCommitDiagram still agrees.
  EXPECT_EQ(view.CommitDiagram(), nullptr);
  EXPECT_TRUE(view.QueryCommitDiagram());
}
}  // namespace
