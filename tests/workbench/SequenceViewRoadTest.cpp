// The road of a sequence diagram through the real program: a new project
// from "Neu", a design sequence diagram from "Diagramm hinzufügen" that
// opens in its window with its actor, two objects from the palette, calls
// drawn with the mouse, return messages switched off and on in the context
// menu, a created object named in its dialog, undo and redo; then saved,
// opened again and equal.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>
#include <string>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/elements/DlgEditSequenceObject.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "dialogs/project/DlgNewProject.h"
#include "model/DiagramSequence.h"
#include "res/CommandTable.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"
#include "views/ViewSequence.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/MainToolBar.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/ViewInput.h"

namespace {

using recordbytes::Store;

// The role dialog filled in as the user does: object and class name, OK.
void NameRole(ModalScript& script, const std::string& name, const std::string& cls) {
  script.Then([name, cls](CDlgModal& m) {
    TypeText(m, editrole::kName, name);
    TypeText(m, editrole::kClass, cls);
    PressButton(m, kIdOk);
  });
}

using Shown = ShownWindow<CViewSequence>;
Shown Active(CMainFrame& frame) { return ActiveWindow<CViewSequence>(frame); }

void ClickAt(const Shown& shown, Point diagram) {
  ClickInWindow(*shown.view, *shown.host, diagram, Qt::LeftButton);
  shown.host->viewport()->repaint();
}

bool ChooseFromContextMenu(const Shown& shown, Point diagram, int command) {
  const bool chosen = ChooseFromWindowMenu(*shown.view, *shown.host, diagram, command);
  shown.host->viewport()->repaint();
  return chosen;
}

TEST(SequenceViewRoad, ASequenceDiagramIsDrawnSavedAndOpenedAgainEqual) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = StartProgram(app, factory);
  ASSERT_NE(frame, nullptr);

  NewProjectAsProposed(*frame);
  auto* project = CurrentProject(app);
  ASSERT_NE(project, nullptr);
  CDocProject& doc = project->Document();

  // A standalone sequence diagram of the design model.
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      SelectIndex(m, newdiagram::kModelTabs, 1);
      SelectIndex(m, newdiagram::kParent, 0);
      SelectIndex(m, newdiagram::kKinds, 2);  // after the class and object diagrams
      EXPECT_EQ(ControlText(m, newdiagram::kKinds), "Sequenzdiagramm");
      TypeText(m, newdiagram::kName, "Bestellen");
      PressButton(m, kIdOk);
    });
    frame->Action(cmd::kAddDiagram)->trigger();
    ProcessEvents();
  }
  CDiagramBase* document = doc.FindDiagramByName("Bestellen");
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetKind(), kDiagramSequence);
  Shown shown = Active(*frame);
  ASSERT_NE(shown.view, nullptr);
  ASSERT_NE(shown.host, nullptr);
  EXPECT_EQ(frame->GetPaletteKind(), 6);
  // The floating palette's buttons tell in the status bar what they do.
  {
    QToolButton* branch = nullptr;
    for (QToolButton* b : frame->GetToolPalette()->findChildren<QToolButton*>())
      if (b->defaultAction() == frame->Action(seqcmd::BranchTool)) branch = b;
    ASSERT_NE(branch, nullptr);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(branch, &enter);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Aktivierung verzweigen.");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(branch, &leave);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "");
  }
  CDiagramSequence* copy = shown.view->GetSequence();
  ASSERT_NE(copy->GetActor(), nullptr);
  EXPECT_TRUE(shown.view->IsDiagramModified()) << "the actor was added";
  shown.host->viewport()->repaint();

  // Two objects from the palette, each named in its dialog.
  {
    ModalScript script;
    NameRole(script, "b", "Bestellung");
    NameRole(script, "l", "Lager");
    ASSERT_TRUE(frame->Action(seqcmd::NewObject)->isEnabled());
    frame->Action(seqcmd::NewObject)->trigger();
    ProcessEvents();
    frame->Action(seqcmd::NewObject)->trigger();
    ProcessEvents();
    EXPECT_EQ(script.captions, (std::vector<std::string>{"Objekt", "Objekt"}));
  }
  copy = shown.view->GetSequence();
  ASSERT_EQ(copy->GetRoleCount(), 3);
  EXPECT_EQ(copy->GetRole(1)->GetPosition(), Point(2500, -1000));
  EXPECT_EQ(copy->GetRole(2)->GetPosition(), Point(4000, -1000));
  shown.host->viewport()->repaint();

  // Calls drawn with the mouse: the actor calls b, b's box calls l.
  auto call = [&](Point from, Point to) {
    ASSERT_TRUE(frame->Action(seqcmd::StartMessageTool)->isEnabled());
    frame->Action(seqcmd::StartMessageTool)->trigger();
    ProcessEvents();
    ClickAt(shown, from);
    ASSERT_NE(shown.view->GetMessageSource(), nullptr);
    ClickAt(shown, to);
    EXPECT_FALSE(shown.view->IsConnectMode());
  };
  call({1005, -3000}, {2505, -3000});
  call({2505, -5000}, {4005, -5000});
  copy = shown.view->GetSequence();
  ASSERT_NE(copy->GetRole(2)->GetFirstLifeline()->GetNext(), nullptr);
  EXPECT_EQ(copy->GetRole(2)->GetFirstLifeline()->GetNext()->GetCaller()->GetOwner(), copy->GetRole(1));

  // Return messages: shown in design diagrams, off and on again.
  EXPECT_EQ(copy->IsShowReturns(), 1);
  ASSERT_TRUE(ChooseFromContextMenu(shown, {9000, -12000}, seqcmd::ShowReturns));
  EXPECT_EQ(shown.view->GetSequence()->IsShowReturns(), 0);
  ASSERT_TRUE(ChooseFromContextMenu(shown, {9000, -12000}, seqcmd::ShowReturns));
  EXPECT_EQ(shown.view->GetSequence()->IsShowReturns(), 1);

  // l's box creates the invoice.
  frame->Action(seqcmd::StartMessageTool)->trigger();
  ProcessEvents();
  ClickAt(shown, {4005, -5000});
  ASSERT_TRUE(frame->Action(seqcmd::ConnectObjectTool)->isEnabled());
  {
    ModalScript script;
    NameRole(script, "r", "Rechnung");
    frame->Action(seqcmd::ConnectObjectTool)->trigger();
    ProcessEvents();
  }
  copy = shown.view->GetSequence();
  ASSERT_EQ(copy->GetRoleCount(), 4);
  EXPECT_TRUE(copy->GetRole(3)->IsCreatedObject());
  EXPECT_EQ(copy->GetRole(3)->GetHeadText(), "r:Rechnung");
  EXPECT_EQ(DiagramIntegrity(*copy), "");

  // Undo and redo of the creation.
  ASSERT_TRUE(frame->Action(cmd::kUndo)->isEnabled());
  frame->Action(cmd::kUndo)->trigger();
  ProcessEvents();
  EXPECT_EQ(shown.view->GetSequence()->GetRoleCount(), 3);
  EXPECT_EQ(DiagramIntegrity(*shown.view->GetSequence()), "");
  ASSERT_TRUE(frame->Action(cmd::kRedo)->isEnabled());
  frame->Action(cmd::kRedo)->trigger();
  ProcessEvents();
  copy = shown.view->GetSequence();
  ASSERT_EQ(copy->GetRoleCount(), 4);
  EXPECT_EQ(DiagramIntegrity(*copy), "");
  shown.host->viewport()->repaint();
  const auto drawn = Store(*copy);

  // "Speichern" commits the window's copy and writes the file.
  const std::string path = dir.filePath("Bestellen.txp").toStdString();
  files.Answer(path);
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(shown.view->IsDiagramModified());
  auto* saved = dynamic_cast<CDiagramSequence*>(doc.FindDiagramByName("Bestellen"));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRoleCount(), 4);
  const auto savedBytes = Store(*saved);

  files.Answer(path);
  frame->Action(cmd::kOpen)->trigger();
  ProcessEvents();
  auto* reopened = CurrentProject(app);
  ASSERT_NE(reopened, nullptr);
  auto* again = dynamic_cast<CDiagramSequence*>(reopened->Document().FindDiagramByName("Bestellen"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(DiagramIntegrity(*again), "");
  EXPECT_TRUE(Store(*again) == savedBytes);
  ASSERT_EQ(again->GetRoleCount(), 4);
  EXPECT_EQ(again->GetRole(3)->GetFirstLifeline()->GetCaller()->GetOwner(), again->GetRole(2));
  EXPECT_EQ(again->IsShowReturns(), 1);
  EXPECT_FALSE(again->IsAnalysis());

  // Shown again it is what was drawn, and closing it asks nothing.
  ASSERT_TRUE(reopened->Document().OpenDiagramView(again));
  ProcessEvents();
  Shown back = Active(*frame);
  ASSERT_NE(back.view, nullptr);
  back.host->viewport()->repaint();
  EXPECT_TRUE(Store(*back.view->GetSequence()) == drawn);
  EXPECT_FALSE(back.view->IsDiagramModified());
  EXPECT_TRUE(messages.asked.empty());
}

}  // namespace
