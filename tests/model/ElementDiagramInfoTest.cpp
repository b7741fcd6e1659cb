/*
 * Checks the block that shows a diagram's properties on its sheet. The block keeps its data in the
 * attached diagram: drawing measures the texts, writes the resulting rectangle back to the diagram
 * and then paints it. Hit tests and the extent depend on that rectangle, so a test draws first
 * before asking for them. Without a diagram the block stays usable but is neither hit nor
 * editable.
 */
#include <gtest/gtest.h>

#include "model/DiagramClasses.h"
#include "model/ElementDiagramInfo.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"

namespace {
// The view points to the project and the block to the diagram, so the members they refer to are
// declared first. Only the top-left corner of the info rectangle is given; drawing works out the
// rest.
struct DiagramInfoTest : ::testing::Test {
  DiagramInfoTest() {
    diagram.SetName("Plan");
    diagram.SetAuthors("Anna");
    diagram.SetCreated("01.02.2003");
    diagram.SetLastChange("04.05.2006");
    diagram.GetInfoRect() = Rect(5000, -700, 0, 0);
    info.SetDiagram(&diagram);
  }
  TestProject project;
  TestDrawServices view{&project};
  CDiagramClasses diagram;
  CElementDiagramInfo info;
};

// Fixed metrics: heading 240 high, 120 a character; labels and values 160
// high, 80 a character; m = 50 at zoom 100.
TEST_F(DiagramInfoTest, MeasuresAndDrawsTheBlock) {
  RecordingDC dc;
  info.Draw(dc, view);
  // Width: twice the wider date row ("Letzte Änderung: " + date = 2160) + 4m.
  // Height: 240 + four label lines + the authors line + 12m.
  const Rect expected(5000, -700, 9520, -2340);
  // With m = 50 the width is 2 * 2160 + 200 = 4520, and the height is 240 + 640 + 160 + 600 =
  // 1640, so the bottom is -700 - 1640 = -2340.
  EXPECT_EQ(info.GetRect(), expected);
  EXPECT_EQ(diagram.GetInfoRect(), expected);
  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args, (std::vector<int>{5000, -700, 9520, -2340}));
  EXPECT_EQ(rects[0].pen, view.GetElementPen(kLineDiagramInfo, false));
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Plan", "Autor(en):", "Anna", "Version:", "Beschreibung:",
                                                  "Erstellt am: ", "01.02.2003", "Letzte Änderung: ",
                                                  "04.05.2006"}));
  // The heading is centred in its row; the row and three more are closed by lines.
  const auto texts = dc.OpsNamed("DrawText");
  EXPECT_TRUE(texts[0].flags & dt::Center);
  // A negative font height asks for the character height rather than the cell height.
  EXPECT_EQ(texts[0].font.height, -240);
  EXPECT_EQ(texts[1].font.height, -160);
  EXPECT_EQ(dc.Lines().size(), 4u);
  // The heading row is 240 plus four margins high: -700 - 440 = -1140.
  EXPECT_EQ(dc.Lines()[0], (std::vector<int>{5000, -1140, 9520, -1140}));
  // The last change starts at the middle of the block.
  EXPECT_EQ(texts[7].args[0], 5000 + 4520 / 2);
  // Everything given back.
  EXPECT_EQ(dc.GetPen(), LogPen());
  EXPECT_EQ(dc.GetFont(), LogFont());
  EXPECT_EQ(dc.GetBkMode(), bkmode::Opaque);
}

TEST_F(DiagramInfoTest, LongerDescriptionGrowsBlockAndExtent) {
  RecordingDC dc;
  info.Draw(dc, view);
  const Rect before = diagram.GetInfoRect();
  diagram.SetDescription(std::string(80, 'x') + "\r\nzweite Zeile\r\ndritte");
  info.Draw(dc, view);
  const Rect after = diagram.GetInfoRect();
  // The longest line of 80 characters is 6400 wide and now outweighs the date row; 300 of margins
  // are added.
  EXPECT_EQ(after.right - after.left, 80 * 80 + 100 + 200);
  EXPECT_EQ(after.bottom, before.bottom - 3 * 160);
  // The extent has a positive height, so the negative bottom is negated.
  EXPECT_EQ(diagram.GetExtent(), Size(after.right, -after.bottom));
}

TEST_F(DiagramInfoTest, ZoomAndScrollMoveTheDrawing) {
  view.zoom = 200;
  view.origin = Point(1000, -500);
  RecordingDC dc;
  info.Draw(dc, view);
  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  // Zoom comes first, then the origin is subtracted: 5000 doubled minus 1000, and -700 doubled
  // plus 500.
  EXPECT_EQ(rects[0].args[0], 10000 - 1000);
  EXPECT_EQ(rects[0].args[1], -1400 + 500);
  // The logical size is the zoomed size back at 100 %.
  EXPECT_EQ(info.GetRect().Width(), (rects[0].args[2] - rects[0].args[0]) / 2);
}

TEST_F(DiagramInfoTest, ThreeDFrame) {
  project.do3D = 1;
  RecordingDC dc;
  info.Draw(dc, view);
  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 3u);
  // The frame is drawn shifted by 15 up and left, then 15 down and right, and last in place, so
  // the unshifted one ends on top.
  EXPECT_EQ(rects[0].args, (std::vector<int>{4985, -685, 9505, -2325}));
  EXPECT_EQ(rects[0].pen, project.pens[2]);
  EXPECT_EQ(rects[1].args, (std::vector<int>{5015, -715, 9535, -2355}));
  EXPECT_EQ(rects[1].pen, project.pens[3]);
  EXPECT_EQ(rects[2].pen, project.pens[1]);
  EXPECT_EQ(rects[2].brush, project.brushes[1]);
}

TEST_F(DiagramInfoTest, HiddenOrInvisibleBlockDrawsNothing) {
  RecordingDC dc;
  // This first draw gives the rectangle its size; until then there is no area to hit.
  info.Draw(dc, view);
  EXPECT_NE(info.HitTest(6000, -1000), nullptr);
  EXPECT_NE(info.HitTest(5000, -700), nullptr);  // edges belong to it
  diagram.SetShowInfo(0);
  // Earlier operations are dropped, so the list shows only what the next draw does.
  dc.Clear();
  info.Draw(dc, view);
  EXPECT_TRUE(dc.Ops().empty());
  EXPECT_EQ(info.HitTest(6000, -1000), nullptr);
  EXPECT_FALSE(info.IsShown());
  // Shown again, so that only the view's visibility can suppress the next drawing.
  info.SetShown(true);
  view.visible = false;
  info.Draw(dc, view);
  EXPECT_TRUE(dc.Ops().empty());
  CElementDiagramInfo detached;
  EXPECT_EQ(detached.HitTest(500, -500), nullptr);
  // Without a diagram a fixed default position is returned.
  EXPECT_EQ(detached.GetRect(), Rect(500, -500, 0, 0));
  EXPECT_EQ(detached.GetTypeId(), 11);
}

TEST_F(DiagramInfoTest, EditRunsTheDiagramPropertiesDialog) {
  ScriptedDialogs dialogs;
  CElementDiagramInfo detached;
  EXPECT_EQ(detached.Edit(), 0);
  EXPECT_TRUE(dialogs.templates.empty());
  dialogs.Then([&](DialogRequest& r) {
    // The dialog gets the diagram itself, not a copy.
    EXPECT_EQ(static_cast<DiagramPropertiesRequest&>(r).diagram, &diagram);
    return kIdOk;
  });
  dialogs.ThenCancel();
  // The scripted answers are used up in order: OK gives 1, Cancel gives 0.
  EXPECT_EQ(info.Edit(), 1);
  EXPECT_EQ(info.Edit(), 0);
  // Two entries for two calls: the detached block opened no dialog.
  EXPECT_EQ(dialogs.templates, (std::vector<int>{120, 120}));
}
}  // namespace
