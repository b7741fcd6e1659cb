// Files that no user would draw but anyone can make, through the project
// document: a very long chain of connections on connections, a part model
// whose classes all share one name, and rectangles far outside any diagram.
// Each opens (or imports) in time that grows about linearly with the file,
// without a crash, and leaves nothing that overflows when it is drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementState.h"
#include "model/ElementUseCase.h"
#include "platform/core/Archive.h"
#include "platform/core/FileIo.h"
#include "support/Fakes.h"
#include "support/RenderView.h"
#include "support/TimeBounds.h"
#include "views/ViewClasses.h"
#include "workbench/ClassDiagramFixtures.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace {

using namespace fixtures;
using namespace timebounds;

void AppendInt(Bytes& out, std::int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
}

Bytes RecordOf(CConnection& c) {
  Archive ar;
  c.Serialize(ar);
  return ar.GetBytes();
}

class DocHostile : public DocWithClassDiagram {
 protected:
  DocHostile() : DocWithClassDiagram("kavor-hostile") {}

  void ClearDiagram() {
    for (CConnection* c : diagram->GetConnections()) delete c;
    diagram->GetConnections().clear();
    for (CClass* c : diagram->GetClasses()) delete c;
    diagram->GetClasses().clear();
  }
};

TEST_F(DocHostile, AChainOfLinkClassConnectionsOpensSavesAndClosesInLinearTime) {
  // Kunde - Konto, and a class whose link-class connections each hang on the
  // one before: up to 300,000 links deep, all attached to that one class.
  CClass* kunde = AddClassAt(*diagram, "Kunde", 1500, -1500);
  CClass* konto = AddClassAt(*diagram, "Konto", 9000, -1500);
  CClass* vertrag = AddClassAt(*diagram, "Vertrag", 5000, -6000);
  CConnection* hat = Connect(*diagram, kConnectionAssociation, kunde, konto);
  CConnection* link = Connect(*diagram, kConnectionLinkClass, vertrag, hat);
  const std::string small = dir.File("Kette.txp");
  ASSERT_TRUE(doc.OnSaveDocument(small));
  // The file grows by copies of the last link, each on the link before it.
  const Bytes head = ReadBytes(small);
  const Bytes linkRecord = RecordOf(*link);
  const Bytes hatRecord = RecordOf(*hat);
  const std::size_t countAt = head.size() - (linkRecord.size() + 8) - (hatRecord.size() + 8) - 4;
  ASSERT_EQ(Bytes(head.begin() + std::ptrdiff_t(countAt), head.begin() + std::ptrdiff_t(countAt) + 4),
            (Bytes{2, 0, 0, 0}));

  auto chainOf = [&](int links) {
    SCOPED_TRACE(std::to_string(links) + " links");
    Bytes chain(head.begin(), head.begin() + std::ptrdiff_t(countAt));
    chain.reserve(head.size() + std::size_t(links) * (linkRecord.size() + 8));
    AppendInt(chain, links + 1);
    chain.insert(chain.end(), head.begin() + std::ptrdiff_t(countAt) + 4,
                 head.begin() + std::ptrdiff_t(countAt + 4 + hatRecord.size() + 8));
    for (int i = 1; i <= links; ++i) {
      chain.insert(chain.end(), linkRecord.begin(), linkRecord.end());
      AppendInt(chain, 3);   // "Vertrag"
      AppendInt(chain, -i);  // the connection before
    }
    const std::string path = dir.File("LangeKette.txp");
    WriteBytes(path, chain);

    StepTimes times;
    auto start = Clock::now();
    CDocProject opened;
    EXPECT_TRUE(opened.OnOpenDocument(path));
    times.emplace_back("opening", Since(start));
    CDiagramClasses* loaded = opened.FindGeneralClassDiagram(kModelAnalysis);
    if (!loaded || loaded->GetConnectionCount() != links + 1) {
      ADD_FAILURE() << "the chain did not load";
      return times;
    }
    EXPECT_EQ(loaded->GetConnection(links)->GetEnd2(), loaded->GetConnection(links - 1));
    EXPECT_EQ(loaded->GetClass(2)->GetConnectionCount(), links);

    // Moving the class the chain hangs on reaches every link once.
    start = Clock::now();
    loaded->GetClass(2)->InvalidateLayout();
    times.emplace_back("invalidating", Since(start));
    EXPECT_TRUE(loaded->GetConnection(links)->NeedsLayout());

    start = Clock::now();
    const std::string saved = dir.File("Gespeichert.txp");
    EXPECT_TRUE(opened.OnSaveDocument(saved));
    times.emplace_back("saving", Since(start));
    EXPECT_EQ(ReadBytes(saved).size(), chain.size());

    // Deleting "Kunde" takes its association and with it the whole chain.
    start = Clock::now();
    CClass* first = loaded->GetClass(0);
    EXPECT_EQ(loaded->RemoveElement(first), 1);
    delete first;
    times.emplace_back("deleting", Since(start));
    EXPECT_EQ(loaded->GetConnectionCount(), 0);
    EXPECT_EQ(loaded->GetClass(0)->GetConnectionCount(), 0);  // "Konto"
    EXPECT_EQ(loaded->GetClass(1)->GetConnectionCount(), 0);  // "Vertrag"

    EXPECT_TRUE(opened.OnOpenDocument(path));
    start = Clock::now();
    opened.DeleteContents();
    times.emplace_back("closing", Since(start));
    return times;
  };
  ExpectAboutLinear(chainOf, 30000);
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(DocHostile, APartModelOfSameNamedClassesImportsInLinearTime) {
  // Up to 8,000 classes named alike, each joined to the next, imported into
  // the diagram that holds them: every one clashes.
  auto importOf = [&](int classes) {
    SCOPED_TRACE(std::to_string(classes) + " classes");
    ClearDiagram();
    messages.asked.clear();
    std::vector<CClass*> part;
    for (int i = 0; i < classes; ++i) {
      part.push_back(AddClassAt(*diagram, "Konto", 1500, -1500));
      part.back()->SetSelected(1);
    }
    for (int i = 0; i + 1 < classes; ++i) Connect(*diagram, kConnectionAssociation, part[i], part[i + 1]);
    const std::string path = dir.File("Konten.txl");
    files.Answer(path);
    EXPECT_TRUE(doc.ExportPartModel());

    const auto start = Clock::now();
    files.Answer(path);
    EXPECT_TRUE(doc.ImportPartModel());
    const StepTimes times = {{"importing", Since(start)}};
    if (diagram->GetClassCount() != 2 * classes) {
      ADD_FAILURE() << "the part model did not import";
      return times;
    }
    EXPECT_EQ(diagram->GetClass(classes)->GetName(), "Konto_Import");
    EXPECT_EQ(diagram->GetClass(classes + 1)->GetName(), "Konto_Import2");
    EXPECT_EQ(diagram->GetClass(2 * classes - 1)->GetName(), "Konto_Import" + std::to_string(classes));
    // Every stored end named "Konto" means the first class renamed from it.
    EXPECT_EQ(diagram->GetConnectionCount(), 2 * (classes - 1));
    CClass* firstImport = diagram->GetClass(classes);
    EXPECT_EQ(diagram->GetConnection(classes - 1)->GetEnd1(), firstImport);
    EXPECT_EQ(diagram->GetConnection(classes - 1)->GetEnd2(), firstImport);
    EXPECT_EQ(firstImport->GetConnectionCount(), classes - 1);
    EXPECT_EQ(messages.asked.size(), 1u);  // the rename warning, once
    return times;
  };
  ExpectAboutLinear(importOf, 800);
}

bool InStoredRange(const Rect& r) {
  for (int v : {r.left, r.top, r.right, r.bottom})
    if (v < -(1 << 24) || v > (1 << 24)) return false;
  return true;
}

TEST_F(DocHostile, FarOffRectanglesAreKeptInRangeWhenOpened) {
  CClass* c = AddClassAt(*diagram, "Konto", 1500, -1500);
  c->SetRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
  auto* note = new CElementInfoBox;
  note->SetRect(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  diagram->GetInfoBoxes().push_back(note);
  diagram->GetInfoRect() = Rect(INT_MIN, INT_MIN, INT_MAX, INT_MIN);
  const std::string path = dir.File("Weit.txp");
  ASSERT_TRUE(doc.OnSaveDocument(path));

  CDocProject opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  CDiagramClasses* loaded = opened.FindGeneralClassDiagram(kModelAnalysis);
  ASSERT_NE(loaded, nullptr);
  auto inRange = InStoredRange;
  EXPECT_TRUE(inRange(loaded->GetClass(0)->GetRect()));
  EXPECT_TRUE(inRange(loaded->GetInfoBoxes()[0]->GetRect()));
  EXPECT_TRUE(inRange(loaded->GetInfoRect()));
  // Drawn, measured and scrolled without overflow (the sanitizer build
  // checks the arithmetic).
  CViewClasses shown;
  shown.SetProject(&opened);
  shown.SetDiagram(loaded);
  RenderView(shown, QSize(400, 300));
  shown.SetZoom(200);
  RenderView(shown, QSize(400, 300));
  const Size extent = loaded->GetExtent();
  EXPECT_GE(extent.cx, 0);
  EXPECT_GE(extent.cy, 0);
}

// Business-process and state diagrams whose elements lie at the ends of the
// coordinate range: their lines join the elements' centres and their boxes
// grow from the corners, so each must come back in range.
TEST_F(DocHostile, FarOffProcessAndStateElementsAreKeptInRangeWhenOpened) {
  auto useCase = std::make_unique<CDiagramUseCase>();
  useCase->SetName("Weit");
  useCase->SetAnalysis(1);
  useCase->GetBoundary().SetRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
  auto actor = std::make_unique<CElementActor>();
  actor->SetName("Kunde");
  actor->SetRect(INT_MAX - 10, INT_MIN + 10, 0, 0);
  CElementBase* kunde = useCase->AddElement(std::move(actor));
  auto bubble = std::make_unique<CElementTextBubble>();
  bubble->SetText("zahlen");
  bubble->SetRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
  CElementBase* zahlen = useCase->AddElement(std::move(bubble));
  auto line = std::make_unique<CConnectionUseCase>();
  line->SetEnds(kunde, zahlen);
  useCase->AddElement(std::move(line));
  ASSERT_TRUE(doc.InsertDiagram(useCase.release()));

  auto states = std::make_unique<CDiagramState>();
  states->SetName("Weit Zustaende");
  states->SetAnalysis(1);
  states->SetParent(diagram);
  auto state = std::make_unique<CElementState>(states.get());
  state->SetName("Offen");
  state->SetRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  states->InsertElement(std::move(state));
  ASSERT_TRUE(doc.InsertDiagram(states.release()));
  const std::string path = dir.File("WeitAblauf.txp");
  ASSERT_TRUE(doc.OnSaveDocument(path));

  CDocProject opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  int checked = 0;
  for (CDiagramBase* d : opened.GetDiagrams()) {
    const CElementList* elements = nullptr;
    if (auto* u = dynamic_cast<CDiagramUseCase*>(d)) {
      EXPECT_TRUE(InStoredRange(u->GetBoundary().GetRect()));
      elements = &u->GetElements();
    } else if (auto* st = dynamic_cast<CDiagramState*>(d)) {
      elements = &st->GetElements();
    }
    if (!elements) continue;
    for (const auto& e : elements->GetItems()) {
      EXPECT_TRUE(InStoredRange(e->GetRect())) << d->GetName();
      ++checked;
    }
  }
  EXPECT_EQ(checked, 4);
}

}  // namespace
