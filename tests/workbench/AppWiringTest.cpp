// The whole workbench with the real project document: start-up, project
// files through the commands, the command line and drops, the diagram
// windows, the bars that follow them and the workspace tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <cstdlib>
#include <functional>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/ModalScript.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/ProjectServices.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewBase.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/MainToolBar.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/WorkspaceBar.h"

namespace {

// Drives the application object, main window and project document together and compares what each
// command leaves behind in the title, menu, palette, zoom box, workspace tree, diagram windows and
// files on disk. The program runs from Start on, so frame and Doc() are used only after it, while
// project files can be written before it by a separate document. Answers to message boxes and file
// choosers are queued first, because a command consumes them while trigger() is still running. Two
// helpers serve the tests: one fills a diagram without dialogs, the other flattens the tree into
// text so that its whole shape is compared at once.
CClass* AddClass(CDiagramClasses& d, const std::string& name, int x, int y, std::vector<std::string> attributes,
                 std::vector<std::string> operations) {
  auto* c = new CClass;
  c->SetName(name);
  // Diagram y grows upwards, so the bottom edge is the smaller value: a class at (900, -900)
  // reaches right to 3300 and down to -2700.
  c->SetRect(x, y, x + 2400, y - 1800);
  for (const auto& a : attributes) {
    auto* attr = new CAttribut;
    attr->SetName(a);
    attr->SetType("String");
    c->AddAttribute(attr);
  }
  for (const auto& o : operations) {
    auto* op = new COperation;
    op->SetName(o);
    op->SetType("void");
    c->AddOperation(op);
  }
  // The class goes straight into the diagram's list, past the commands and dialogs. The caller
  // therefore refreshes the windows itself, as the picture test does with one UpdateAllViews after
  // its three classes.
  d.GetClasses().push_back(c);
  return c;
}

// The tree as lines: two blanks per level, groups in brackets.
std::vector<std::string> TreeLines(const CWorkspaceBar& bar) {
  std::vector<std::string> lines;
  // A std::function, because the lambda has to call itself by name. Each item is written before
  // its children, so the lines come out in the order the tree shows them.
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    std::string text = item->text(0).toStdString();
    // The brackets keep a group apart from a diagram of the same name; TreeFollowsTheDocument has
    // both "[Klassendiagramme]" and "Klassendiagramme".
    if (CWorkspaceBar::RoleOf(item) == CWorkspaceBar::kGroupItem) text = "[" + text + "]";
    // The project at depth 0 gets no indent, a model at depth 1 two blanks, and a diagram inside a
    // group at depth 3 six, as in "      Bestand".
    lines.push_back(std::string(2 * depth, ' ') + text);
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  for (int i = 0; i < bar.Tree()->topLevelItemCount(); ++i) walk(bar.Tree()->topLevelItem(i), 0);
  return lines;
}

// WriteProject works without a running program and may come before Start; OpenFromTree needs the
// program started and a project open.
class AppWiring : public ProgramRoadTest {
 protected:
  // A project file with its general analysis class diagram.
  std::string WriteProject(const std::string& name) {
    // A document of its own, not the program's. The checks below are EXPECT and not ASSERT, since
    // ASSERT leaves with a plain return, which does not compile in a function that returns a
    // string.
    CDocProject doc;
    doc.SetAuthors("M. Berger");
    // The 1 selects the analysis model in both calls. The name made here is "Allgemeines OOA
    // Klassendiagramm", by which the tests later find the item and its window.
    EXPECT_NE(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr), nullptr);
    const std::string path = Path(name);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
  }

  // Opens a diagram as a user does: a double click on its item in the workspace tree.
  CViewBase* OpenFromTree(const std::string& name) {
    CWorkspaceBar* bar = frame->GetWorkspaceBar();
    bar->ActivateItem(bar->ItemOf(Doc()->FindDiagramByName(name)));
    ProcessEvents();
    // This is whichever view is active after the double click, not one looked up by name, so a
    // test that depends on the right diagram compares GetBaseDiagram as well.
    return frame->ActiveView();
  }


};

TEST_F(AppWiring, StartWithoutArgumentsShowsTheMainWindowWithoutProject) {
  Start();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(app->GetCurrentProject(), nullptr);
  // The unqualified call is a second way to the current project; it has to agree with the
  // application's, here and again after closing.
  EXPECT_EQ(GetCurrentProject(), nullptr);
  // Menu 109 belongs to the state without a diagram window, whether or not a project is open; an
  // active class diagram window switches to 110.
  EXPECT_EQ(frame->CurrentMenuResource(), 109);
  EXPECT_EQ(frame->windowTitle(), "Kavor");
  EXPECT_TRUE(frame->ChildFrames().empty());
  EXPECT_FALSE(frame->GetWorkspaceBar()->isVisible());
  EXPECT_FALSE(frame->Action(cmd::kSave)->isEnabled());
  EXPECT_TRUE(frame->Action(cmd::kOpen)->isEnabled());
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(AppWiring, ProjectFileArgumentOpensTheProjectAndItsDiagramsOpenFromTheTree) {
  const std::string path = WriteProject("lager.txp");
  Start(path);
  ASSERT_NE(Doc(), nullptr);
  EXPECT_EQ(GetCurrentProject(), Doc());
  EXPECT_EQ(Doc()->GetPathName(), path);
  EXPECT_EQ(frame->windowTitle(), "Kavor - lager.txp");
  // The project comes with its hidden frame and the tree, no diagram window.
  EXPECT_TRUE(WindowCaptions(*frame).empty());
  EXPECT_EQ(frame->ActiveView(), nullptr);
  EXPECT_EQ(frame->CurrentMenuResource(), 109);
  // Palette kinds as these tests see them: 0 without a diagram window, 1 for an analysis class
  // diagram, 2 for a design one.
  EXPECT_EQ(frame->GetPaletteKind(), 0);
  EXPECT_FALSE(frame->GetMainToolBar()->GetZoomBox()->isEnabled());
  EXPECT_TRUE(frame->GetWorkspaceBar()->isVisible());

  CViewBase* view = OpenFromTree("Allgemeines OOA Klassendiagramm");
  EXPECT_EQ(WindowCaptions(*frame), std::vector<std::string>{"Allgemeines OOA Klassendiagramm"});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetBaseDiagram(), Doc()->FindGeneralClassDiagram(1));
  EXPECT_EQ(view->GetProject(), Doc());
  EXPECT_EQ(frame->CurrentMenuResource(), 110);
  // The bars follow the analysis class diagram.
  EXPECT_EQ(frame->GetPaletteKind(), 1);
  EXPECT_EQ(frame->GetMainToolBar()->GetMode(), CMainToolBar::kAnalysis);
  EXPECT_TRUE(frame->GetMainToolBar()->GetZoomBox()->isEnabled());
  EXPECT_EQ(frame->GetMainToolBar()->GetZoomBox()->Target(), view);
  EXPECT_TRUE(frame->Action(cmd::kSave)->isEnabled());
  EXPECT_EQ(TreeLines(*frame->GetWorkspaceBar()),
            (std::vector<std::string>{"lager", "  OOA - Modell", "    Allgemeines OOA Klassendiagramm"}));
  // Opening through the command line also puts the file at the head of the recent files.
  EXPECT_EQ(app->RecentFiles().front(), path);
}

TEST_F(AppWiring, OpenSaveSaveAsAndCloseWithTheSaveQuestion) {
  const std::string path = WriteProject("lager.txp");
  Start();
  // The path must be queued before the trigger, because the command asks for it and opens the file
  // before trigger() returns.
  files.Answer(path);
  frame->Action(cmd::kOpen)->trigger();
  ASSERT_NE(Doc(), nullptr);
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_TRUE(WindowCaptions(*frame).empty());
  OpenFromTree("Allgemeines OOA Klassendiagramm");

  // CreateDiagram also opens a window for the new diagram, so the captions grow without a visit to
  // the tree.
  ASSERT_TRUE(app->GetCurrentProject()->CreateDiagram(1, "Versand", 0, nullptr));
  EXPECT_EQ(WindowCaptions(*frame), (std::vector<std::string>{"Allgemeines OOA Klassendiagramm", "Versand"}));
  frame->Action(cmd::kSave)->trigger();
  EXPECT_FALSE(Doc()->IsModified());
  {
    // Reading the file into a fresh document proves that "Versand" reached the disk; the open
    // project would show it even if nothing had been written.
    CDocProject reread;
    ASSERT_TRUE(reread.OnOpenDocument(path));
    EXPECT_NE(reread.FindDiagramByName("Versand"), nullptr);
  }

  // Cancel keeps the project; No closes it and drops the change.
  ASSERT_TRUE(app->GetCurrentProject()->CreateDiagram(1, "Einkauf", 0, nullptr));
  messages.Answer(MsgAnswer::Cancel);
  frame->Action(cmd::kClose)->trigger();
  // The whole list is compared, which also proves that opening and saving up to here asked
  // nothing.
  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Änderungen in Projekt lager.txp speichern?"});
  EXPECT_EQ(messages.asked[0].buttons, MsgButtons::YesNoCancel);
  ASSERT_NE(Doc(), nullptr);
  // The general diagram, "Versand" and "Einkauf": a cancelled close must not have closed a single
  // window.
  EXPECT_EQ(WindowCaptions(*frame).size(), 3u);

  const std::string copy = Path("kopie.txp");
  // Saving under the new name writes "Einkauf" into the copy. From here on only "Lager", created
  // next, is unsaved, so the answer No has exactly one change to drop.
  files.Answer(copy);
  frame->Action(cmd::kSaveAs)->trigger();
  EXPECT_EQ(Doc()->GetPathName(), copy);
  EXPECT_EQ(frame->windowTitle(), "Kavor - kopie.txp");
  EXPECT_EQ(app->RecentFiles().front(), copy);

  ASSERT_TRUE(app->GetCurrentProject()->CreateDiagram(1, "Lager", 0, nullptr));
  messages.Answer(MsgAnswer::No);
  frame->Action(cmd::kClose)->trigger();
  EXPECT_EQ(app->GetCurrentProject(), nullptr);
  EXPECT_EQ(GetCurrentProject(), nullptr);
  EXPECT_EQ(frame->windowTitle(), "Kavor");
  EXPECT_TRUE(frame->ChildFrames().empty());
  EXPECT_EQ(frame->CurrentMenuResource(), 109);
  EXPECT_EQ(frame->GetWorkspaceBar()->Tree()->topLevelItemCount(), 0);
  EXPECT_FALSE(frame->GetWorkspaceBar()->isVisible());
  EXPECT_EQ(frame->GetMainToolBar()->GetZoomBox()->Target(), nullptr);
  CDocProject reread;
  ASSERT_TRUE(reread.OnOpenDocument(copy));
  // "Einkauf" was there when the copy was saved and must be in it; "Lager" came later and must
  // not, or No would have saved after all.
  EXPECT_NE(reread.FindDiagramByName("Einkauf"), nullptr);
  EXPECT_EQ(reread.FindDiagramByName("Lager"), nullptr);
}

TEST_F(AppWiring, NewProjectHasItsGeneralDiagramInAWindow) {
  // Needed in this test because the "Neu" command opens a real dialog, which the script below
  // confirms.
  RegisterAllDialogs();
  Start();
  {
    ModalScript script;
    script.ThenOk();  // "Neues Projekt" as proposed
    frame->Action(cmd::kNew)->trigger();
  }
  ASSERT_NE(Doc(), nullptr);
  EXPECT_EQ(Doc()->GetTitle(), "Unbenannt");
  EXPECT_EQ(frame->windowTitle(), "Kavor - Unbenannt");
  ASSERT_EQ(Doc()->GetDiagrams().size(), 1u);
  EXPECT_EQ(WindowCaptions(*frame), std::vector<std::string>{"Allgemeines OOA Klassendiagramm"});
  // Saving a project without a path asks for one, proposing the title.
  const std::string path = Path("neu.txp");
  files.Answer(path);
  frame->Action(cmd::kSave)->trigger();
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].kind, "save");
  EXPECT_EQ(Doc()->GetPathName(), path);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
}

// Every way of opening refuses a file that is no project file or that is
// damaged, and the open project stays as it was.
TEST_F(AppWiring, ForeignAndDamagedFilesKeepTheOpenProject) {
  const std::string project = WriteProject("lager.txp");
  const std::string partModel = Path("teil.txl");
  {
    QFile f(QString::fromStdString(partModel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("KavorVersion");
  }
  const std::string damaged = Path("kaputt.txp");
  {
    // The inner block closes both files at its end, so the damaged copy is completely written
    // before the program reads it.
    QFile good(QString::fromStdString(project));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QFile f(QString::fromStdString(damaged));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The project file has to be longer than 300 bytes; otherwise the copy would be whole and the
    // damaged cases would load without an error.
    f.write(good.readAll().left(300));  // cut off in the middle of the diagrams
  }

  // One way of opening combined with one bad file. The value of how picks the branch in the loop,
  // and whatever is neither "Öffnen" nor "recent" is sent as a drop.
  struct Case {
    const char* how;
    std::string file;
    bool askSave;  // a project file is loaded only after the save question
    const char* message;
  };
  const std::vector<Case> cases = {
      {"Öffnen", partModel, false, "ist keine Projektdatei"},
      {"Öffnen", damaged, true, "Unerwartetes Dateiformat."},
      {"recent", damaged, true, "Unerwartetes Dateiformat."},
      {"drop", partModel, false, "ist keine Projektdatei"},
      {"drop", damaged, true, "Unerwartetes Dateiformat."},
  };
  Start(project);
  ASSERT_NE(Doc(), nullptr);
  OpenFromTree("Allgemeines OOA Klassendiagramm");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " " + c.file);
    CDocProject* before = Doc();
    // The new diagram marks the project as modified; without a change there would be no save
    // question to expect.
    ASSERT_TRUE(app->GetCurrentProject()->CreateDiagram(1, "Offen" + std::to_string(messages.asked.size()), 0, nullptr));
    // Cleared after the diagram is created and before the command, so that the counts below cover
    // this case alone.
    messages.asked.clear();
    // No lets loading begin without saving. Since the load then fails, the old project must still
    // be there with its unsaved change, which the checks at the end of the loop confirm.
    if (c.askSave) messages.Answer(MsgAnswer::No);
    if (std::string(c.how) == "Öffnen") {
      files.Answer(c.file);
      frame->Action(cmd::kOpen)->trigger();
    } else if (std::string(c.how) == "recent") {
      // The file is put at the head of the list first, because kRecentFirst opens the first entry.
      app->AddToRecentFileList(c.file);
      frame->Action(cmd::kRecentFirst)->trigger();
      EXPECT_NE(app->RecentFiles().front(), c.file);  // the entry that failed leaves the list
    } else {
      QMimeData mime;
      mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(c.file))});
      QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      // Straight to the window: without a drag in progress the application would not deliver it.
      static_cast<QObject*>(frame)->event(&drop);
    }
    const auto texts = messages.Texts();
    // A damaged project gives the save question and then the error, two messages; a file refused
    // beforehand gives the error alone.
    ASSERT_EQ(texts.size(), c.askSave ? 2u : 1u);
    if (c.askSave) EXPECT_EQ(texts[0], "Änderungen in Projekt lager.txp speichern?");
    // Only a fragment is searched for, because the message may hold more, such as the file's name.
    EXPECT_NE(texts.back().find(c.message), std::string::npos) << texts.back();
    EXPECT_EQ(Doc(), before);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(frame->windowTitle(), "Kavor - lager.txp");
    EXPECT_EQ(frame->GetWorkspaceBar()->ProjectItem()->text(0), "lager");
    EXPECT_NE(frame->FindChildFrame("Allgemeines OOA Klassendiagramm"), nullptr);
  }
}

TEST_F(AppWiring, CommandLineWithAForeignFileStartsWithoutProject) {
  const std::string partModel = Path("teil.txl");
  Start(partModel);
  EXPECT_EQ(app->GetCurrentProject(), nullptr);
  ASSERT_EQ(messages.asked.size(), 1u);
  // The refusal has to name the file, and the program goes on with an empty main window instead of
  // ending.
  EXPECT_NE(messages.asked[0].text.find("teil.txl"), std::string::npos);
  EXPECT_TRUE(frame->isVisible());
}

TEST_F(AppWiring, TreeFollowsTheDocument) {
  Start(WriteProject("lager.txp"));
  CAppProject* project = app->GetCurrentProject();
  CWorkspaceBar* bar = frame->GetWorkspaceBar();
  OpenFromTree("Allgemeines OOA Klassendiagramm");

  // A class diagram named like the group of class diagrams.
  ASSERT_TRUE(project->CreateDiagram(1, "Klassendiagramme", 0, nullptr));
  ASSERT_TRUE(project->CreateDiagram(1, "Bestand", 0, nullptr));
  ASSERT_TRUE(project->CreateDiagram(0, Doc()->MakeDiagramName(0, 0), 0, nullptr));
  auto* named = static_cast<CDiagramClasses*>(Doc()->FindDiagramByName("Klassendiagramme"));
  // The general diagram stands directly below its model, outside the group. "Bestand" comes before
  // "Klassendiagramme" although it was created later, so the order of creation does not decide.
  EXPECT_EQ(TreeLines(*bar), (std::vector<std::string>{"lager", "  OOA - Modell", "    Allgemeines OOA Klassendiagramm",
                                                       "    [Klassendiagramme]", "      Bestand",
                                                       "      Klassendiagramme", "  OOD - Modell",
                                                       "    Allgemeines OOD Klassendiagramm"}));
  QTreeWidgetItem* diagramItem = bar->ItemOf(named);
  ASSERT_NE(diagramItem, nullptr);
  EXPECT_EQ(CWorkspaceBar::RoleOf(diagramItem), CWorkspaceBar::kDiagramItem);
  EXPECT_EQ(CWorkspaceBar::RoleOf(diagramItem->parent()), CWorkspaceBar::kGroupItem);
  EXPECT_EQ(bar->Tree()->currentItem()->text(0), "Allgemeines OOD Klassendiagramm");  // the new one is selected

  // Renaming retitles the window and rebuilds the tree.
  CDiagramBase* bestand = Doc()->FindDiagramByName("Bestand");
  ASSERT_TRUE(project->RenameDiagram(bestand, "Lagerbestand"));
  EXPECT_EQ(frame->FindChildFrame("Bestand"), nullptr);
  EXPECT_NE(frame->FindChildFrame("Lagerbestand"), nullptr);
  EXPECT_EQ(TreeLines(*bar)[5], "      Lagerbestand");

  // The group's double click leaves the diagram alone; the diagram item opens it.
  frame->FindChildFrame("Klassendiagramme")->close();
  ProcessEvents();
  EXPECT_EQ(frame->FindChildFrame("Klassendiagramme"), nullptr);
  // The item is looked up again because renaming rebuilt the tree; the pointer in diagramItem
  // dates from before that and must not be used here.
  bar->ActivateItem(bar->ItemOf(named)->parent());
  EXPECT_EQ(frame->FindChildFrame("Klassendiagramme"), nullptr);
  bar->ActivateItem(bar->ItemOf(named));
  ASSERT_NE(frame->FindChildFrame("Klassendiagramme"), nullptr);
  EXPECT_EQ(frame->ActiveView()->GetBaseDiagram(), named);
  // Opening it again activates the one window.
  frame->ActivateChildFrame(frame->FindChildFrame("Lagerbestand"));
  bar->ActivateItem(bar->ItemOf(named));
  // Four windows: both general diagrams, "Klassendiagramme" and "Lagerbestand". A second window
  // for the same diagram would make it five.
  EXPECT_EQ(frame->ChildFrames().size(), 4u);
  EXPECT_EQ(frame->ActiveView()->GetBaseDiagram(), named);

  // Deleting takes the diagram's window; the views left show live diagrams.
  project->DeleteDiagram(named, false);
  EXPECT_EQ(frame->FindChildFrame("Klassendiagramme"), nullptr);
  EXPECT_EQ(TreeLines(*bar), (std::vector<std::string>{"lager", "  OOA - Modell", "    Allgemeines OOA Klassendiagramm",
                                                       "    [Klassendiagramme]", "      Lagerbestand", "  OOD - Modell",
                                                       "    Allgemeines OOD Klassendiagramm"}));
  EXPECT_EQ(frame->ChildFrames().size(), 3u);
  const auto diagrams = Doc()->GetDiagrams();
  for (CChildFrame* f : frame->ChildFrames()) {
    CViewBase* v = dynamic_cast<CProjectDocument*>(project)->Windows()->ViewOf(f);
    ASSERT_NE(v, nullptr);
    // The view's diagram pointer is only looked up in the document's list, never followed, so a
    // view left on a deleted diagram would show up as a failed check.
    EXPECT_NE(std::find(diagrams.begin(), diagrams.end(), v->GetBaseDiagram()), diagrams.end());
  }
}

TEST_F(AppWiring, BarsFollowTheActiveDiagramWindow) {
  Start(WriteProject("lager.txp"));
  CAppProject* project = app->GetCurrentProject();
  CViewBase* classes = OpenFromTree("Allgemeines OOA Klassendiagramm");
  ASSERT_NE(classes, nullptr);
  CZoomBox* zoom = frame->GetMainToolBar()->GetZoomBox();

  // Only the number in the typed text counts: "75x" gives a zoom of 75, and the next step up from
  // there is 100.
  zoom->Apply("75x");
  EXPECT_EQ(classes->GetZoom(), 75);
  frame->Action(viewcmd::ZoomIn)->trigger();
  EXPECT_EQ(classes->GetZoom(), 100);
  EXPECT_EQ(zoom->currentText(), "100%");

  // The new design diagram gets its window and becomes the active one, which alone switches the
  // palette and the mode.
  ASSERT_TRUE(project->CreateDiagram(0, Doc()->MakeDiagramName(0, 0), 0, nullptr));
  ProcessEvents();
  EXPECT_EQ(frame->GetPaletteKind(), 2);
  EXPECT_EQ(frame->GetMainToolBar()->GetMode(), CMainToolBar::kDesign);
  EXPECT_EQ(frame->GetMainToolBar()->ModeText(), "Entwurf");

  // Back to the analysis window: its own zoom comes back into the box.
  frame->ActivateChildFrame(frame->FindChildFrame("Allgemeines OOA Klassendiagramm"));
  ProcessEvents();
  EXPECT_EQ(frame->GetPaletteKind(), 1);
  EXPECT_EQ(zoom->Target(), classes);

  // Closing the windows resets the bars; the hidden frame keeps the project.
  for (CChildFrame* f : frame->ChildFrames()) f->close();
  ProcessEvents();
  EXPECT_TRUE(frame->ChildFrames().empty());
  EXPECT_EQ(frame->GetPaletteKind(), 0);
  EXPECT_EQ(frame->GetMainToolBar()->GetMode(), CMainToolBar::kNone);
  EXPECT_FALSE(zoom->isEnabled());
  EXPECT_EQ(zoom->Target(), nullptr);
  EXPECT_NE(app->GetCurrentProject(), nullptr);
  // Zooming needs an active diagram view, saving only a project, so the two commands part ways
  // once the last window is closed.
  EXPECT_FALSE(frame->Action(viewcmd::ZoomIn)->isEnabled());
  EXPECT_TRUE(frame->Action(cmd::kSave)->isEnabled());
}

TEST_F(AppWiring, MainWindowWithAProjectRendersIntoAPicture) {
  Start(WriteProject("Lagerverwaltung.txp"));
  CAppProject* project = app->GetCurrentProject();
  ASSERT_NE(project, nullptr);
  auto* general = static_cast<CDiagramClasses*>(Doc()->FindGeneralClassDiagram(1));
  OpenFromTree(general->GetName());
  AddClass(*general, "Kunde", 900, -900, {"name", "anschrift"}, {"bestellen"});
  AddClass(*general, "Bestellung", 5400, -900, {"datum", "nummer"}, {"ausliefern", "stornieren"});
  // Its top at -4800 lies below the bottom of "Bestellung" at -2700, so the boxes do not overlap.
  // The empty list also covers a class without operations.
  AddClass(*general, "Artikel", 5400, -4800, {"bezeichnung", "preis"}, {});
  project->UpdateAllViews();
  // Two more class diagrams and the design model.
  ASSERT_TRUE(project->CreateDiagram(1, "Bestand", 0, nullptr));
  ASSERT_TRUE(project->CreateDiagram(1, "Einkauf", 0, nullptr));
  ASSERT_TRUE(project->CreateDiagram(0, Doc()->MakeDiagramName(0, 0), 0, nullptr));
  // Closing a window keeps its diagram in the project, so the picture shows a full tree beside the
  // single class diagram.
  for (CChildFrame* f : frame->ChildFrames())
    if (f->windowTitle().toStdString() != general->GetName()) f->close();
  ProcessEvents();
  frame->showNormal();
  frame->resize(1100, 760);
  ProcessEvents();
  CChildFrame* window = frame->FindChildFrame(general->GetName());
  ASSERT_NE(window, nullptr);
  // Multiplying before dividing matters in whole numbers: a width of 800 gives 720, whereas 9 / 10
  // taken first would be 0.
  window->setGeometry(0, 0, frame->MdiArea()->viewport()->width() * 9 / 10,
                      frame->MdiArea()->viewport()->height() * 9 / 10);
  frame->ActivateChildFrame(window);
  ProcessEvents();
  EXPECT_EQ(frame->windowTitle(), "Kavor - Lagerverwaltung.txp");
  // grab() paints the window with its children into the pixmap, which draws the diagram as well;
  // the layout check at the end builds on that.
  const QPixmap shot = frame->grab();
  EXPECT_EQ(shot.size(), frame->size());
  const char* out = std::getenv("KAVOR_TEST_OUTPUT");
  // Without KAVOR_TEST_OUTPUT the picture goes to the system's temporary folder. The folder is
  // created if needed, since saving a pixmap does not create one.
  const QString dirName = out ? QString::fromLocal8Bit(out) : QDir::tempPath();
  QDir().mkpath(dirName);
  EXPECT_TRUE(shot.save(dirName + "/main-window.png"));
  // The classes were drawn: each was measured.
  ASSERT_EQ(general->GetClasses().size(), 3u);
  for (CClass* c : general->GetClasses()) EXPECT_FALSE(c->NeedsLayout()) << c->GetName();
}

}  // namespace
