// The road of a project that holds every diagram kind in both models, each
// with something drawn in it, through the real program: opened from the
// command line, every diagram shown in its window from the workspace tree,
// saved, closed, opened and shown again and saved with the same bytes; then
// a diagram renamed and diagrams deleted through the tree, which the next
// opening shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/ModalScript.h"
#include "dialogs/project/DlgRename.h"
#include "model/Activation.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramSequence.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "model/ElementState.h"
#include "model/ElementUseCase.h"
#include "model/Operation.h"
#include "model/Role.h"
#include "res/CommandTable.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/WorkspaceBar.h"

namespace {

using Bytes = QByteArray;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // The counter hooks itself in as the widget's event filter. It has no parent, so a test can keep
  // it on its stack, and Qt drops the filter when the counter is destroyed.
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  // Returning false passes each event on, so the widget still paints while it is being counted.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A file that cannot be opened gives the same empty bytes as an empty one. Two failed reads would
// therefore compare equal, so a caller has to check that the first result is not empty.
Bytes ReadFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : Bytes();
}

CClass* AddClass(CDiagramClasses& d, const std::string& name, int x, const std::string& operation) {
  auto* c = new CClass;
  c->SetName(name);
  // The y axis points up and the drawing lies below zero, so the bottom is the smaller number: the
  // box runs from -3000 down to -4000 and is 1500 wide.
  c->SetRect(x, -3000, x + 1500, -4000);
  auto* op = new COperation;
  op->SetName(operation);
  c->AddOperation(op);
  d.GetClasses().push_back(c);
  return c;
}

void AddStates(CDiagramState& s, const std::string& owner) {
  s.SetOwnerClassName(owner);
  // Both elements go into the diagram before the transition is made, because the pointers that
  // InsertElement returns become its two ends.
  CElementBase* start = s.InsertElement(std::make_unique<CElementStartEnd>(&s, true));
  start->SetRect(600, -600, 0, 0);
  auto state = std::make_unique<CElementState>(&s);
  state->SetName("Bereit");
  state->SetRect(1500, -1500, 0, 0);
  CElementBase* ready = s.InsertElement(std::move(state));
  auto t = std::make_unique<CConnection>();
  t->SetKind(kConnectionLinkOrTransition);
  t->SetEndArrow(1);
  t->SetEnd1(start);
  t->SetEnd2(ready);
  t->GetEvent().SetName("los");
  s.AddTransition(std::move(t));
}

void AddObjects(CDiagramObject& d) {
  // These pointers only borrow the objects. The diagram takes each object over in the loop, and
  // the link below needs both as its ends. The first pass places "a" at x = 1000, the second "b"
  // at 1000 + 3000 = 4000.
  CElementBase* ends[2];
  for (int i = 0; i < 2; ++i) {
    auto object = std::make_unique<CElementObject>(&d);
    object->SetObjectName(i ? "b" : "a");
    object->SetClassName("Kunde");
    object->SetValues("name = Meier\n");
    object->SetRect(1000 + 3000 * i, -1000, 0, 0);
    ends[i] = d.AddElement(std::move(object));
  }
  auto link = std::make_unique<CConnection>();
  link->SetKind(kConnectionLinkOrTransition);
  link->SetEnd1(ends[0]);
  link->SetEnd2(ends[1]);
  // Both objects are told of the link while this function still holds it. The move into the
  // diagram below empties the pointer, so attaching has to come first.
  ends[0]->AttachConnection(link.get());
  ends[1]->AttachConnection(link.get());
  d.AddElement(std::move(link));
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(1000, -4000, 0, 0);
  d.AddElement(std::move(note));
}

void AddProcess(CDiagramUseCase& d) {
  auto actor = std::make_unique<CElementActor>();
  actor->SetName("Kunde");
  actor->SetRect(500, -2000, 0, 0);
  CElementBase* kunde = d.AddElement(std::move(actor));
  auto bubble = std::make_unique<CElementTextBubble>();
  // The line break inside the text gives the file a multi-line string to carry through saving and
  // loading.
  bubble->SetText("Ware\r\nbestellen");
  bubble->SetRect(5000, -3000, 5000, -3000);
  CElementBase* bestellen = d.AddElement(std::move(bubble));
  auto line = std::make_unique<CConnectionUseCase>();
  line->SetEnds(kunde, bestellen);
  d.AddElement(std::move(line));
}

// The actor calls k and, in a branch of that call, m; k's box calls itself
// and l, whose box creates an invoice; the call to l destroys l's lifeline
// after it, l has a second lifeline, and a note stands beside them.
void AddSequence(CDiagramSequence& d) {
  CRole* actor = d.AddRole(std::make_unique<CRole>(&d, Point(1000, -1000), 12000, 0, 1));
  auto object = [&](const char* name, const char* cls, int x) {
    auto role = std::make_unique<CRole>(&d, Point(x, -1000), 12000, 1, 0);
    role->SetObjectName(name);
    role->SetClassName(cls);
    return d.AddRole(std::move(role));
  };
  CRole* k = object("k", "Kunde", 2500);
  CRole* l = object("l", "Lager", 4000);
  CRole* m = object("m", "Mahnung", 5500);
  // The actor's first lifeline already has a nested activation before any call is added, and the
  // calls start from that one.
  CActivation* sender = actor->GetFirstLifeline()->GetFirstNested();
  // A failed ASSERT leaves only this function. WriteProject would carry on with the next diagram,
  // although the test is already marked as failed.
  ASSERT_EQ(sender->AddCall(k->GetFirstLifeline(), 0), 1);
  sender->SetMessage("bestellen");
  ASSERT_EQ(sender->AddCall(m->GetFirstLifeline(), 1), 1);
  // The box that the first call opened on k is found one step after k's first lifeline and one
  // level down, so this line works only after that call was added.
  CActivation* inner = k->GetFirstLifeline()->GetNext()->GetFirstNested();
  ASSERT_EQ(inner->AddCall(inner, 0), 1);
  // Once inner has called itself, the call to l is sent from the activation that follows inner,
  // not from inner itself.
  CActivation* toL = inner->GetNext();
  ASSERT_EQ(toL->AddCall(l->GetFirstLifeline(), 0), 1);
  toL->SetMessage("liefern");
  toL->SetCondition("vorraetig");
  // The new role comes back owned by the caller and is not yet part of the diagram. It gets its
  // names first and is then handed over with AddRole like the others.
  std::unique_ptr<CRole> created = l->GetFirstLifeline()->GetNext()->GetFirstNested()->ConnectNewObject(0);
  ASSERT_NE(created, nullptr);
  created->SetObjectName("r");
  created->SetClassName("Rechnung");
  d.AddRole(std::move(created));
  // The diagram is asked whether the lifeline may end here before the end is marked. Only then
  // does l get its second lifeline, which follows the destroyed one.
  ASSERT_TRUE(toL->CanDestroyTargetLifeline());
  toL->GetTargetLifelineEnd()->SetDestroyed(1);
  l->AddLifeline();
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(8000, -6000, 0, 0);
  d.AddNote(std::move(note));
  EXPECT_EQ(DiagramIntegrity(d), "");
}

// Name, model and parent are set before the document gets the diagram. The plain pointer is taken
// before release() empties the owner, and callers use it to fill the diagram once it is in the
// document.
template <class D>
D* Insert(CDocProject& doc, std::unique_ptr<D> d, const std::string& name, int analysis, CDiagramClasses* parent) {
  d->SetName(name);
  d->SetAnalysis(analysis);
  d->SetParent(parent);
  D* kept = d.get();
  EXPECT_TRUE(doc.InsertDiagram(d.release())) << name;
  return kept;
}

// Both models: a general class diagram with a class, and below it an object,
// a sequence and a state diagram of that class; the analysis model has a
// business-process diagram below its class diagram, the design model one of
// its own standing alone, and each model a second class diagram.
void WriteProject(const std::string& path) {
  // This document exists only to write the file. It is gone when the function returns, so the
  // program under test knows nothing but what the file holds.
  CDocProject doc;
  // The analysis model comes first, with "A" at the end of its names, then the design model with
  // "D". Each pass adds six diagrams, which makes the twelve the tests count.
  for (int analysis : {1, 0}) {
    const std::string m = analysis ? "A" : "D";
    auto* general = static_cast<CDiagramClasses*>(
        doc.CreateDiagram(analysis, doc.MakeDiagramName(kDiagramClasses, analysis), kDiagramClasses, nullptr));
    // The general diagram has to exist before the others, since it is passed to them as their
    // parent.
    ASSERT_NE(general, nullptr);
    AddClass(*general, "Kunde", 1000, "bestellen");
    auto* more = static_cast<CDiagramClasses*>(
        doc.CreateDiagram(analysis, "Weitere " + m, kDiagramClasses, nullptr));
    AddClass(*more, "Lager", 3000, "liefern");
    AddObjects(*Insert(doc, std::make_unique<CDiagramObject>(), "Objekte " + m, analysis, general));
    AddSequence(*Insert(doc, std::make_unique<CDiagramSequence>(), "Ablauf " + m, analysis, general));
    AddStates(*Insert(doc, std::make_unique<CDiagramState>(), "Zustaende " + m, analysis, general), "Kunde");
    // In the design model the parent is null. That is why "Prozess D" outlives the deletion of the
    // general design diagram, while the object, sequence and state diagrams go with it.
    AddProcess(*Insert(doc, std::make_unique<CDiagramUseCase>(), "Prozess " + m, analysis,
                       analysis ? general : nullptr));
  }
  ASSERT_TRUE(doc.OnSaveDocument(path));
}

class FullProjectRoad : public ProgramRoadTest {
 protected:
  void SetUp() override {
    ProgramRoadTest::SetUp();
    RegisterAllDialogs();
    // The order matters: the file has to be written in full before Start passes its path to the
    // program, and the dialogs have to be registered before a command opens one.
    path = Path("alles.txp");
    WriteProject(path);
    Start(path);
  }
  // The names keep the document's order, so comparing two results also compares the order of the
  // diagrams. Tests that do not care about order sort them first.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (CDiagramBase* d : Doc()->GetDiagrams()) names.push_back(d->GetName());
    return names;
  }
  // Hidden windows are left out and the result is sorted, so an expected list has to be sorted too
  // before it is compared.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (CChildFrame* f : frame->ChildFrames())
      if (f->isVisible()) captions.push_back(f->windowTitle().toStdString());
    std::sort(captions.begin(), captions.end());
    return captions;
  }
  // Every diagram shown from the tree with a double click, and painted.
  void ShowEveryDiagram() {
    CWorkspaceBar* bar = frame->GetWorkspaceBar();
    for (CDiagramBase* d : Doc()->GetDiagrams()) {
      QTreeWidgetItem* item = bar->ItemOf(d);
      ASSERT_NE(item, nullptr) << d->GetName();
      bar->ActivateItem(item);
      ProcessEvents();
      CViewBase* view = frame->ActiveView();
      ASSERT_NE(view, nullptr) << d->GetName();
      auto* host = dynamic_cast<CViewHost*>(view->GetWindow());
      ASSERT_NE(host, nullptr) << d->GetName();
      // repaint() draws at once instead of queueing a paint event, so the drawing code has run
      // before the next check.
      host->viewport()->repaint();
      // Showing and painting a diagram must not mark it as changed.
      EXPECT_FALSE(view->IsDiagramModified()) << d->GetName();
    }
    // Equal sorted lists mean one visible window for each diagram, titled with its name. A missing
    // window, a second one or a stale title would all break the match.
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(Captions(), names);
  }
  void TreeCommand(const std::string& diagram, int command) {
    CWorkspaceBar* bar = frame->GetWorkspaceBar();
    CDiagramBase* d = Doc()->FindDiagramByName(diagram);
    ASSERT_NE(d, nullptr) << diagram;
    // The command acts on the item that was right-clicked, so that item is set before the command
    // runs.
    bar->SetRightClickedItem(bar->ItemOf(d));
    bar->RunTreeCommand(command);
    ProcessEvents();
  }
  // Callers save first: closing then has nothing to ask about, and the file holds the state that
  // is to be read back.
  void Reopen() {
    frame->Action(cmd::kClose)->trigger();
    ProcessEvents();
    ASSERT_EQ(Doc(), nullptr);
    // The answer is queued before the command is triggered, because the file dialog asks for it
    // while the command runs.
    files.Answer(path);
    frame->Action(cmd::kOpen)->trigger();
    ProcessEvents();
    ASSERT_NE(Doc(), nullptr);
  }

  std::string path;
};

TEST_F(FullProjectRoad, EveryWindowShownSavedAndOpenedAgainByteForByte) {
  ASSERT_NE(Doc(), nullptr);
  // Two models with six diagrams each.
  ASSERT_EQ(Doc()->GetDiagrams().size(), 12u);
  const std::vector<std::string> names = Names();
  ShowEveryDiagram();
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  // The bytes to compare with come from the program's own first save, not from the file that
  // WriteProject made.
  const Bytes saved = ReadFile(path);
  ASSERT_FALSE(saved.isEmpty());

  Reopen();
  // The names are compared unsorted, so the order of the diagrams has to survive the file as well.
  EXPECT_EQ(Names(), names);
  for (CDiagramBase* d : Doc()->GetDiagrams()) EXPECT_EQ(DiagramIntegrity(*d), "") << d->GetName();
  ShowEveryDiagram();
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  EXPECT_TRUE(ReadFile(path) == saved) << "saved again after showing every window";
  // The streamed text is evaluated only when the check fails, so asked[0] is not touched while the
  // list is empty.
  EXPECT_TRUE(messages.asked.empty()) << messages.asked[0].text;
}

TEST_F(FullProjectRoad, DiagramsRenamedAndDeletedThroughTheTree) {
  ASSERT_NE(Doc(), nullptr);
  ShowEveryDiagram();

  // A sequence diagram gets a new name: its window, the information block
  // at the head of its diagram and the tree follow.
  CWorkspaceBar* bar = frame->GetWorkspaceBar();
  bar->ActivateItem(bar->ItemOf(Doc()->FindDiagramByName("Ablauf A")));
  ProcessEvents();
  auto* host = dynamic_cast<CViewHost*>(frame->ActiveView()->GetWindow());
  ASSERT_NE(host, nullptr);
  // Counting starts after the window has been activated and its events handled, so the paints seen
  // here come after that point.
  PaintCounter painted(host->viewport());
  {
    // The script has to be in place before the rename command, which opens its dialog and comes
    // back only when the dialog is closed.
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, renamedlg::kName, "Bestellablauf");
      PressButton(m, kIdOk);
    });
    TreeCommand("Ablauf A", cmd::kTreeRename);
  }
  CDiagramBase* renamed = Doc()->FindDiagramByName("Bestellablauf");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(Doc()->FindDiagramByName("Ablauf A"), nullptr);
  EXPECT_NE(frame->GetWorkspaceBar()->ItemOf(renamed), nullptr);
  const std::vector<std::string> captions = Captions();
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Bestellablauf"), captions.end());
  EXPECT_EQ(std::find(captions.begin(), captions.end(), "Ablauf A"), captions.end());
  EXPECT_GT(painted.paints, 0) << "the window shows the new name";

  // A child diagram goes alone; the design model's general class diagram
  // takes its object, sequence and state diagrams with it.
  messages.Answer(MsgAnswer::Yes);
  TreeCommand("Objekte A", cmd::kTreeDelete);
  messages.Answer(MsgAnswer::Yes);
  TreeCommand("Allgemeines OOD Klassendiagramm", cmd::kTreeDelete);
  // Each command asks once, even the second one, which removes four diagrams.
  ASSERT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(messages.asked[0].text, "Soll das Diagramm wirklich gelöscht werden?");
  // Of the twelve diagrams "Objekte A" is gone, and so are the general design diagram and its
  // three children: 12 - 1 - 4 = 7.
  const std::vector<std::string> left{"Allgemeines OOA Klassendiagramm", "Bestellablauf", "Zustaende A",
                                      "Prozess A", "Weitere A", "Weitere D", "Prozess D"};
  std::vector<std::string> sortedLeft = left;
  std::sort(sortedLeft.begin(), sortedLeft.end());
  std::vector<std::string> now = Names();
  std::sort(now.begin(), now.end());
  EXPECT_EQ(now, sortedLeft);
  EXPECT_EQ(Captions(), sortedLeft);
  EXPECT_TRUE(Doc()->IsModified());

  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  Reopen();
  now = Names();
  std::sort(now.begin(), now.end());
  EXPECT_EQ(now, sortedLeft);
  auto* sequence = dynamic_cast<CDiagramSequence*>(Doc()->FindDiagramByName("Bestellablauf"));
  ASSERT_NE(sequence, nullptr);
  // The actor, k, l and m, and the invoice object r that a call creates.
  EXPECT_EQ(sequence->GetRoleCount(), 5);
  EXPECT_EQ(DiagramIntegrity(*sequence), "");
  // Still the two questions about deleting: saving, closing and opening again asked nothing more.
  EXPECT_EQ(messages.asked.size(), 2u);
}

}  // namespace
