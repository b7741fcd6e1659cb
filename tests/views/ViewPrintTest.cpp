// Printing a diagram: pages counted from its sheets, one tile per page,
// the decoration of each page and its switches, and the view as it is left
// behind.  The pages are printed on a recorder through the view commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "platform/core/Profile.h"
#include "support/FakeViewWindow.h"
#include "views/ViewClasses.h"
#include "views/PrintSupport.h"

namespace {

struct PrintFixture : ::testing::Test {
  PrintFixture() {
    CViewBase::SetPrintablePageSize(Size(11000, -15000));  // no printer
    AppProfile().WriteInt(printsettings::kSection, printsettings::kShowHeadLine, 1);
    AppProfile().WriteInt(printsettings::kSection, printsettings::kShowDate, 1);
    AppProfile().WriteInt(printsettings::kSection, printsettings::kShowCutLines, 1);
    AppProfile().WriteInt(printsettings::kSection, printsettings::kShowPageNumber, 1);
    AppProfile().WriteInt(printsettings::kSection, printsettings::kShowNavigator, 1);
    diagram.SetName("Lager");
    ShowOneSheet(view, diagram, project, window);
  }
  ~PrintFixture() override { CViewBase::SetPrintablePageSize(Size(11000, -15000)); }

  CClass* AddClass(const std::string& name, int left, int top) {
    auto* c = new CClass;
    c->SetName(name);
    c->SetRect(left, top, left + 1500, top - 1000);
    diagram.GetClasses().push_back(c);
    return c;
  }
  CConnection* Join(CClass* a, CClass* b) {
    auto* c = new CConnection;
    c->SetKind(kConnectionAssociation);
    c->SetEnd1(a);
    c->SetEnd2(b);
    a->AttachConnection(c);
    b->AttachConnection(c);
    diagram.GetConnections().push_back(c);
    return c;
  }
  std::vector<PrintedPage> PrintAll() {
    EXPECT_TRUE(view.GetCommandRoute().Execute(viewcmd::Print));
    return service.printer.Pages();
  }

  FixedClock clock{LocalTime{2024, 3, 5, 14, 30, 0}};
  PrintingProject project;
  RecordingPrintService service;
  FakeViewWindow window{Size(800, 600)};
  CDiagramClasses diagram;
  CViewClasses view;
};

using ViewPrint = PrintFixture;

TEST_F(ViewPrint, PagesAreWhatTheTilesNeed) {
  struct Case {
    Size page;
    int sheetsAcross, sheetsDown, zoom;
    int across, down;
  } cases[] = {
      {{11000, -15000}, 1, 1, 100, 2, 2},  // no printer: an A4 sheet needs four pages
      {{11909, -18334}, 1, 1, 100, 1, 1},  // the tile is the sheet: no blank page
      {{11909, -15000}, 1, 1, 100, 1, 2},
      {{11908, -18333}, 1, 1, 100, 2, 2},  // one twip short each way
      {{16834, -13409}, 1, 1, 100, 1, 1},  // landscape: the sheet turns with the page
      {{11000, -15000}, 2, 2, 50, 2, 2},
      {{11000, -15000}, 1, 1, 200, 3, 3},
      {{11000, -15000}, 3, 1, 100, 4, 2},
      {{11000, -15000}, 0, -4, 100, 2, 2},  // a damaged file's sizes count as one sheet
  };
  for (const Case& c : cases) {
    diagram.SetWidthInPages(c.sheetsAcross);
    diagram.SetHeightInPages(c.sheetsDown);
    view.SetZoom(c.zoom);
    CViewBase::SetPrintablePageSize(c.page);
    service.page = c.page;
    const auto pages = PrintAll();
    const std::string label = std::to_string(c.page.cx) + "x" + std::to_string(c.page.cy) + " zoom " +
                              std::to_string(c.zoom);
    ASSERT_FALSE(service.prepared.empty());
    EXPECT_EQ(service.prepared.back().maxPage, c.across * c.down) << label;
    EXPECT_EQ(view.GetPagesAcross(), c.across) << label;
    EXPECT_EQ(view.GetPagesDown(), c.down) << label;
    EXPECT_EQ(int(pages.size()), c.across * c.down) << label;
  }
}

TEST_F(ViewPrint, PagesFollowThePagePrintedOn) {
  // Counted for the printer's page, printed on a bigger one (another paper
  // chosen in the print dialog): the tiles of the real page decide.
  CViewBase::SetPrintablePageSize(Size(11000, -15000));
  service.page = Size(11909, -18334);
  const auto pages = PrintAll();
  EXPECT_EQ(service.prepared.back().maxPage, 4);
  EXPECT_EQ(pages.size(), 1u);
}

TEST_F(ViewPrint, EachElementIsDrawnOnThePagesItReaches) {
  // Tiles of 11000 by 13500 twips: page 1 top left, 2 top right, 3 and 4 below.
  AddClass("Oben", 1000, -1000);
  AddClass("Rechts", 12000, -2000);
  AddClass("Unten", 1000, -14000);
  AddClass("Quer", 5000, -13000);  // reaches from page 1 into page 3
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 4u);
  const char* names[] = {"Oben", "Rechts", "Unten", "Quer"};
  const std::vector<std::vector<int>> expected = {{1}, {2}, {3}, {1, 3}};
  for (int i = 0; i < 4; ++i) {
    std::vector<int> on;
    for (int p = 0; p < 4; ++p)
      if (FindText(pages[std::size_t(p)], names[i])) on.push_back(p + 1);
    EXPECT_EQ(on, expected[std::size_t(i)]) << names[i];
  }
  // On page 3 the tile's top edge lies below the header band.
  const RecordingDC::Op* bottom = FindText(pages[2], "Unten");
  const RecordingDC::Op* top = FindText(pages[0], "Oben");
  ASSERT_TRUE(bottom && top);
  EXPECT_EQ(top->args[1] - bottom->args[1], (-1000 - 500) - (-14000 + 13500 - 500));
}

TEST_F(ViewPrint, ConnectionsFarFromAPageAreNotDrawnThere) {
  CConnection* c = Join(AddClass("A", 1000, -1000), AddClass("B", 5000, -1000));
  c->SetName("liefert");
  c->SetStartRole("Lieferant");
  c->SetEndMultiplicity("1..*");
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 4u);
  for (const char* text : {"liefert", "Lieferant", "1..*"}) {
    EXPECT_TRUE(FindText(pages[0], text)) << text;
    for (int p = 1; p < 4; ++p) EXPECT_FALSE(FindText(pages[std::size_t(p)], text)) << text << " on " << p + 1;
  }
}

TEST_F(ViewPrint, LabelsThatReachIntoAPageAreDrawnThere) {
  // The route ends left of page 2; its role name runs on across the cut.
  const std::string role = "Lieferant mit einem recht langen Namen, der weiterläuft";
  Join(AddClass("A", 7000, -1000), AddClass("B", 10200, -1000))->SetStartRole(role);
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 4u);
  const RecordingDC::Op* first = FindText(pages[0], role);
  ASSERT_TRUE(first);
  ASSERT_GT(first->args[0] + RecordingDC::CharWidth(first->font) * int(role.size()), 11000);
  const RecordingDC::Op* second = FindText(pages[1], role);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->args[0], first->args[0] - 11000);
}

TEST_F(ViewPrint, PageDecorationOfPageThreeOfFour) {
  view.OnTogglePageRaster();  // the raster stays on the screen
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 4u);
  const PrintedPage& page = pages[2];
  const int W = 11000, H = -15000;
  // RecordingDC: a character of the 240-twips font is 120 wide and 240 high.
  auto at = [&](const std::string& text) -> std::vector<int> {
    const RecordingDC::Op* op = FindText(page, text);
    return op ? op->args : std::vector<int>{};
  };
  EXPECT_EQ(at("Lager"), (std::vector<int>{(W - 5 * 120) / 2, 0}));
  EXPECT_EQ(at("05 / 03 / 2024"), (std::vector<int>{W - 14 * 120, 0}));
  EXPECT_EQ(at("Seite 3 von 4"), (std::vector<int>{W - 13 * 120, H + 240}));
  EXPECT_EQ(at("Kavor"), (std::vector<int>{0, H + 240}));
  const RecordingDC::Op* kavor = FindText(page, "Kavor");
  ASSERT_TRUE(kavor);
  EXPECT_EQ(kavor->font.faceName, "Arial");
  EXPECT_EQ(kavor->font.height, 240);

  // The bands are cleared first.
  std::vector<std::vector<int>> fills;
  for (const auto& op : page)
    if (op.name == "FillSolidRect") fills.push_back(op.args);
  EXPECT_EQ(fills, (std::vector<std::vector<int>>{{-100, 100, W + 100, -500}, {-100, H + 1000, W + 100, 2 * H + 1000}}));

  // The navigator: 2 by 2 cells of 400 twips, centred, page 3 (lower left) filled.
  std::vector<std::vector<int>> cells, filled;
  for (const auto& op : page) {
    if (op.name != "Rectangle" || op.pen.width.x != 10) continue;
    cells.push_back(op.args);
    if (op.brush.style == brushstyle::Solid && op.brush.color == RGB(100, 100, 100)) filled.push_back(op.args);
  }
  EXPECT_EQ(cells.size(), 4u);
  EXPECT_EQ(filled, (std::vector<std::vector<int>>{{5100, H + 400, 5500, H}}));

  // Cut marks: three pieces on each of the four edges, in the light grey pen.
  std::vector<std::vector<int>> cuts;
  for (const auto& op : page)
    if (op.name == "LineTo" && op.pen.width.x == 10 && op.pen.color == RGB(200, 200, 200)) cuts.push_back(op.args);
  const std::vector<std::vector<int>> expectedCuts = {
      {0, -500, 1099, -500},           {4399, -500, 6599, -500},        {9899, -500, 10999, -500},
      {0, H + 1000, 1099, H + 1000},   {4399, H + 1000, 6599, H + 1000}, {9899, H + 1000, 10999, H + 1000},
      {0, -500, 0, -1499},             {0, -5999, 0, -8999},            {0, -13499, 0, H + 1000},
      {W - 1, -500, W - 1, -1499},     {W - 1, -5999, W - 1, -8999},    {W - 1, -13499, W - 1, H + 1000}};
  EXPECT_EQ(cuts, expectedCuts);
  // No page raster (its pen is 4 twips wide at 100 %).
  for (const auto& op : page) EXPECT_FALSE(op.name == "LineTo" && op.pen.width.x == 4);
}

TEST_F(ViewPrint, EachPrintSettingSwitchesItsPart) {
  struct Case {
    const char* key;
    std::function<bool(const PrintedPage&)> shown;
  } cases[] = {
      {printsettings::kShowHeadLine, [](const PrintedPage& p) { return FindText(p, "Lager") != nullptr; }},
      {printsettings::kShowDate, [](const PrintedPage& p) { return FindText(p, "05 / 03 / 2024") != nullptr; }},
      {printsettings::kShowPageNumber,
       [](const PrintedPage& p) { return FindText(p, "Seite 1 von 4") && FindText(p, "Kavor"); }},
      {printsettings::kShowCutLines,
       [](const PrintedPage& p) {
         return std::any_of(p.begin(), p.end(), [](const auto& op) { return op.name == "LineTo" && op.pen.width.x == 10; });
       }},
      {printsettings::kShowNavigator,
       [](const PrintedPage& p) {
         return std::any_of(p.begin(), p.end(), [](const auto& op) { return op.name == "Rectangle" && op.pen.width.x == 10; });
       }},
  };
  for (const Case& off : cases) {
    AppProfile().WriteInt(printsettings::kSection, off.key, 0);
    const auto pages = PrintAll();
    ASSERT_EQ(pages.size(), 4u);
    for (const Case& c : cases) EXPECT_EQ(c.shown(pages[0]), &c != &off) << off.key << " off, asking " << c.key;
    AppProfile().WriteInt(printsettings::kSection, off.key, 1);
  }
  // All off: the tile and the white bands alone.
  for (const Case& c : cases) AppProfile().WriteInt(printsettings::kSection, c.key, 0);
  AddClass("Konto", 1000, -1000);
  const auto pages = PrintAll();
  std::vector<std::string> names;
  for (const auto& op : pages[0]) names.push_back(op.name);
  EXPECT_EQ(std::count(names.begin(), names.end(), "FillSolidRect"), 2);
  EXPECT_EQ(TextsOf(pages[0]), std::vector<std::string>{"Konto"});
  for (const Case& c : cases) AppProfile().WriteInt(printsettings::kSection, c.key, 1);
}

TEST_F(ViewPrint, AfterPrintingTheViewAndItsBarsAgree) {
  AddClass("Fern", 20000, -20000);
  diagram.SetWidthInPages(3);
  diagram.SetHeightInPages(3);
  RecordingDC screen;
  view.OnPaint(screen);       // the boxes measure themselves
  view.UpdateScrollRanges();  // as the window does after the paint: the ranges follow the diagram
  view.OnVScroll(ScrollCode::ThumbTrack, 400);
  view.OnHScroll(ScrollCode::ThumbTrack, 300);
  ASSERT_EQ(view.GetScrollPosition(), Point(300, 400));
  PrintAll();
  EXPECT_FALSE(view.IsPrinting());
  // The view shows the diagram from its top-left corner, and so do its bars.
  EXPECT_EQ(view.GetScrollPosition(), Point(0, 0));
  EXPECT_EQ(window.pos[0], 0);
  EXPECT_EQ(window.pos[1], 0);
  EXPECT_EQ(view.GetScrollOrigin(), Point(0, 0));
  EXPECT_EQ(view.GetVisibleRect().left, 0);
  // A line down from there goes from the bar's position.
  view.OnVScroll(ScrollCode::LineDown, 0);
  EXPECT_EQ(view.GetScrollPosition().y, window.pos[1]);
  EXPECT_GT(window.pos[1], 0);
  EXPECT_EQ(project.runs, 0);
  EXPECT_EQ(project.begun, 1);
}

TEST_F(ViewPrint, CommandsGoToThePrintService) {
  const CommandRoute route = view.GetCommandRoute();
  for (int id : {viewcmd::Print, viewcmd::PrintDirect, viewcmd::PrintPreview}) EXPECT_TRUE(route.Query(id).enabled);
  route.Execute(viewcmd::Print);
  route.Execute(viewcmd::PrintDirect);
  route.Execute(viewcmd::PrintPreview);
  EXPECT_EQ(service.commands,
            (std::vector<PrintCommand>{PrintCommand::Print, PrintCommand::PrintDirect, PrintCommand::Preview}));
  // Without a print service, or without a diagram, there is nothing to print with.
  SetPrintService(nullptr);
  EXPECT_FALSE(route.Query(viewcmd::Print).enabled);
  SetPrintService(&service);
  CViewBase empty;
  for (int id : {viewcmd::Print, viewcmd::PrintDirect, viewcmd::PrintPreview})
    EXPECT_FALSE(empty.GetCommandRoute().Query(id).enabled);
}

}  // namespace
