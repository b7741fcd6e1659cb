// Printing the diagrams of the editing views: a name drawn beside its
// element, such as an actor's below the figure or a pseudo-state's above its
// circle, or a transition's label beside its line, runs on across the cut
// between two pages; it is printed on both.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/Connection.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "model/ElementState.h"
#include "model/ElementUseCase.h"
#include "platform/core/Profile.h"
#include "views/PrintSupport.h"
#include "views/ViewState.h"
#include "views/ViewUseCase.h"

namespace {

// Tiles of 11000 twips across: the cut between pages 1 and 2 lies there.
constexpr int kCut = 11000;

struct EditingPrint : ::testing::Test {
  EditingPrint() {
    CViewBase::SetPrintablePageSize(Size(11000, -15000));
    AppProfile().WriteInt(printsettings::kSection, printsettings::kShowHeadLine, 0);
  }
  ~EditingPrint() override { AppProfile().WriteInt(printsettings::kSection, printsettings::kShowHeadLine, 1); }

  std::vector<PrintedPage> Print(CViewBase& view, CDiagramBase& diagram) {
    ShowOneSheet(view, diagram, project, window);
    EXPECT_TRUE(view.GetCommandRoute().Execute(viewcmd::Print));
    return service.printer.Pages();
  }

  // The name is printed on the first page, reaches across the cut and is
  // printed on the second page as well, shifted by the tile.
  static void ExpectOnBothPages(const std::vector<PrintedPage>& pages, const std::string& name) {
    ASSERT_EQ(pages.size(), 4u);
    const RecordingDC::Op* first = FindText(pages[0], name);
    ASSERT_TRUE(first) << name;
    // Centred in its rectangle: it reaches to the rectangle's middle plus
    // half its width.
    const int middle = (first->args[0] + first->args[2]) / 2;
    ASSERT_GT(middle + RecordingDC::CharWidth(first->font) * int(name.size()) / 2, kCut) << "does not cross";
    const RecordingDC::Op* second = FindText(pages[1], name);
    ASSERT_TRUE(second) << name << " is missing on page 2";
    EXPECT_EQ(second->args[0], first->args[0] - kCut);
    for (int p : {2, 3}) EXPECT_FALSE(FindText(pages[std::size_t(p)], name)) << p + 1;
  }

  PrintingProject project;
  RecordingPrintService service;
  FakeViewWindow window{Size(800, 600)};
};

TEST_F(EditingPrint, AnActorsNameRunsOnOntoTheNextPage) {
  CDiagramUseCase diagram;
  const std::string name = "Kassiererin mit einem sehr langen Namen, der weiterläuft";
  auto actor = std::make_unique<CElementActor>();
  actor->SetName(name);
  actor->SetRect(9800, -2000, 0, 0);  // the figure ends at 10500, left of the cut
  diagram.AddElement(std::move(actor));
  CViewUseCase view;
  ExpectOnBothPages(Print(view, diagram), name);
}

TEST_F(EditingPrint, APseudoStatesNameRunsOnOntoTheNextPage) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CElementBase>(CDiagramState*)> make;
  } cases[] = {
      {"end state", [](CDiagramState* d) { return std::make_unique<CElementStartEnd>(d, false); }},
      {"deep history", [](CDiagramState* d) { return std::make_unique<CElementHistory>(d, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDiagramState diagram;
    const std::string name = "Ende mit einem sehr langen Namen, der weiterläuft";
    auto element = c.make(&diagram);
    dynamic_cast<CElementStateBase&>(*element).SetName(name);
    element->SetRect(10500, -3000, 10500, -3000);  // the circle ends left of the cut
    diagram.InsertElement(std::move(element));
    CViewState view;
    ExpectOnBothPages(Print(view, diagram), name);
  }
}

// A transition straight down just left of the cut: its label starts beside
// the line and runs on into the next page.
TEST_F(EditingPrint, ATransitionsLabelRunsOnOntoTheNextPage) {
  CDiagramState diagram;
  auto* upper = static_cast<CElementState*>(diagram.InsertElement(std::make_unique<CElementState>(&diagram)));
  auto* lower = static_cast<CElementState*>(diagram.InsertElement(std::make_unique<CElementState>(&diagram)));
  upper->SetName("A");
  lower->SetName("B");
  upper->SetRect(kCut - 700, -1000, kCut - 700, -1000);
  lower->SetRect(kCut - 700, -5000, kCut - 700, -5000);
  auto transition = std::make_unique<CConnection>();
  transition->SetKind(kConnectionLinkOrTransition);
  transition->SetEnd1(upper);
  transition->SetEnd2(lower);
  transition->SetEndArrow(1);
  const std::string label = "weiterschalten [Taste gedrueckt] / umschalten";
  transition->SetName(label);
  upper->AttachConnection(transition.get());
  lower->AttachConnection(transition.get());
  diagram.AddTransition(std::move(transition));
  CViewState view;
  const auto pages = Print(view, diagram);
  ASSERT_EQ(pages.size(), 4u);
  const RecordingDC::Op* first = FindText(pages[0], label);
  ASSERT_TRUE(first);
  ASSERT_LT(first->args[0], kCut);
  ASSERT_GT(first->args[0] + RecordingDC::CharWidth(first->font) * int(label.size()), kCut) << "does not cross";
  const RecordingDC::Op* second = FindText(pages[1], label);
  ASSERT_TRUE(second) << "missing on page 2";
  EXPECT_EQ(second->args[0], first->args[0] - kCut);
}

}  // namespace
