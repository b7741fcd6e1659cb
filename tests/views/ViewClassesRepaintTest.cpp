// What a repaint of the class view costs in a large diagram: only the
// elements that the window or the printed page shows are drawn (no font or
// text work for the others), an unchanged diagram is not searched again for
// every window or page, and a change measures only what it changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ViewClassesSupport.h"
#include "PrintSupport.h"
#include "model/Options.h"

namespace {

// Elements that count how often the view asks them to draw.
std::map<const CElementBase*, int> g_draws;

class CountingClass : public CClass {
 public:
  void Draw(DrawContext& dc, CDrawServices& view) override {
    ++g_draws[this];
    CClass::Draw(dc, view);
  }
};

class CountingConnection : public CConnection {
 public:
  void Draw(DrawContext& dc, CDrawServices& view) override {
    ++g_draws[this];
    CConnection::Draw(dc, view);
  }
};

// A project whose views are updated as the program's frame updates them.
struct UpdatingProject : TestProject {
  void UpdateAllViews() override {
    TestProject::UpdateAllViews();
    if (view) view->OnUpdate();
  }
  CViewBase* view = nullptr;
};

constexpr int kColumns = 12, kRows = 12;
constexpr int kCellX = 4000, kCellY = 5000;

class ClassViewRepaint : public ::testing::Test {
 protected:
  ClassViewRepaint() {
    g_draws.clear();
    diagram.SetAnalysis(1);
    diagram.SetShowInfo(0);
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        auto* c = new CountingClass;
        c->SetName("K" + std::to_string(row) + "_" + std::to_string(column));
        const int x = 500 + column * kCellX, y = -500 - row * kCellY;
        c->SetRect(x, y, x + 2000, y - 1500);
        diagram.GetClasses().push_back(c);
      }
    // Each class to its right neighbour.
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column + 1 < kColumns; ++column) Join(At(column, row), At(column + 1, row));
    project.view = &view;
    view.SetProject(&project);
    OpenInWindow(view, window, &diagram);
    view.OnUpdate();
  }
  ~ClassViewRepaint() override { g_draws.clear(); }

  CClass* At(int column, int row) { return diagram.GetClass(row * kColumns + column); }
  void Join(CClass* a, CClass* b) {
    auto* c = new CountingConnection;
    c->SetKind(kConnectionAssociation);
    c->SetName("kennt");
    c->SetEnd1(a);
    c->SetEnd2(b);
    a->AttachConnection(c);
    b->AttachConnection(c);
    diagram.GetConnections().push_back(c);
  }
  RecordingDC Paint() {
    RecordingDC dc;
    view.OnPaint(dc);
    return dc;
  }
  void ScrollTo(Point pixels) {
    view.OnHScroll(ScrollCode::ThumbTrack, pixels.x);
    view.OnVScroll(ScrollCode::ThumbTrack, pixels.y);
  }
  // The elements drawn since the counts were cleared.
  std::vector<const CElementBase*> Drawn() const {
    std::vector<const CElementBase*> drawn;
    for (const auto& [e, n] : g_draws)
      if (n > 0) drawn.push_back(e);
    return drawn;
  }
  static int TextsOf(const RecordingDC& dc, const std::string& text) {
    int n = 0;
    for (const auto& op : dc.Ops())
      if ((op.name == "TextOut" || op.name == "DrawText") && op.text == text) ++n;
    return n;
  }

  UpdatingProject project;
  ScriptedMessages messages;
  FakeViewWindow window{Size(800, 600)};
  CDiagramClasses diagram;
  CViewClasses view;
};

TEST_F(ClassViewRepaint, AWindowDrawsOnlyTheElementsItShowsWhetherScrolledOrChanged) {
  Paint();
  ScrollTo({0, 0});
  // A paint after a change, one of the unchanged diagram, and one scrolled.
  struct Case {
    const char* what;
    Point scroll;
    bool click;  // a click first: the diagram may have changed
  };
  for (const Case& c : {Case{"after a click", {0, 0}, true}, Case{"unchanged", {0, 0}, false},
                        Case{"scrolled", {2000, 1500}, false}, Case{"scrolled again", {4000, 3000}, false},
                        Case{"clicked there", {4000, 3000}, true}}) {
    SCOPED_TRACE(c.what);
    ScrollTo(c.scroll);
    if (c.click) {
      MouseEvent press;
      press.action = MouseAction::Press;
      press.button = MouseButton::Left;
      press.pos = Point(5, 5);
      view.HandleMouse(press);
    }
    Paint();  // the first paint of a diagram that may have changed looks at every element
    g_draws.clear();
    const RecordingDC dc = Paint();
    const Rect shown = view.GetVisibleRect();
    int visibleClasses = 0;
    for (CClass* k : diagram.GetClasses()) {
      const bool visible = CViewBase::Meets(k->GetRect(), shown);
      visibleClasses += visible;
      EXPECT_EQ(g_draws[k], visible ? 1 : 0) << k->GetName();
      EXPECT_EQ(TextsOf(dc, k->GetName()), visible ? 1 : 0) << k->GetName();
    }
    EXPECT_GT(visibleClasses, 2);
    EXPECT_LT(visibleClasses, int(diagram.GetClasses().size()) / 4);
    // A connection is asked to draw only when its route and labels may reach the window.
    const int labelHeight = view.GetElementFont(kTextConnections).height;
    int drawnConnections = 0;
    for (CConnection* k : diagram.GetConnections()) {
      drawnConnections += g_draws[k];
      if (g_draws[k]) EXPECT_TRUE(CViewBase::Meets(k->DrawnReach(labelHeight, view.GetZoom()), shown));
    }
    EXPECT_LT(drawnConnections, int(diagram.GetConnections().size()) / 4);
    // Only those whose label lies in the window show it.
    EXPECT_GT(TextsOf(dc, "kennt"), 0);
    EXPECT_LE(TextsOf(dc, "kennt"), drawnConnections);
  }
}

TEST_F(ClassViewRepaint, AClassDraggedAcrossTheWindowIsDrawnWhereItWentInLaterRepaints) {
  Paint();
  Paint();
  CClass* moved = At(0, 0);
  const Rect before = moved->GetRect();
  // Dragged right by 600 pixels, the right edge of the window.
  const Point from(before.left / 15 + 10, -before.top / 15 + 10);
  const Point to(from.x + 600, from.y);
  MouseEvent e;
  e.button = MouseButton::Left;
  e.action = MouseAction::Press;
  e.pos = from;
  e.leftDown = true;
  view.HandleMouse(e);
  e.action = MouseAction::Move;
  e.button = MouseButton::None;
  e.pos = to;
  view.HandleMouse(e);
  Paint();  // the frame follows the mouse; the class stays
  e.action = MouseAction::Release;
  e.button = MouseButton::Left;
  e.leftDown = false;
  view.HandleMouse(e);
  ASSERT_NEAR(moved->GetRect().left, before.left + 600 * 15, 30);
  Paint();
  Paint();
  // Scrolled so that only the new place shows.
  ScrollTo({before.left / 15 + 300, 0});
  g_draws.clear();
  const RecordingDC dc = Paint();
  EXPECT_EQ(g_draws[moved], 1);
  EXPECT_EQ(TextsOf(dc, moved->GetName()), 1);
}

// The pages of a printout at 100 % whose tiles (one cell of the class grid
// each, `across` by `down`) a rectangle meets.
int PagesReached(const Rect& r, int across = 12, int down = 11) {
  auto clampTo = [](long long v, int n) { return int(std::clamp<long long>(v, 0, n - 1)); };
  if (r.right < 0 || r.bottom > 0 || r.left >= across * kCellX || -r.top >= down * kCellY) return 0;
  const int c0 = clampTo(r.left / kCellX, across), c1 = clampTo(r.right / kCellX, across);
  const int r0 = clampTo(-r.top / kCellY, down), r1 = clampTo(-r.bottom / kCellY, down);
  return (c1 - c0 + 1) * (r1 - r0 + 1);
}

TEST_F(ClassViewRepaint, APrintoutDrawsEachElementOnThePagesItReachesAndNoOthers) {
  RecordingPrintService printer;
  // Pages of about one cell each: every class lies on one page.
  printer.page = Size(kCellX, -(kCellY + 1500));
  diagram.SetWidthInPages(4);
  diagram.SetHeightInPages(3);
  Paint();
  g_draws.clear();
  ASSERT_TRUE(view.GetCommandRoute().Execute(viewcmd::PrintDirect));
  const auto pages = printer.printer.Pages();
  // Four sheets across and three down in tiles of one cell.
  ASSERT_EQ(view.GetPagesAcross(), 12);
  ASSERT_EQ(view.GetPagesDown(), 11);
  ASSERT_EQ(pages.size(), 12u * 11u);
  for (CClass* k : diagram.GetClasses()) {
    int pagesShowing = 0;
    for (const auto& ops : pages)
      for (const auto& op : ops)
        if ((op.name == "DrawText" || op.name == "TextOut") && op.text == k->GetName())
          ++pagesShowing;
    const Rect r = k->GetRect();
    if (PagesReached(r) == 0) continue;  // beyond the sheets
    EXPECT_EQ(pagesShowing, 1) << k->GetName();
    // The first page lays every element out; after it, an element is drawn
    // on the pages it reaches and on no other.
    EXPECT_LE(g_draws[k], 1 + PagesReached(r)) << k->GetName();
  }
  const int labelHeight = view.GetElementFont(kTextConnections).height;
  for (CConnection* k : diagram.GetConnections())
    EXPECT_LE(g_draws[k], 1 + PagesReached(k->DrawnReach(labelHeight, 100)));
}

TEST_F(ClassViewRepaint, AChangeMeasuresWhatItChangedAndAZoomOrFontEverything) {
  Paint();
  for (CClass* k : diagram.GetClasses()) ASSERT_FALSE(k->NeedsLayout());
  // Deleting a class updates every view of the project.
  messages.SetFallback(MsgAnswer::Yes);
  CClass* doomed = At(1, 0);
  view.SelectClass(doomed);
  const int updates = project.updates;
  ASSERT_TRUE(view.GetCommandRoute().Execute(classcmd::Delete));
  ASSERT_GT(project.updates, updates);
  ASSERT_EQ(diagram.FindClassIndex(doomed), -1);
  for (CClass* k : diagram.GetClasses()) EXPECT_FALSE(k->NeedsLayout()) << k->GetName();
  Paint();

  // A new zoom or another font changes every size.
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  for (const Case& c : {Case{"zoom", [&] { view.SetZoom(75); }},
                        Case{"class font", [&] {
                               FontEntry* e = project.options.GetFontEntry(kTextNormalClasses);
                               ASSERT_NE(e, nullptr);
                               e->size += 2;
                               project.UpdateAllViews();
                             }},
                        Case{"display mode", [&] {
                               view.SetClassCompartmentMode(kCompartmentsNone);
                               view.OnUpdate();
                             }}}) {
    SCOPED_TRACE(c.what);
    c.change();
    for (CClass* k : diagram.GetClasses()) EXPECT_TRUE(k->NeedsLayout()) << k->GetName();
    Paint();
    // Updated again with nothing changed, nothing is measured again.
    project.UpdateAllViews();
    for (CClass* k : diagram.GetClasses()) EXPECT_FALSE(k->NeedsLayout()) << k->GetName();
  }
}

}  // namespace
