// The road of a project file with state, business-process and object
// diagrams through the real program: opened from the command line, listed
// in the workspace tree, saved byte for byte and reopened equal; a damaged
// element list is refused and the open project stays.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "ProgramRoad.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "model/ElementState.h"
#include "model/ElementUseCase.h"
#include "res/CommandTable.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/WorkspaceBar.h"

namespace {

using Bytes = QByteArray;

Bytes ReadFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : Bytes();
}

std::vector<std::string> TreeLines(const CWorkspaceBar& bar) {
  std::vector<std::string> lines;
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    lines.push_back(std::string(2 * depth, ' ') + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  for (int i = 0; i < bar.Tree()->topLevelItemCount(); ++i) walk(bar.Tree()->topLevelItem(i), 0);
  return lines;
}

// A lamp class with its state diagram below the general class diagram, a
// business-process diagram and an object diagram, saved by the document.
std::string WriteMixedProject(const std::string& path) {
  CDocProject doc;
  auto* general = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
  auto* lampe = new CClass;
  lampe->SetName("Lampe");
  lampe->SetRect(900, -900, 3000, -2500);
  general->GetClasses().push_back(lampe);

  auto state = std::make_unique<CDiagramState>();
  state->SetName("Lampe schalten");
  state->SetAnalysis(1);
  state->SetParent(general);
  state->SetOwnerClassName("Lampe");
  CDiagramState* s = state.get();
  CElementBase* start = s->InsertElement(std::make_unique<CElementStartEnd>(s, true));
  start->SetRect(600, -600, 0, 0);
  auto aus = std::make_unique<CElementState>(s);
  aus->SetName("Aus");
  aus->SetRect(1500, -1500, 0, 0);
  auto entry = std::make_unique<CElementEvent>(nullptr, kEventEntry, false);
  entry->SetAction("ausschalten");
  aus->AddActivity(std::move(entry));
  CElementBase* ausState = s->InsertElement(std::move(aus));
  auto group = std::make_unique<CElementGroupState>(s, 0);
  group->SetName("Betrieb");
  group->SetRect(1000, -1000, 6000, -5000);
  s->InsertElement(std::move(group));
  auto t = std::make_unique<CConnection>();
  t->SetKind(kConnectionLinkOrTransition);
  t->SetEndArrow(1);
  t->SetEnd1(start);
  t->SetEnd2(ausState);
  t->GetEvent().SetName("einstecken");
  s->AddTransition(std::move(t));
  EXPECT_TRUE(doc.InsertDiagram(state.release()));

  auto useCase = std::make_unique<CDiagramUseCase>();
  useCase->SetName("Verkauf");
  useCase->SetAnalysis(1);
  useCase->GetBoundary().SetName("Laden");
  auto actor = std::make_unique<CElementActor>();
  actor->SetName("Kunde");
  actor->SetRect(500, -2000, 0, 0);
  CElementBase* kunde = useCase->AddElement(std::move(actor));
  auto bubble = std::make_unique<CElementTextBubble>();
  bubble->SetText("Lampe\r\nkaufen");
  bubble->SetRect(5000, -3000, 5000, -3000);
  CElementBase* kaufen = useCase->AddElement(std::move(bubble));
  auto line = std::make_unique<CConnectionUseCase>();
  line->SetEnds(kunde, kaufen);
  useCase->AddElement(std::move(line));
  EXPECT_TRUE(doc.InsertDiagram(useCase.release()));

  auto objects = std::make_unique<CDiagramObject>();
  objects->SetName("Lager");
  objects->SetAnalysis(1);
  auto object = std::make_unique<CElementObject>(objects.get());
  object->SetObjectName("l1");
  object->SetClassName("Lampe");
  object->SetRect(1000, -1000, 0, 0);
  objects->AddElement(std::move(object));
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(4000, -1000, 0, 0);
  objects->AddElement(std::move(note));
  EXPECT_TRUE(doc.InsertDiagram(objects.release()));

  EXPECT_TRUE(doc.OnSaveDocument(path));
  return path;
}

class MixedDiagramRoad : public ProgramRoadTest {
 protected:
  // Whether the tree's context menu of the item offers a command enabled.
  bool TreeCommandEnabled(CDiagramBase* d, int id) {
    CWorkspaceBar* bar = frame->GetWorkspaceBar();
    std::unique_ptr<QMenu> menu(bar->CreateContextMenu(bar->ItemOf(d), nullptr));
    if (!menu) return false;
    // The entries for new diagrams stand in a submenu.
    QAction* action = FindMenuCommand(*menu, id);
    return action && action->isEnabled();
  }
};

TEST_F(MixedDiagramRoad, OpenListSaveAndReopenByteForByte) {
  const std::string path = WriteMixedProject(Path("lampen.txp"));
  const Bytes written = ReadFile(path);
  ASSERT_FALSE(written.isEmpty());
  Start(path);
  ASSERT_NE(Doc(), nullptr);
  EXPECT_TRUE(messages.asked.empty());
  EXPECT_EQ(TreeLines(*frame->GetWorkspaceBar()),
            (std::vector<std::string>{"lampen", "  OOA - Modell", "    Allgemeines OOA Klassendiagramm",
                                      "      Zustandsdiagramme", "        Lampe schalten",
                                      "    Geschäftsprozeßdiagramme", "      Verkauf", "    Objektdiagramme",
                                      "      Lager"}));
  for (CDiagramBase* d : Doc()->GetDiagrams()) EXPECT_EQ(DiagramIntegrity(*d), "") << d->GetName();

  // Each kind has its view: shown from the tree, and made new there.
  CDiagramBase* state = Doc()->FindDiagramByName("Lampe schalten");
  ASSERT_NE(state, nullptr);
  for (const char* name : {"Lampe schalten", "Verkauf", "Lager"}) {
    CDiagramBase* d = Doc()->FindDiagramByName(name);
    ASSERT_NE(d, nullptr) << name;
    EXPECT_TRUE(TreeCommandEnabled(d, cmd::kTreeShow)) << name;
    EXPECT_TRUE(TreeCommandEnabled(d, cmd::kTreeDelete)) << name;
  }
  for (int id : {cmd::kTreeNewState, cmd::kTreeNewUseCase, cmd::kTreeNewObject})
    EXPECT_TRUE(TreeCommandEnabled(Doc()->FindGeneralClassDiagram(1), id)) << id;
  EXPECT_TRUE(messages.asked.empty());
  auto* s = static_cast<CDiagramState*>(state);
  EXPECT_EQ(s->GetOwnerClassName(), "Lampe");
  EXPECT_EQ(s->GetParent(), Doc()->FindGeneralClassDiagram(1));
  EXPECT_EQ(s->GetTransitions().size(), 1u);

  // "Speichern" writes the same bytes for them: everything from the state
  // diagram's name on (the class diagram before it was shown in its window,
  // which measured its class and its info block).
  auto tail = [](const Bytes& file) {
    const int at = file.indexOf(QByteArray("\x0eLampe schalten"));
    return at < 0 ? std::string() : file.mid(at).toHex(' ').toStdString();
  };
  ASSERT_NE(tail(written), "");
  frame->Action(cmd::kSave)->trigger();
  EXPECT_EQ(tail(ReadFile(path)), tail(written));
  const std::string copy = Path("kopie.txp");
  files.Answer(copy);
  frame->Action(cmd::kSaveAs)->trigger();
  EXPECT_EQ(ReadFile(copy), ReadFile(path));
  CDocProject reread;
  ASSERT_TRUE(reread.OnOpenDocument(copy));
  EXPECT_EQ(reread.GetDiagrams().size(), 4u);
}

TEST_F(MixedDiagramRoad, ADamagedElementListIsRefusedAndTheOpenProjectStays) {
  const std::string good = WriteMixedProject(Path("lampen.txp"));
  Bytes damaged = ReadFile(good);
  // The state diagram's owner class name, its element count (3) and the
  // first element's type id: an object has no place there.
  const int owner = damaged.indexOf(QByteArray("\x05Lampe\x03\0\0\0", 10));
  ASSERT_GT(owner, 0);
  const int type = owner + 6 + 4;
  ASSERT_EQ(damaged.at(type), char(elementtype::GroupState));
  damaged[type] = char(elementtype::Object);
  const std::string path = Path("kaputt.txp");
  {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(damaged);
  }
  Start(good);
  CDocProject* before = Doc();
  ASSERT_NE(before, nullptr);
  files.Answer(path);
  frame->Action(cmd::kOpen)->trigger();
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_NE(messages.asked[0].text.find("Unerwartetes Dateiformat."), std::string::npos) << messages.asked[0].text;
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(frame->windowTitle(), "Kavor - lampen.txp");
  EXPECT_NE(Doc()->FindDiagramByName("Verkauf"), nullptr);
}

}  // namespace
