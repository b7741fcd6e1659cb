// The zoom box: parsing of typed values and applying them to the target view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "views/ViewBase.h"
#include "workbench/MainToolBar.h"

namespace {

TEST(ZoomBox, ParsesLeadingDigitsAndClamps) {
  // In "1e3" the digits stop at the e, and the 1 is raised to the lower limit 10. " 80" has no
  // leading digit and ends at 10 like "abc". The twenty nines do not fit an int and must still
  // give 200 instead of wrapping round.
  const std::pair<const char*, int> cases[] = {
      {"abc", 10}, {"", 10},     {"0", 10},    {"0%", 10},       {"5", 10},       {"75x", 75},
      {"75", 75},  {"100%", 100}, {"200", 200}, {"201", 200},     {"350", 200},   {"-50", 10},
      {" 80", 10}, {"99999999999999999999", 200}, {"1e3", 10}, {"9", 10}, {"10", 10},
  };
  for (auto [text, zoom] : cases) EXPECT_EQ(CZoomBox::ParseZoom(QString::fromUtf8(text)), zoom) << text;
}

TEST(ZoomBox, ListsTheStandardZooms) {
  CZoomBox box(nullptr);
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  EXPECT_EQ(items.join(','), "200%,150%,125%,100%,80%,60%,50%,40%,30%,20%,10%");
}

TEST(ZoomBox, ReturnAppliesTypedTextToTheTargetOnly) {
  CViewBase view;
  CZoomBox box(nullptr);
  // Keys reach the box itself (its edit field is its focus proxy), as in the program.
  auto type = [&](const QString& text) {
    box.lineEdit()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    EXPECT_TRUE(press.isAccepted());
  };
  type("75x");
  // SetZoom with a view is what gives the box its target; until then Return is accepted but leaves
  // the view at 100.
  EXPECT_EQ(view.GetZoom(), 100);  // no target view yet

  box.SetZoom(100, &view);
  EXPECT_EQ(box.currentText(), "100%");
  const std::pair<const char*, int> cases[] = {{"75x", 75}, {"350", 200}, {"Hallo", 10}, {"50", 50}, {"5", 10}};
  for (auto [text, zoom] : cases) {
    type(text);
    EXPECT_EQ(view.GetZoom(), zoom) << text;
    // The box replaces the typed text by the zoom in force, so "350" reads "200%" afterwards.
    EXPECT_EQ(box.currentText(), QStringLiteral("%1%").arg(zoom)) << text;
  }
}

TEST(ZoomBox, LeavingTheBoxShowsTheZoomOfTheViewAgain) {
  CViewBase view;
  view.SetZoom(80);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new CZoomBox(&window);
  auto* other = new QLineEdit(&window);
  layout->addWidget(box);
  layout->addWidget(other);
  box->SetZoom(80, &view);
  window.show();
  window.activateWindow();
  // Keyboard focus needs an active window; without the wait the Tab below might not move it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, "25%");
  EXPECT_EQ(box->currentText(), "25%");
  // Leaving without Return drops the typed 25%: the view keeps 80 and the box shows it again.
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(view.GetZoom(), 80);
  EXPECT_EQ(box->currentText(), "80%");
}

TEST(MainToolBar, ModeLabelAndZoomBoxFollowTheView) {
  CMainToolBar bar(nullptr, [](int) { return nullptr; });
  ASSERT_NE(bar.GetZoomBox(), nullptr);
  EXPECT_FALSE(bar.GetZoomBox()->isEnabled());
  EXPECT_EQ(bar.ModeText(), "Kavor");
  auto* view = reinterpret_cast<CViewBase*>(&bar);
  // A mode counts by its sign: -5 is stored as -1 and labelled like any negative mode.
  bar.SetViewState(-5, 80, view);
  EXPECT_EQ(bar.GetMode(), -1);
  EXPECT_EQ(bar.ModeText(), "Analyse");
  EXPECT_TRUE(bar.GetZoomBox()->isEnabled());
  EXPECT_EQ(bar.GetZoomBox()->currentText(), "80%");
  EXPECT_EQ(bar.GetZoomBox()->Target(), view);
  bar.SetViewState(1, 50, view);
  EXPECT_EQ(bar.ModeText(), "Entwurf");
  // A null view both disables the zoom box and clears its target, so no pointer to the former view
  // is kept.
  bar.SetViewState(0, 100, nullptr);
  EXPECT_EQ(bar.GetMode(), 0);
  EXPECT_FALSE(bar.GetZoomBox()->isEnabled());
  EXPECT_EQ(bar.GetZoomBox()->Target(), nullptr);
}

}  // namespace
