// The zoom box: parsing of typed values and applying them to the target view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "workbench/MainToolBar.h"

namespace {

TEST(ZoomBox, ParsesLeadingDigitsAndClamps) {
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
  std::vector<std::pair<CViewBase*, int>> applied;
  CZoomBox::SetZoomSetter([&](CViewBase* v, int z) { applied.push_back({v, z}); });
  CZoomBox box(nullptr);
  auto type = [&](const QString& text) {
    box.lineEdit()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box.lineEdit(), &press);
  };
  type("75x");
  EXPECT_TRUE(applied.empty());  // no target view yet

  auto* view = reinterpret_cast<CViewBase*>(&box);  // any address; the setter only passes it on
  box.SetZoom(100, view);
  EXPECT_EQ(box.currentText(), "100%");
  type("75x");
  type("350");
  type("Hallo");
  ASSERT_FALSE(applied.empty());
  std::vector<int> zooms;
  for (auto [v, z] : applied) {
    EXPECT_EQ(v, view);
    if (zooms.empty() || zooms.back() != z) zooms.push_back(z);
  }
  EXPECT_EQ(zooms, (std::vector<int>{75, 200, 10}));
  EXPECT_EQ(box.currentText(), "10%");
  CZoomBox::SetZoomSetter({});
}

TEST(MainToolBar, ModeLabelAndZoomBoxFollowTheView) {
  CMainToolBar bar(nullptr, [](int) { return nullptr; });
  ASSERT_NE(bar.GetZoomBox(), nullptr);
  EXPECT_FALSE(bar.GetZoomBox()->isEnabled());
  EXPECT_EQ(bar.ModeText(), "Kavor");
  auto* view = reinterpret_cast<CViewBase*>(&bar);
  bar.SetViewState(-5, 80, view);
  EXPECT_EQ(bar.GetMode(), -1);
  EXPECT_EQ(bar.ModeText(), "Analyse");
  EXPECT_TRUE(bar.GetZoomBox()->isEnabled());
  EXPECT_EQ(bar.GetZoomBox()->currentText(), "80%");
  EXPECT_EQ(bar.GetZoomBox()->Target(), view);
  bar.SetViewState(1, 50, view);
  EXPECT_EQ(bar.ModeText(), "Entwurf");
  bar.SetViewState(0, 100, nullptr);
  EXPECT_EQ(bar.GetMode(), 0);
  EXPECT_FALSE(bar.GetZoomBox()->isEnabled());
  EXPECT_EQ(bar.GetZoomBox()->Target(), nullptr);
}

}  // namespace
