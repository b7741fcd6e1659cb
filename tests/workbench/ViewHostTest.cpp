#include <gtest/gtest.h>

#include <QScrollBar>

#include "model/DiagramClasses.h"
#include "support/Fakes.h"
#include "workbench/ViewHost.h"

namespace {
class SizedDiagram : public CDiagramClasses {
 public:
  Size GetExtent() override { return {30000, 30000}; }
};

class InfoView : public CViewBase {
 public:
  void OnDraw(DrawContext& dc) override { DrawDiagramInfo(dc); }
};

TEST(ViewHost, PaintsScrollsAndForwardsKeys) {
  TestProject project;
  SizedDiagram diagram;
  diagram.GetInfoRect() = Rect(1500, -1500, 0, 0);
  auto* view = new InfoView;
  view->SetProject(&project);
  view->SetScreenDpi(96, 96);
  view->SetDiagram(&diagram);
  view->GetDiagramInfo().SetDiagram(&diagram);
  CViewHost host(view, true);
  host.resize(500, 400);
  host.show();
  // Painting (through the back buffer: the test project's flag is 1) lays
  // the block out and sets the scroll ranges.
  const QImage shot = host.viewport()->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_NE(diagram.GetInfoRect().right, 0);
  EXPECT_GT(host.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(host.verticalScrollBar()->maximum(), view->GetScrollRanges().cy);

  host.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(view->GetScrollPosition().y, 5);
  EXPECT_EQ(host.verticalScrollBar()->value(), 5);
  host.verticalScrollBar()->setValue(100);
  EXPECT_EQ(view->GetScrollPosition().y, 100);
  EXPECT_EQ(view->GetScrollOrigin().y, -1500);
  EXPECT_EQ(ToViewKey(Qt::Key_Escape), vk::Escape);
  EXPECT_EQ(ToViewKey(Qt::Key_Q), 'Q');
}
}  // namespace
