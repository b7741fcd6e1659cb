/*
 * Checks what a connection draws by recording the calls it makes: lines, polygons and texts in the
 * device context, arrow heads in the view. A test joins two boxes, sets the adornments, draws, and
 * compares the recorded coordinates, pens and brushes with worked-out values. Drawing also lays
 * out the route when that is pending, so a test that changes the kind of a joined connection
 * requests a layout first. Y values decrease down the page.
 */
#include <gtest/gtest.h>

#include "model/ConnectionTestSupport.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"

namespace {

using Points = std::vector<Point>;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Two classes side by side (a straight route from (3000, -1500) to
// (4000, -1500)) or one above the other (straight down from (2000, -2000)
// to (2000, -5000)), drawn at zoom 100 without scrolling.
class ConnectionDraw : public testing::Test {
 protected:
  ConnectionDraw() {
    // Distinct pens, so that the test sees which one drew what.
    project.options.SetLine(kLineConnections, 2, penstyle::Solid, RGB(10, 20, 30));
    project.options.SetLine(kLineSubConnections, 1, penstyle::Dash, RGB(40, 50, 60));
    project.options.SetFont(kTextConnections, "Arial", 10, 0, 0, 0, RGB(1, 2, 3));
  }
  void SideBySide(int kind) { Join(con, &left, &right, kind); }
  void Stacked(int kind) { Join(con, &top, &bottom, kind); }
  // Empties both recordings first, so the counts in a test refer to the latest drawing only, even
  // when it draws several times.
  void Draw() {
    dc.Clear();
    view.arrows.clear();
    con.Draw(dc, view);
  }
  std::vector<RecordingDC::Op> Polygons() const { return dc.OpsNamed("Polygon"); }
  std::vector<RecordingDC::Op> Texts() const { return dc.OpsNamed("TextOut"); }
  LogPen Pen(int category) { return view.GetElementPen(category, false); }
  // Text width and height are taken from the font the view hands out, so expected label positions
  // follow the font set in the constructor instead of fixed numbers.
  int Cw() { return RecordingDC::CharWidth(view.GetElementFont(kTextConnections, false)); }
  int Ch() { return RecordingDC::LineHeight(view.GetElementFont(kTextConnections, false)); }

  TestProject project;
  // The view keeps the address of project, so project has to be declared first.
  TestDrawServices view{&project};
  RecordingDC dc;
  TestBox left{{1000, -1000, 3000, -2000}}, right{{4000, -1000, 6000, -2000}};
  TestBox top{{1000, -1000, 3000, -2000}}, bottom{{1000, -5000, 3000, -6000}};
  CConnection con;
};

TEST_F(ConnectionDraw, InheritanceDrawsOnlyAWhiteTriangleAtTheSuperclass) {
  Stacked(kConnectionInheritance);
  // Diamond and arrow are switched on to show that inheritance ignores them: one polygon and no
  // arrow are expected.
  con.SetEndDiamond(1);
  con.SetEndArrow(1);
  Draw();
  const auto polys = Polygons();
  ASSERT_EQ(polys.size(), 1u);
  // The tip touches the upper box, which is end 1. The base lies 200 further along the route and
  // reaches 100 to each side; the last point repeats the first to close the outline.
  EXPECT_EQ(polys[0].points, (Points{{2000, -2000}, {1900, -2200}, {2100, -2200}, {2000, -2000}}));
  EXPECT_EQ(polys[0].brush.color, kWhite);
  EXPECT_EQ(polys[0].pen, Pen(kLineConnections));
  EXPECT_TRUE(view.arrows.empty());
}

TEST_F(ConnectionDraw, TriangleFollowsTheZoom) {
  Stacked(kConnectionInheritance);
  view.zoom = 50;
  Draw();
  ASSERT_EQ(Polygons().size(), 1u);
  // Zoom 50 halves position and size alike: the tip (2000, -2000) becomes (1000, -1000) and the
  // height shrinks from 200 to 100.
  EXPECT_EQ(Polygons()[0].points, (Points{{1000, -1000}, {950, -1100}, {1050, -1100}, {1000, -1000}}));
}

TEST_F(ConnectionDraw, DiamondsAreBlackForCompositionWhiteOtherwiseEnd2Wins) {
  // A diamond is 200 long and 100 wide, with one tip on the box edge: at end 2 it runs from x 4000
  // back to 3800, with its side corners at 3900. When both ends ask for one, only that of end 2 is
  // drawn.
  const Points atEnd2{{4000, -1500}, {3900, -1550}, {3800, -1500}, {3900, -1450}, {4000, -1500}};
  const Points atEnd1{{3000, -1500}, {3100, -1450}, {3200, -1500}, {3100, -1550}, {3000, -1500}};
  struct Case {
    int kind, startDiamond, endDiamond;
    Points points;
    COLORREF fill;
  } cases[] = {
      {kConnectionComposition, 0, 1, atEnd2, kBlack},
      {kConnectionAssociation, 0, 1, atEnd2, kWhite},
      {kConnectionAssociation, 1, 0, atEnd1, kWhite},
      {kConnectionComposition, 1, 1, atEnd2, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " start " << c.startDiamond << " end " << c.endDiamond);
    CConnection fresh;
    // Copying from a new connection resets the diamonds left by the previous case.
    con.CopyFrom(fresh);
    con.SetKind(c.kind);
    // Joins only while con has no first end, so a connection that is still attached is not joined
    // a second time.
    if (!con.GetEnd1()) SideBySide(c.kind);
    con.SetStartDiamond(c.startDiamond);
    con.SetEndDiamond(c.endDiamond);
    con.SetNeedsLayout(true);
    Draw();
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].points, c.points);
    EXPECT_EQ(polys[0].brush.color, c.fill);
    EXPECT_EQ(polys[0].pen, Pen(kLineConnections));
  }
}

TEST_F(ConnectionDraw, NavigationArrowsAreHeadsPointingAtTheEndOrTheDiamondTip) {
  SideBySide(kConnectionAssociation);
  con.SetEndArrow(1);
  Draw();
  ASSERT_EQ(view.arrows.size(), 1u);
  const auto& a = view.arrows[0];
  // The arrow runs from the neighbouring route point to the end. It is passed on without a shaft
  // because the route line already covers that stretch.
  EXPECT_EQ((std::vector<int>{a.x1, a.y1, a.x2, a.y2}), (std::vector<int>{3000, -1500, 4000, -1500}));
  EXPECT_EQ(a.headLength, 200);
  EXPECT_EQ(a.flags, arrow::NoShaft);
  EXPECT_EQ(a.angleDivisor, 5);

  con.SetEndArrow(0);
  con.SetStartArrow(1);
  // The diamond at end 1 covers x 3000 to 3200, so the arrow must stop at its inner tip, 3200,
  // instead of at the box.
  con.SetStartDiamond(1);
  Draw();
  ASSERT_EQ(view.arrows.size(), 1u);
  EXPECT_EQ((std::vector<int>{view.arrows[0].x1, view.arrows[0].y1, view.arrows[0].x2, view.arrows[0].y2}),
            (std::vector<int>{4000, -1500, 3200, -1500}));
}

TEST_F(ConnectionDraw, LineUsesTheSubConnectionPenForLinkSubsetAndOr) {
  struct Case {
    int kind, category;
  } cases[] = {{kConnectionAssociation, kLineConnections}, {kConnectionInheritance, kLineConnections},
               {kConnectionComposition, kLineConnections}, {kConnectionLinkOrTransition, kLineConnections},
               {kConnectionLinkClass, kLineSubConnections}, {kConnectionSubset, kLineSubConnections},
               {kConnectionOr, kLineSubConnections}};
  SideBySide(kConnectionAssociation);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    con.SetKind(c.kind);
    con.SetNeedsLayout(true);
    Draw();
    const auto lines = dc.OpsNamed("LineTo");
    ASSERT_FALSE(lines.empty());
    // The route is drawn before any adornment, so the first line shows the pen chosen for the
    // kind.
    EXPECT_EQ(lines[0].pen, Pen(c.category));
  }
}

TEST_F(ConnectionDraw, EndLabelsOfAHorizontalRoute) {
  SideBySide(kConnectionAssociation);
  con.SetStartRole("kunde");
  con.SetStartMultiplicity("0..*");
  con.SetStartOrdered(1);
  con.SetEndRole("ab");
  con.SetEndMultiplicity("1");
  Draw();
  const int cw = Cw(), ch = Ch();
  std::vector<std::pair<std::string, Point>> got;
  for (const auto& op : Texts()) got.push_back({op.text, {op.args[0], op.args[1]}});
  // Labels keep 100 away from the box and from the line. At end 1 they start at x 3100; at end 2
  // they must finish at 3900, so the text width is subtracted, two characters for "ab". Roles
  // start below the line at -1600, while multiplicities are raised by a line height to stay above
  // it. The ordered mark is put in front of the multiplicity.
  const std::vector<std::pair<std::string, Point>> want = {
      {"kunde", {3100, -1600}},
      {"{ordered}  0..*", {3100, -1400 + ch}},
      {"ab", {4000 - 100 - 2 * cw, -1600}},
      {"1", {4000 - 100 - cw, -1400 + ch}},
  };
  EXPECT_EQ(got, want);
  for (const auto& op : Texts()) {
    EXPECT_EQ(op.bkMode, bkmode::Transparent);
    EXPECT_EQ(op.textColor, RGB(1, 2, 3));
    EXPECT_EQ(op.font, view.GetElementFont(kTextConnections, false));
  }
  EXPECT_EQ(con.GetStartMultiplicity(), "0..*");  // the stored text stays as it was
}

TEST_F(ConnectionDraw, EndLabelsOfAVerticalRoute) {
  Stacked(kConnectionAssociation);
  con.SetStartRole("r");
  con.SetStartMultiplicity("m");
  con.SetEndRole("s");
  con.SetEndMultiplicity("n");
  Draw();
  // Beside a vertical line the roles start 100 to the right, at x 2100. The multiplicities finish
  // 100 to the left, at 1900, hence the subtracted width of one character.
  const int cw = Cw(), ch = Ch();
  std::vector<Point> at;
  for (const auto& op : Texts()) at.push_back({op.args[0], op.args[1]});
  // End 1 has its neighbour below, end 2 above.
  EXPECT_EQ(at, (Points{{2100, -2100}, {1900 - cw, -2100}, {2100, -4900 + ch}, {1900 - cw, -4900 + ch}}));
}

TEST_F(ConnectionDraw, NameLabelCentredAboveAHorizontalSegmentWithReadingMark) {
  SideBySide(kConnectionAssociation);
  con.SetName("hat");
  con.SetDerived(1);
  con.SetReadingToEnd(1);
  Draw();
  const int cw = Cw(), ch = Ch();
  const int cx = 5 * cw;  // "/ hat"
  // Centres the text on x 3500: a width of 500 gives 4000 + (-1500) / 2 = 3250, so it covers 3250
  // to 3750. The form matters for odd widths, because integer division cuts toward zero: a width
  // of 5 gives 3498 here, but 3497 when counted from 3000.
  const int xt = 4000 + (3000 - cx - 4000) / 2;
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "/ hat");
  EXPECT_EQ((Point{texts[0].args[0], texts[0].args[1]}), Point(xt, -1500 + ch));
  // End 2 lies right of end 1, so the mark toward it points right.
  const int l = xt + cx + 25, m = -1500 + ch - ch / 4;
  const auto polys = Polygons();
  ASSERT_EQ(polys.size(), 1u);
  // The mark is a triangle of three points, not closed by a repeated one. It starts 25 after the
  // text, and its length and height are both half a line height.
  EXPECT_EQ(polys[0].points, (Points{{l, m}, {l + ch / 2, m - ch / 4}, {l, m - ch / 2}}));
  EXPECT_EQ(polys[0].brush.color, kBlack);
}

TEST_F(ConnectionDraw, ReadingMarkTurnsWhenEnd2LiesLeft) {
  Join(con, &right, &left, kConnectionAssociation);
  con.SetName("x");
  con.SetReadingToEnd(1);
  Draw();
  const int cw = Cw(), ch = Ch();
  const int xt = 4000 + (3000 - cw - 4000) / 2;
  // A mark pointing left stands before the text, with its base 50 away from it and its tip further
  // left.
  const int l = xt - 50, m = -1500 + ch - ch / 4;
  ASSERT_EQ(Polygons().size(), 1u);
  EXPECT_EQ(Polygons()[0].points, (Points{{l, m}, {l - ch / 2, m - ch / 4}, {l, m - ch / 2}}));
}

TEST_F(ConnectionDraw, NameLabelBesideAVerticalSegment) {
  Stacked(kConnectionAssociation);
  con.SetName("x");
  Draw();
  const int ch = Ch();
  ASSERT_EQ(Texts().size(), 1u);
  // The text starts 50 right of the line at x 2000. Half a line height is added to the middle of
  // the route, -3500, so that the text is centred on it vertically.
  EXPECT_EQ((Point{Texts()[0].args[0], Texts()[0].args[1]}), Point(2050, (-2000 - 5000 + ch) / 2));
  // A left-pointing mark moves the text further right.
  con.SetReadingToStart(1);
  Draw();
  // The mark takes 125 of room, moving the text from 2050 to 2175; its base at 2125 keeps the gap
  // of 50 before the text.
  EXPECT_EQ(Texts()[0].args[0], 2175);
  ASSERT_EQ(Polygons().size(), 1u);
  EXPECT_EQ(Polygons()[0].points[0].x, 2125);
}

TEST_F(ConnectionDraw, DerivedWithoutNameDrawsAStroke) {
  SideBySide(kConnectionAssociation);
  con.SetDerived(1);
  Draw();
  EXPECT_TRUE(Texts().empty());
  const int ch = Ch();
  const int xt = 4000 + (3000 - 4000) / 2;
  const auto lines = dc.Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The first line is the route, the second the stroke that stands in for the missing name. It is
  // centred on x 3500, one line height above the route, and reaches 100 each way on both axes.
  EXPECT_EQ(lines[1], (std::vector<int>{xt - 100, -1500 + ch - 100, xt + 100, -1500 + ch + 100}));
}

TEST_F(ConnectionDraw, GivesTheDeviceContextBackItsState) {
  SideBySide(kConnectionComposition);
  // Diamond and name make the drawing change brush, text colour and background mode as well as the
  // pen, so restoring each of them is put to the test.
  con.SetEndDiamond(1);
  con.SetName("n");
  const LogPen pen{penstyle::Dot, {7, 0}, RGB(9, 9, 9)};
  dc.SelectPen(pen);
  dc.SetBkMode(bkmode::Opaque);
  dc.SetTextColor(RGB(5, 5, 5));
  con.Draw(dc, view);
  EXPECT_EQ(dc.GetPen(), pen);
  EXPECT_EQ(dc.GetBkMode(), bkmode::Opaque);
  EXPECT_EQ(dc.GetTextColor(), RGB(5, 5, 5));
  // No brush was selected beforehand, so the default one has to be back after the diamond was
  // filled.
  EXPECT_EQ(dc.GetBrush(), LogBrush{});
}

TEST_F(ConnectionDraw, InvisibleEndsDrawNoAdornments) {
  SideBySide(kConnectionComposition);
  con.SetEndDiamond(1);
  con.SetName("n");
  view.visible = false;
  Draw();
  EXPECT_TRUE(Polygons().empty());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(ConnectionDraw, BoundsRectIsTheZoomedRouteWithAMargin) {
  SideBySide(kConnectionAssociation);
  Draw();
  EXPECT_EQ(con.GetBoundsRect(view), Rect(2900, -1600, 4100, -1400));
  // The route spans x 3000 to 4000. At zoom 200 the margin of 100 becomes 200, giving 2800 to
  // 4200, and doubling the rectangle gives 5600 to 8400. Vertically, -1700 to -1300 becomes -3400
  // to -2600. No new drawing is needed, since the zoom is applied when the bounds are asked for.
  view.zoom = 200;
  // The margin is zoomed, then the whole rectangle again.
  EXPECT_EQ(con.GetBoundsRect(view), Rect(5600, -3400, 8400, -2600));
}

}  // namespace
