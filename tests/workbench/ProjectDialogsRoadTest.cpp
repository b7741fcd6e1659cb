// The road of the project and diagram dialogs through the real program: a
// new project from "Neu", diagrams added through "Diagramm hinzufügen",
// renamed, given properties and deleted through the workspace tree, the
// project's properties and the options sheet through the menu, and the
// project saved and opened again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/options/DlgOptionsSheet.h"
#include "dialogs/project/DlgDiagramProperties.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "dialogs/project/DlgNewProject.h"
#include "dialogs/project/DlgProjectProperties.h"
#include "dialogs/project/DlgRename.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/WorkspaceBar.h"

namespace {

// Triggers a command of the tree's context menu on the diagram's item, as
// a right click and a choice would; false when the entry is disabled.
bool TreeCommand(CWorkspaceBar& bar, CDiagramBase* diagram, int id) {
  std::unique_ptr<QMenu> menu(bar.CreateContextMenu(bar.ItemOf(diagram), nullptr));
  if (!menu) return false;
  QAction* action = FindMenuCommand(*menu, id);
  if (!action || !action->isEnabled()) return false;
  action->trigger();
  ProcessEvents();
  return true;
}

TEST(ProjectDialogsRoad, DiagramsAndTheProjectAreEditedThroughMenusTreeAndDialogs) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  ScriptedColors colors;
  QTemporaryDir dir;
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = StartProgram(app, factory);
  ASSERT_NE(frame, nullptr);
  CWorkspaceBar& bar = *frame->GetWorkspaceBar();

  // "Neu": the new-project dialog names the project.
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, newproject::kName), "Unbenannt");
      TypeText(m, newproject::kName, "Lager");
      TypeText(m, newproject::kAuthors, "Eva");
      PressButton(m, kIdOk);
    });
    frame->Action(cmd::kNew)->trigger();
    ProcessEvents();
  }
  auto* project = CurrentProject(app);
  ASSERT_NE(project, nullptr);
  CDocProject& doc = project->Document();
  EXPECT_EQ(frame->windowTitle(), "Kavor - Lager");
  EXPECT_EQ(doc.GetAuthors(), "Eva");
  EXPECT_EQ(WindowCaptions(*frame), std::vector<std::string>{"Allgemeines OOA Klassendiagramm"});

  // "Diagramm hinzufügen": the design model's general class diagram, then
  // a standalone analysis class diagram named by the user.
  ASSERT_TRUE(frame->Action(cmd::kAddDiagram)->isEnabled());
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      SelectIndex(m, newdiagram::kModelTabs, 1);
      EXPECT_EQ(ControlText(m, newdiagram::kName), "Allgemeines OOD Klassendiagramm");
      PressButton(m, kIdOk);
    });
    script.Then([](CDlgModal& m) {
      SelectIndex(m, newdiagram::kParent, 0);
      TypeText(m, newdiagram::kName, "Versand");
      PressButton(m, kIdOk);
    });
    frame->Action(cmd::kAddDiagram)->trigger();
    ProcessEvents();
    frame->Action(cmd::kAddDiagram)->trigger();
    ProcessEvents();
  }
  CDiagramBase* versand = doc.FindDiagramByName("Versand");
  ASSERT_NE(versand, nullptr);
  ASSERT_NE(doc.FindGeneralClassDiagram(0), nullptr);
  EXPECT_EQ(WindowCaptions(*frame), (std::vector<std::string>{"Allgemeines OOA Klassendiagramm",
                                                  "Allgemeines OOD Klassendiagramm", "Versand"}));
  ASSERT_NE(bar.ItemOf(versand), nullptr);

  // The tree's "Umbenennen": a taken name is refused and asked again.
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, renamedlg::kName), "Versand");
      TypeText(m, renamedlg::kName, "Allgemeines OOA Klassendiagramm");
      PressButton(m, kIdOk);
    });
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, renamedlg::kName), "Versand");
      TypeText(m, renamedlg::kName, "Versand Nord");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(TreeCommand(bar, versand, cmd::kTreeRename));
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                  "Es existiert bereits ein Diagramm unter diesem Namen.\nBitte ändern sie ihre Eingabe."});
  EXPECT_EQ(versand->GetName(), "Versand Nord");
  EXPECT_EQ(WindowCaptions(*frame).back(), "Versand Nord");
  ASSERT_NE(bar.ItemOf(versand), nullptr);
  EXPECT_EQ(bar.ItemOf(versand)->text(0), "Versand Nord");

  // The tree's "Eigenschaften" writes into the diagram.
  doc.SetModifiedFlag(false);
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, diagramprops::kType), "Klassendiagramm (OOA - Modell)");
      TypeText(m, diagramprops::kDescription, "Pakete und Paletten");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(TreeCommand(bar, versand, cmd::kTreeProperties));
  }
  EXPECT_EQ(versand->GetDescription(), "Pakete und Paletten");
  EXPECT_TRUE(doc.IsModified());

  // The same dialog from the diagram's information block: a click on it and
  // "Editieren".
  {
    auto* view = dynamic_cast<CViewClasses*>(frame->ActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetBaseDiagram(), versand);
    auto* host = dynamic_cast<CViewHost*>(view->GetWindow());
    ASSERT_NE(host, nullptr);
    const Rect info = view->GetDiagramInfo().GetRect();
    ASSERT_LT(info.bottom, info.top) << "the block has been drawn and measured";
    const QPointF at(view->TwipsToPixelsX((info.left + info.right) / 2),
                     view->TwipsToPixelsY((info.top + info.bottom) / 2));
    QWidget* target = host->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
    ProcessEvents();
    ASSERT_TRUE(view->IsInfoBlockSelected());
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, diagramprops::kName), "Versand Nord");
      TypeText(m, diagramprops::kVersion, "3");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(frame->Action(cmd::kEdit)->isEnabled());
    frame->Action(cmd::kEdit)->trigger();
    ProcessEvents();
    EXPECT_EQ(script.templates, std::vector<int>{DiagramPropertiesRequest::kTemplateId});
  }
  EXPECT_EQ(versand->GetVersion(), "3");

  // Project "Eigenschaften": a new name alone is no project data; the
  // version text is.
  ASSERT_TRUE(frame->Action(cmd::kProjectProperties)->isEnabled());
  doc.SetModifiedFlag(false);
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, projectprops::kName), "Lager");
      TypeText(m, projectprops::kName, "Lager Nord");
      PressButton(m, kIdOk);
    });
    script.Then([](CDlgModal& m) {
      TypeText(m, projectprops::kVersion, "1.1");
      PressButton(m, kIdOk);
    });
    frame->Action(cmd::kProjectProperties)->trigger();
    ProcessEvents();
    EXPECT_EQ(frame->windowTitle(), "Kavor - Lager Nord");
    EXPECT_EQ(bar.ProjectItem()->text(0), "Lager Nord");
    EXPECT_FALSE(doc.IsModified());
    frame->Action(cmd::kProjectProperties)->trigger();
    ProcessEvents();
  }
  EXPECT_EQ(doc.GetVersion(), "1.1");
  EXPECT_TRUE(doc.IsModified());

  // "Einstellungen": a line colour through the options sheet.
  ASSERT_TRUE(frame->Action(cmd::kSettings)->isEnabled());
  doc.SetModifiedFlag(false);
  colors.Answer(RGB(0, 128, 0));
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      auto& sheet = dynamic_cast<CDlgOptionsSheet&>(m);
      sheet.SetActivePage(2);
      SelectIndex(sheet.LinesPage(), optionslines::kCategories, kLineClasses);
      PressButton(sheet.LinesPage(), optionslines::kColor);
      PressButton(m, kIdOk);
    });
    frame->Action(cmd::kSettings)->trigger();
    ProcessEvents();
  }
  EXPECT_EQ(doc.GetOptions().GetLineEntry(kLineClasses)->color, RGB(0, 128, 0));
  EXPECT_TRUE(doc.IsModified());

  // The tree's "Löschen" after the question.
  messages.Answer(MsgAnswer::Yes);
  ASSERT_TRUE(TreeCommand(bar, versand, cmd::kTreeDelete));
  EXPECT_EQ(doc.FindDiagramByName("Versand Nord"), nullptr);
  EXPECT_EQ(WindowCaptions(*frame), (std::vector<std::string>{"Allgemeines OOA Klassendiagramm",
                                                  "Allgemeines OOD Klassendiagramm"}));

  // Saved and opened again: the project's version, diagrams and options.
  const std::string path = dir.filePath("Lager.txp").toStdString();
  SaveAndOpenAgain(*frame, files, path);
  auto* reopened = CurrentProject(app);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->Document().GetVersion(), "1.1");
  EXPECT_EQ(reopened->Document().GetDiagrams().size(), 2u);
  EXPECT_EQ(reopened->Document().GetOptions().GetLineEntry(kLineClasses)->color, RGB(0, 128, 0));
}

}  // namespace
