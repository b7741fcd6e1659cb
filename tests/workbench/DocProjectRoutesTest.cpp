// Routes the user placed on connections that hang on connections (link-class,
// subset and or-connections) through the project document: they survive
// opening the file, drawing it in a class view and saving it again, and a
// part-model import into the diagram leaves them alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "platform/core/FileIo.h"
#include "platform/core/RecordingDC.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"
#include "workbench/ClassDiagramFixtures.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace {

using namespace fixtures;
using Points = std::vector<Point>;

// The diagram drawn once in a class view, as its window shows it.
void DrawInAView(CDiagramClasses& diagram, CProjectServices& project) {
  FakeViewWindow window;
  CViewClasses view;
  view.SetProject(&project);
  OpenInWindow(view, window, &diagram);
  RecordingDC dc;
  view.OnPaint(dc);
  view.AttachWindow(nullptr);
}

class DocRoutes : public DocWithClassDiagram {
 protected:
  DocRoutes() : DocWithClassDiagram("kavor-routes") {}

  // Two associations between three classes; a link class on the first, a
  // subset and an or-connection between the two, each with a route of its
  // own placed beside the automatic one.
  void BuildPlacedRoutes() {
    CClass* kunde = AddClassAt(*diagram, "Kunde", 1500, -1500);
    CClass* konto = AddClassAt(*diagram, "Konto", 9000, -1500);
    CClass* bank = AddClassAt(*diagram, "Bank", 9000, -8000);
    CClass* vertrag = AddClassAt(*diagram, "Vertrag", 1500, -8000);
    CConnection* hat = Connect(*diagram, kConnectionAssociation, kunde, konto);
    CConnection* fuehrt = Connect(*diagram, kConnectionAssociation, bank, konto);
    DrawInAView(*diagram, doc);  // the associations get their routes
    CConnection* link = Connect(*diagram, kConnectionLinkClass, vertrag, hat);
    CConnection* subset = Connect(*diagram, kConnectionSubset, hat, fuehrt);
    CConnection* either = Connect(*diagram, kConnectionOr, fuehrt, hat);
    const Rect h = hat->GetRect();
    const Rect f = fuehrt->GetRect();
    const int hx = (h.left + h.right) / 2, fy = (f.top + f.bottom) / 2;
    link->GetBendPoints() = {{2250, -8000}, {2250, -5000}, {hx - 400, -5000}, {hx - 400, h.top}};
    subset->GetBendPoints() = {{hx + 300, h.top}, {hx + 300, fy + 300}, {f.left, fy + 300}};
    either->GetBendPoints() = {{f.left, fy - 300}, {hx + 900, fy - 300}, {hx + 900, h.top}};
    for (CConnection* c : {link, subset, either}) {
      c->SetCustomRoute(1);
      c->SetNeedsLayout(true);
    }
    DrawInAView(*diagram, doc);
  }
};

TEST_F(DocRoutes, PlacedRoutesOnConnectionsSurviveOpenDrawAndSave) {
  BuildPlacedRoutes();
  std::vector<Points> placed;
  for (int i = 2; i < 5; ++i) {
    ASSERT_EQ(diagram->GetConnection(i)->HasCustomRoute(), 1) << i;
    placed.push_back(diagram->GetConnection(i)->GetBendPoints());
  }
  const std::string first = dir.File("Bank.txp");
  ASSERT_TRUE(doc.OnSaveDocument(first));

  CDocProject back;
  ASSERT_TRUE(back.OnOpenDocument(first));
  CDiagramClasses* loaded = back.FindGeneralClassDiagram(kModelAnalysis);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->GetConnectionCount(), 5);
  for (int i = 2; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loaded->GetConnection(i)->HasCustomRoute(), 1);
    EXPECT_EQ(loaded->GetConnection(i)->GetBendPoints(), placed[std::size_t(i - 2)]);
  }
  // Shown in a window (which lays every element out) the routes stay put.
  DrawInAView(*loaded, back);
  for (int i = 2; i < 5; ++i)
    EXPECT_EQ(loaded->GetConnection(i)->GetBendPoints(), placed[std::size_t(i - 2)]) << i;

  const std::string second = dir.File("Wieder.txp");
  ASSERT_TRUE(back.OnSaveDocument(second));
  EXPECT_EQ(ReadBytes(second), ReadBytes(first));
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(DocRoutes, APartModelImportLeavesPlacedRoutesAlone) {
  BuildPlacedRoutes();
  std::vector<Points> placed;
  for (int i = 2; i < 5; ++i) placed.push_back(diagram->GetConnection(i)->GetBendPoints());
  // A part model with one class, from another diagram of the project.
  auto* other = static_cast<CDiagramClasses*>(doc.CreateDiagram(kModelAnalysis, "Filialen", kDiagramClasses, nullptr));
  AddClassAt(*other, "Filiale", 1500, -1500)->SetSelected(1);
  view.diagram = other;
  const std::string part = dir.File("Filiale.txl");
  files.Answer(part);
  ASSERT_TRUE(doc.ExportPartModel());

  view.diagram = diagram;
  files.Answer(part);
  ASSERT_TRUE(doc.ImportPartModel());
  ASSERT_NE(diagram->FindClass("Filiale"), nullptr);
  for (int i = 2; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(diagram->GetConnection(i)->HasCustomRoute(), 1);
    EXPECT_EQ(diagram->GetConnection(i)->GetBendPoints(), placed[std::size_t(i - 2)]);
  }
}

TEST_F(DocRoutes, MovingAClassStillDropsTheRoutesOnItsAssociations) {
  // The one change that does reroute them: the association they hang on is
  // laid out anew.
  BuildPlacedRoutes();
  diagram->GetClass(0)->InvalidateLayout();  // "Kunde" moved: "hat" changes
  EXPECT_EQ(diagram->GetConnection(2)->HasCustomRoute(), 0);  // link class on "hat"
  EXPECT_EQ(diagram->GetConnection(3)->HasCustomRoute(), 0);  // subset from "hat"
  EXPECT_EQ(diagram->GetConnection(4)->HasCustomRoute(), 0);  // or-connection to "hat"
}

}  // namespace
