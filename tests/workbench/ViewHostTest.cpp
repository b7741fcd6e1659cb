#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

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

// A shown 500 by 400 host over a view of a large diagram.
class ShownHost : public ::testing::Test {
 protected:
  ShownHost() : view(new InfoView), host(view, true) {
    view->SetProject(&project);
    view->SetScreenDpi(96, 96);
    view->SetDiagram(&diagram);
    host.resize(500, 400);
    host.show();
    QApplication::processEvents();
  }
  TestProject project;
  SizedDiagram diagram;
  InfoView* view;
  CViewHost host;
};

void Wheel(QWidget* target, QPoint angle) {
  QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(target, &e);
}

TEST_F(ShownHost, AWheelNotchScrollsSeveralLinesThroughTheScrollBars) {
  // Three line steps at least, or Qt's own step for a notch (3 lines of 20 pixels).
  const int notch = WheelLinesPerNotch() * CViewBase::kScrollLinePixels;
  EXPECT_EQ(WheelLinesPerNotch(), std::max(3, (QApplication::wheelScrollLines() * 20 + 4) / 5));
  EXPECT_GE(notch, 15);

  Wheel(host.viewport(), {0, -120});  // towards the user: down
  EXPECT_EQ(view->GetScrollPosition().y, notch);
  EXPECT_EQ(host.verticalScrollBar()->value(), notch);
  // Parts of a notch add up to one.
  Wheel(host.viewport(), {0, -60});
  EXPECT_EQ(view->GetScrollPosition().y, notch);
  Wheel(host.viewport(), {0, -60});
  EXPECT_EQ(view->GetScrollPosition().y, 2 * notch);
  Wheel(host.viewport(), {0, 120});
  EXPECT_EQ(view->GetScrollPosition().y, notch);
  // Sideways, and over a scroll bar along that bar.
  Wheel(host.viewport(), {-120, 0});
  EXPECT_EQ(view->GetScrollPosition().x, notch);
  Wheel(host.horizontalScrollBar(), {0, -120});
  EXPECT_EQ(view->GetScrollPosition().x, 2 * notch);
  Wheel(host.verticalScrollBar(), {0, -120});
  EXPECT_EQ(view->GetScrollPosition().y, 2 * notch);
  // Up at the top stops there.
  for (int i = 0; i < 5; ++i) Wheel(host.viewport(), {0, 120});
  EXPECT_EQ(view->GetScrollPosition().y, 0);
}

TEST_F(ShownHost, ScrollRangesFollowTheWindowSize) {
  const int small = host.verticalScrollBar()->maximum();
  host.resize(500, 800);
  QApplication::processEvents();
  // Half a window less to scroll for each pixel more of window.
  EXPECT_EQ(host.verticalScrollBar()->maximum(), small - 200);
  EXPECT_EQ(host.verticalScrollBar()->maximum(), view->GetScrollRanges().cy);
}
}  // namespace
