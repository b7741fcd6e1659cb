#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdlib>

#include "model/DiagramClasses.h"
#include "res/ResourcePictures.h"
#include "support/Fakes.h"
#include "support/RenderView.h"
#include "views/ViewBase.h"

namespace {
// A view that shows its diagram's information block and the page raster.
class InfoView : public CViewBase {
 public:
  void SetDiagram(CDiagramBase* d) override {
    CViewBase::SetDiagram(d);
    GetDiagramInfo().SetDiagram(d);
  }
  void OnDraw(DrawContext& dc) override {
    if (IsPageRasterShown()) DrawPageRaster(dc);
    DrawDiagramInfo(dc);
  }
};

bool IsFrame(QRgb c) { return qGray(c) < 80; }

TEST(ViewRender, InfoBlockFrameWhereTheGeometrySays) {
  TestProject project;
  CDiagramClasses diagram;
  diagram.SetName("Übersicht");
  diagram.SetAuthors("Anna\r\nBert");
  diagram.SetVersion("1.0");
  diagram.SetDescription("Ein Diagramm.");
  diagram.SetCreated("01.02.2003");
  diagram.SetLastChange("04.05.2006");
  diagram.GetInfoRect() = Rect(1500, -1500, 0, 0);
  InfoView view;
  view.SetProject(&project);
  view.SetDiagram(&diagram);

  const QImage image = RenderView(view, QSize(640, 480));
  // The drawing measured the block; its frame lies at twips / 15.
  const Rect r = diagram.GetInfoRect();
  ASSERT_GT(r.right, r.left);
  // Pixels are rounded; the right and bottom edges lie one pixel inside.
  auto px = [](int twips) { return qRound(std::abs(twips) / 15.0); };
  const int left = px(r.left), top = px(r.top), right = px(r.right) - 1, bottom = px(r.bottom) - 1;
  ASSERT_LT(right, image.width());
  ASSERT_LT(bottom, image.height());
  for (int x = left; x <= right; x += 7) {
    EXPECT_TRUE(IsFrame(image.pixel(x, top))) << "top edge at x " << x;
    EXPECT_TRUE(IsFrame(image.pixel(x, bottom))) << "bottom edge at x " << x;
  }
  for (int y = top; y <= bottom; y += 5) {
    EXPECT_TRUE(IsFrame(image.pixel(left, y))) << "left edge at y " << y;
    EXPECT_TRUE(IsFrame(image.pixel(right, y))) << "right edge at y " << y;
  }
  // Outside the frame the window is white.
  EXPECT_EQ(image.pixel(left - 3, top - 3), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(right + 3, bottom + 3), qRgb(255, 255, 255));
  // At 200 % the frame is twice as far from the corner.
  view.SetZoom(200);
  const QImage zoomed = RenderView(view, QSize(640, 480));
  EXPECT_TRUE(IsFrame(zoomed.pixel(2 * left + 10, 2 * top)));
  EXPECT_EQ(diagram.GetInfoRect().left, r.left);
}

TEST(ViewRender, PicturesForLookingAt) {
  RegisterResourcePictures();
  TestProject project;
  project.do3D = 1;
  CDiagramClasses diagram;
  diagram.SetName("Allgemeines OOA Klassendiagramm");
  diagram.SetAuthors("Anna");
  diagram.GetInfoRect() = Rect(1500, -1500, 0, 0);
  InfoView view;
  view.SetProject(&project);
  view.SetDiagram(&diagram);
  view.GetCommandRoute().Execute(viewcmd::TogglePageRaster);
  view.SetZoom(50);
  const std::string path = SaveViewPicture(view, "view-info-block");
  if (std::getenv("KAVOR_TEST_OUTPUT")) {
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).exists());
  } else {
    EXPECT_TRUE(path.empty());
  }
  // The visibility bitmaps come from the registered pictures.
  EXPECT_NE(view.GetBitmap(kBitmapVisibilityPublic), nullptr);
  EXPECT_EQ(view.GetBitmap(kBitmapVisibilityPrivate)->GetSize(), Size(12, 12));
  EXPECT_EQ(view.GetBitmap(1), nullptr);
}
}  // namespace
