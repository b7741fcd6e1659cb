// The road of a state diagram through the real program: a new project, a
// class, "Diagramm hinzufügen" with the class chooser, the state view in its
// window, pseudo-states and a state from the palette dragged into place,
// transitions, the state and transition dialogs opened by double clicks,
// undo and redo, "Speichern", and the diagram found equal after opening
// the file again.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdlib>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "dialogs/project/DlgNewProject.h"
#include "dialogs/state/DlgEditState.h"
#include "dialogs/state/DlgEditTransition.h"
#include "dialogs/state/DlgEventSheet.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramState.h"
#include "model/ElementState.h"
#include "platform/core/Archive.h"
#include "platform/qt/WidgetPng.h"
#include "res/CommandTable.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"
#include "views/ViewClasses.h"
#include "views/ViewState.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/ViewInput.h"

namespace {

using recordbytes::Store;

Point CentreOf(const CElementBase& e) {
  const Rect r = e.GetRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The mouse of the window that shows the view, at diagram points.
class Mouse {
 public:
  explicit Mouse(CViewHost& host) : m_host(host) {}
  void Press(Point at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
  void MoveTo(Point at) { Send(QEvent::MouseMove, at, Qt::LeftButton, Qt::NoButton); }
  void Release(Point at) { Send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
  void Click(Point at) {
    Press(at);
    Release(at);
  }
  void DoubleClick(Point at) {
    Click(at);
    Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Release(at);
  }
  void Drag(Point from, Point to) {
    Press(from);
    MoveTo(to);
    Release(to);
  }
  // Draws the view as the window does, so that elements measure themselves.
  void Paint() {
    m_host.viewport()->repaint();
    ProcessEvents();
  }

 private:
  void Send(QEvent::Type type, Point logical, Qt::MouseButtons held, Qt::MouseButton button = Qt::LeftButton) {
    CViewBase& view = *m_host.View();
    const Point scroll = view.GetScrollPosition();
    const Point px = view.TwipsToPixels(logical);
    const QPointF at(px.x - scroll.x, px.y - scroll.y);
    QWidget* target = m_host.viewport();
    QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    ProcessEvents();
  }
  CViewHost& m_host;
};

TEST(StateViewRoad, AStateDiagramIsDrawnEditedSavedAndReopenedEqual) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = StartProgram(app, factory);
  ASSERT_NE(frame, nullptr);
  ModalScript script;

  // "Neu", and a class "Lampe" in the general class diagram.
  script.Then([](CDlgModal& m) {
    TypeText(m, newproject::kName, "Lampen");
    PressButton(m, kIdOk);
  });
  frame->Action(cmd::kNew)->trigger();
  ProcessEvents();
  auto* project = CurrentProject(app);
  ASSERT_NE(project, nullptr);
  CDocProject& doc = project->Document();
  CDiagramClasses* general = doc.FindGeneralClassDiagram(1);
  ASSERT_NE(general, nullptr);
  script.Then([](CDlgModal& m) {
    TypeText(m, 1148, "Lampe");
    m.OnOK();
  });
  frame->Action(classcmd::NewClass)->trigger();
  ProcessEvents();
  ASSERT_EQ(general->GetClassCount(), 1);

  // "Diagramm hinzufügen": a state diagram below the general class diagram,
  // for the class chosen next.
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, newdiagram::kParent), "Allgemeines OOA Klassendiagramm");
    // State diagrams come last in the kind list.
    auto* kinds = FindControlAs<QListWidget>(&m, newdiagram::kKinds);
    ASSERT_NE(kinds, nullptr);
    SelectIndex(m, newdiagram::kKinds, kinds->count() - 1);
    EXPECT_EQ(ControlText(m, newdiagram::kKinds), "Zustandsdiagramm");
    TypeText(m, newdiagram::kName, "Lampe schalten");
    PressButton(m, kIdOk);
  });
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(m.windowTitle().toStdString(), "Klasse auswählen");
    TypeText(m, 1225, "Lampe");
    PressButton(m, kIdOk);
  });
  ASSERT_TRUE(frame->Action(cmd::kAddDiagram)->isEnabled());
  frame->Action(cmd::kAddDiagram)->trigger();
  ProcessEvents();
  auto* diagram = dynamic_cast<CDiagramState*>(doc.FindDiagramByName("Lampe schalten"));
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->GetOwnerClassName(), "Lampe");
  EXPECT_EQ(diagram->GetParent(), general);
  ASSERT_NE(frame->FindChildFrame("Lampe schalten"), nullptr);
  auto* view = dynamic_cast<CViewState*>(frame->ActiveView());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetDocumentDiagram(), diagram);
  CViewHost* host = ActiveHost(*frame);
  ASSERT_NE(host, nullptr);
  Mouse mouse(*host);
  mouse.Paint();

  // From the palette, each dragged away from where the palette puts it.
  const Point placed(300 + 100, -300 - 100);
  struct Tool {
    int command;
    Point to;
  } tools[] = {{statecmd::ToolStart, {1500, -1500}},
               {statecmd::ToolState, {4500, -1500}},
               {statecmd::ToolEnd, {9000, -1500}}};
  for (const Tool& t : tools) {
    mouse.Click({15000, -9000});  // nothing selected: the tools are enabled
    ASSERT_TRUE(frame->Action(t.command)->isEnabled()) << t.command;
    frame->Action(t.command)->trigger();
    ProcessEvents();
    mouse.Paint();
    mouse.Drag(placed, t.to);
    mouse.Paint();
  }
  CDiagramState* copy = view->GetStateCopy();
  ASSERT_EQ(copy->GetElements().GetCount(), 3);
  // Sorted by size after the drags: the pseudo-states before the state.
  ASSERT_EQ(copy->GetAt(2)->GetTypeId(), elementtype::State);
  CElementBase* state = copy->GetAt(2);
  CElementBase* start = nullptr;
  CElementBase* end = nullptr;
  for (int i = 0; i < 2; ++i) {
    auto* p = dynamic_cast<CElementStartEnd*>(copy->GetAt(i));
    ASSERT_NE(p, nullptr);
    (p->IsStart() ? start : end) = p;
  }
  ASSERT_TRUE(start && end);
  EXPECT_EQ(static_cast<CElementState*>(state)->GetName(), "Zustand1");
  EXPECT_GT(end->GetRect().left, 8000);
  EXPECT_GT(state->GetRect().left, 3000);

  // Two transitions: start to state, state to end.
  for (auto [from, to] : {std::pair{start, state}, std::pair{state, end}}) {
    mouse.Click(CentreOf(*from));
    ASSERT_TRUE(frame->Action(statecmd::NewTransition)->isEnabled());
    frame->Action(statecmd::NewTransition)->trigger();
    ProcessEvents();
    mouse.Click(CentreOf(*to));
  }
  ASSERT_EQ(copy->GetTransitions().size(), 2u);
  mouse.Paint();

  // A double click on the state: its name and an activity.
  script.Then([](CDlgModal& m) {
    TypeText(m, statedialog::kName, "An");
    PressButton(m, statedialog::kNew);
    PressButton(m, kIdOk);
  });
  script.Then([](CDlgModal& m) {
    auto& sheet = dynamic_cast<CDlgPropertySheet&>(m);
    TypeText(*sheet.GetPage(eventsheet::kPageDo), eventsheet::kDoActivity, "leuchten");
    sheet.OnOK();
  });
  mouse.DoubleClick(CentreOf(*state));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(static_cast<CElementState*>(state)->GetName(), "An");
  ASSERT_EQ(static_cast<CElementState*>(state)->GetActivities().size(), 1u);
  mouse.Paint();

  // A double click on the first transition: its trigger.
  CConnection* first = copy->GetTransitions()[0].get();
  const Point on = first->GetBendPoints()[first->GetBendPoints().size() / 2];
  script.Then([](CDlgModal& m) {
    TypeText(m, transitiondialog::kEvent, "einschalten");
    TypeText(m, transitiondialog::kAction, "zuenden");
    PressButton(m, kIdOk);
  });
  mouse.DoubleClick(on);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(first->GetName(), "einschalten / zuenden");

  mouse.Paint();
  SaveImageToTestOutput(host->viewport()->grab().toImage(), "road-state-view");

  // Undo takes the trigger back, redo brings it again.
  ASSERT_TRUE(frame->Action(cmd::kUndo)->isEnabled());
  frame->Action(cmd::kUndo)->trigger();
  ProcessEvents();
  copy = view->GetStateCopy();
  EXPECT_EQ(copy->GetTransitions()[0]->GetName(), "");
  ASSERT_TRUE(frame->Action(cmd::kRedo)->isEnabled());
  frame->Action(cmd::kRedo)->trigger();
  ProcessEvents();
  copy = view->GetStateCopy();
  EXPECT_EQ(copy->GetTransitions()[0]->GetName(), "einschalten / zuenden");
  EXPECT_EQ(DiagramIntegrity(*copy), "");
  EXPECT_TRUE(view->IsDiagramModified());

  // "Speichern" commits the view's copy and writes the file.
  const std::string path = dir.filePath("Lampen.txp").toStdString();
  files.Answer(path);
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(view->IsDiagramModified());
  // What a copy carries (not the name and texts) is the view's.
  EXPECT_EQ(Store(*diagram->CreateCopy()), Store(*copy));
  const std::vector<std::uint8_t> saved = Store(*diagram);
  EXPECT_TRUE(messages.asked.empty()) << messages.asked.front().text;

  // "Öffnen": the diagram is equal, and its window shows it again.
  files.Answer(path);
  frame->Action(cmd::kOpen)->trigger();
  ProcessEvents();
  auto* reopened = CurrentProject(app);
  ASSERT_NE(reopened, nullptr);
  auto* again = dynamic_cast<CDiagramState*>(reopened->Document().FindDiagramByName("Lampe schalten"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Store(*again), saved);
  EXPECT_EQ(again->GetParent(), reopened->Document().FindGeneralClassDiagram(1));
  EXPECT_EQ(DiagramIntegrity(*again), "");
  reopened->Document().OpenDiagramView(again);
  ProcessEvents();
  auto* shown = dynamic_cast<CViewState*>(frame->ActiveView());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetDocumentDiagram(), again);
  EXPECT_EQ(shown->GetStateCopy()->GetTransitions().size(), 2u);
  EXPECT_EQ(shown->GetStateCopy()->GetTransitions()[0]->GetName(), "einschalten / zuenden");
  EXPECT_FALSE(shown->IsDiagramModified());
}

}  // namespace
