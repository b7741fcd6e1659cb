// A large project through the real program: opened from the command line,
// its class diagram shown in a window, a class made from "Neue Klasse",
// dragged and deleted with the mouse and the frame's commands, a part model
// imported.  Each change measures the classes it changed and none of the
// thousands of others; the new class gets the next free number; the
// project saves and reopens with every connection on the ends it had,
// although deleting the first class moved every other one up the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/ModalScript.h"
#include "res/CommandTable.h"
#include "views/ViewClasses.h"
#include "workbench/ClassDiagramFixtures.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewInput.h"
#include "workbench/WorkspaceBar.h"

namespace {

using namespace fixtures;

constexpr int kClasses = 3000, kColumns = 60;
constexpr int kNewClassName = 1148;

std::string Numbered(int i) { return "Klasse" + std::to_string(i); }

// "Klasse1" to "KlasseN" on a grid clear of the window's top-left corner
// (where a new class goes), each joined to its right neighbour and
// every fifth inheriting from the class above it.
std::string WriteLargeProject(const std::string& path) {
  CDocProject doc;
  auto* d = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(kDiagramClasses, 1), 0, nullptr));
  for (int i = 0; i < kClasses; ++i)
    AddClassAt(*d, Numbered(i + 1), 3000 + (i % kColumns) * 4000, -3000 - (i / kColumns) * 3000);
  for (int i = 0; i < kClasses; ++i) {
    if ((i + 1) % kColumns != 0 && i + 1 < kClasses) Connect(*d, kConnectionAssociation, d->GetClass(i), d->GetClass(i + 1));
    if (i % 5 == 0 && i >= kColumns) Connect(*d, kConnectionInheritance, d->GetClass(i - kColumns), d->GetClass(i));
  }
  EXPECT_TRUE(doc.OnSaveDocument(path));
  return path;
}

int Waiting(const CDiagramClasses& d) {
  int n = 0;
  for (const CClass* c : d.GetClasses()) n += c->NeedsLayout() ? 1 : 0;
  return n;
}

void SendMouse(CViewHost& host, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  QWidget* target = host.viewport();
  QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

QPointF WindowPoint(CViewBase& view, Point logical) {
  const Point scroll = view.GetScrollPosition();
  const Point px = view.TwipsToPixels(logical);
  return QPointF(px.x - scroll.x, px.y - scroll.y);
}

Point CentreOf(const CElementBase& e) {
  const Rect r = e.GetRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class LargeProjectRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllDialogs();
    const std::string path = WriteLargeProject(dir.File("gross.txp"));
    frame = StartProgram(app, factory, {QString::fromStdString(path)});
    ASSERT_NE(frame, nullptr);
    auto* project = CurrentProject(app);
    ASSERT_NE(project, nullptr);
    doc = &project->Document();
    general = doc->FindGeneralClassDiagram(1);
    ASSERT_NE(general, nullptr);
    CWorkspaceBar* bar = frame->GetWorkspaceBar();
    bar->ActivateItem(bar->ItemOf(general));
    ProcessEvents();
    shown = ActiveWindow<CViewClasses>(*frame);
    ASSERT_NE(shown.host, nullptr);
    shown.host->viewport()->repaint();
  }

  ScriptedMessages messages;
  ScriptedFileDialogs files;
  TempDir dir{"kavor-large-road"};
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = nullptr;
  CDocProject* doc = nullptr;
  CDiagramClasses* general = nullptr;
  ShownWindow<CViewClasses> shown;
};

TEST_F(LargeProjectRoad, ChangesMeasureOnlyWhatTheyChangeAndTheProjectSavesWithItsConnections) {
  ASSERT_EQ(general->GetClassCount(), kClasses);
  EXPECT_EQ(Waiting(*general), 0) << "the first paint lays every class out";

  // "Neue Klasse" proposes the next free number; the views update, and only
  // the new class waits to be measured.
  std::string proposed;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      proposed = ControlText(m, kNewClassName);
      m.OnOK();
    });
    ASSERT_TRUE(frame->Action(classcmd::NewClass)->isEnabled());
    frame->Action(classcmd::NewClass)->trigger();
  }
  EXPECT_EQ(proposed, Numbered(kClasses + 1));
  ASSERT_EQ(general->GetClassCount(), kClasses + 1);
  CClass* created = general->GetClass(kClasses);
  EXPECT_EQ(Waiting(*general), 1);
  EXPECT_TRUE(created->NeedsLayout());
  shown.host->viewport()->repaint();
  EXPECT_EQ(Waiting(*general), 0);

  // Dragged by the mouse: the class goes where it was dropped, and nothing
  // else is measured.
  const Point from = CentreOf(*created);
  const Rect before = created->GetRect();
  const QPointF press = WindowPoint(*shown.view, from);
  const QPointF drop = press + QPointF(120, 80);
  SendMouse(*shown.host, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step) {
    SendMouse(*shown.host, QEvent::MouseMove, press + (drop - press) * step / 4, Qt::NoButton, Qt::LeftButton);
    shown.host->viewport()->repaint();
  }
  SendMouse(*shown.host, QEvent::MouseButtonRelease, drop, Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(created->GetRect().left - before.left, shown.view->PixelsToTwipsX(120), 30);
  EXPECT_LE(Waiting(*general), 1);
  for (const CClass* c : general->GetClasses())
    if (c != created) EXPECT_FALSE(c->NeedsLayout()) << c->GetName();
  shown.host->viewport()->repaint();

  // "Klasse1" selected by a click and deleted with its connections through
  // the frame's "Löschen": every other class moves up the list, and none is
  // measured again.
  messages.SetFallback(MsgAnswer::Yes);
  CClass* first = general->GetClass(0);
  ASSERT_EQ(first->GetName(), Numbered(1));
  ClickInWindow(*shown.view, *shown.host, CentreOf(*first), Qt::LeftButton);
  ASSERT_TRUE(frame->Action(cmd::kDelete)->isEnabled());
  frame->Action(cmd::kDelete)->trigger();
  ASSERT_EQ(general->GetClassCount(), kClasses);
  EXPECT_EQ(general->GetClass(0)->GetName(), Numbered(2));
  EXPECT_EQ(Waiting(*general), 0);
  ProcessEvents();

  // A part model of two joined classes imported through the frame's
  // command: the two are measured where they are shown, the diagram's own
  // keep their sizes.
  const std::string part = dir.File("teil.txl");
  {
    CDocProject source;
    auto* d = static_cast<CDiagramClasses*>(
        source.CreateDiagram(1, source.MakeDiagramName(kDiagramClasses, 1), 0, nullptr));
    CClass* kunde = AddClassAt(*d, "Kunde", 600, -600);
    CClass* konto = AddClassAt(*d, "Konto", 6000, -600);
    Connect(*d, kConnectionAssociation, kunde, konto);
    for (CClass* c : d->GetClasses()) c->SetSelected(1);
    ASSERT_TRUE(source.WritePartModelFile(part, d));
  }
  files.Answer(part);
  frame->Action(cmd::kImportPartModel)->trigger();
  ASSERT_EQ(general->GetClassCount(), kClasses + 2);
  EXPECT_EQ(general->GetClass(kClasses)->GetName(), "Kunde");
  EXPECT_EQ(Waiting(*general), 2);
  ProcessEvents();

  // "Speichern" and the file opened again: every connection joins the
  // classes it joined.
  std::vector<std::pair<std::string, std::string>> ends;
  for (const CConnection* c : general->GetConnections())
    ends.emplace_back(static_cast<CClass*>(c->GetEnd1())->GetName(), static_cast<CClass*>(c->GetEnd2())->GetName());
  ASSERT_GT(ends.size(), std::size_t(kClasses));
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  EXPECT_FALSE(doc->IsModified());
  CDocProject again;
  ASSERT_TRUE(again.OnOpenDocument(doc->GetPathName()));
  CDiagramClasses* reopened = again.FindGeneralClassDiagram(1);
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(reopened->GetClassCount(), kClasses + 2);
  std::vector<std::pair<std::string, std::string>> endsAgain;
  for (const CConnection* c : reopened->GetConnections())
    endsAgain.emplace_back(static_cast<CClass*>(c->GetEnd1())->GetName(), static_cast<CClass*>(c->GetEnd2())->GetName());
  EXPECT_EQ(endsAgain, ends);
  EXPECT_TRUE(messages.asked.size() <= 1) << "only the question before deleting";
}

}  // namespace
