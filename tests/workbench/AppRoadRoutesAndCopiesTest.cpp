// A road through the real program, its windows and its context menus: a
// project whose link-class connection has a route of its own is opened,
// shown and saved again unchanged; "Diagramminfo" is switched off and on; a
// class is copied, the original, its copy and a neighbour are marked by
// clicks and exported from the copy's context menu, and the part model is
// imported into a new project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/ModalScript.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "platform/core/FileIo.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"
#include "workbench/ClassDiagramFixtures.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/ViewInput.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"

namespace {

// The active class view and the widget that shows it.
using ShownView = ShownWindow<CViewClasses>;
ShownView Active(CMainFrame& frame) { return ActiveWindow<CViewClasses>(frame); }

void ClickAt(const ShownView& shown, Point diagram, Qt::MouseButton button, Qt::KeyboardModifiers mods = {}) {
  ClickInWindow(*shown.view, *shown.host, diagram, button, mods);
}

Point CentreOf(const CElementBase& e) {
  const Rect r = e.GetRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ChooseFromContextMenu(const ShownView& shown, Point diagram, int command) {
  EXPECT_TRUE(ChooseFromWindowMenu(*shown.view, *shown.host, diagram, command)) << "command " << command
                                                                                 << " in the context menu";
}

TEST(AppRoadOfRoutesAndCopies, PlacedRoutesAndACopiedClassThroughTheRealProgram) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };

  // A project whose link class on "hat" has a route of its own.
  const std::string first = path("Bank.txp");
  {
    CDocProject doc;
    auto* d = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
    CClass* kunde = fixtures::AddClassAt(*d, "Kunde", 1500, -3000);
    CClass* konto = fixtures::AddClassAt(*d, "Konto", 9000, -3000);
    CClass* vertrag = fixtures::AddClassAt(*d, "Vertrag", 5000, -9000);
    CConnection* hat = fixtures::Connect(*d, kConnectionAssociation, kunde, konto);
    CConnection* link = fixtures::Connect(*d, kConnectionLinkClass, vertrag, hat);
    link->GetBendPoints() = {{5750, -9000}, {5750, -6000}, {6500, -6000}, {6500, -3500}};
    link->SetCustomRoute(1);
    ASSERT_TRUE(doc.OnSaveDocument(first));
  }

  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = StartProgram(app, factory);
  ASSERT_NE(frame, nullptr);
  auto document = [&]() -> CDocProject& { return CurrentProject(app)->Document(); };
  auto openInWindow = [&](const std::string& file) {
    files.Answer(file);
    frame->Action(cmd::kOpen)->trigger();
    ProcessEvents();
    ASSERT_NE(app.GetCurrentProject(), nullptr);
    document().OpenDiagramView(document().FindGeneralClassDiagram(1));
    ProcessEvents();
    ASSERT_NE(Active(*frame).host, nullptr);
    Active(*frame).host->viewport()->repaint();
  };

  // Opened, shown and saved under a new name, then opened, shown and saved
  // again: the route is the user's and the file does not change.
  openInWindow(first);
  const std::string second = path("Bank2.txp");
  files.Answer(second);
  frame->Action(cmd::kSaveAs)->trigger();
  ProcessEvents();
  const std::vector<std::uint8_t> saved = *ReadWholeFile(second);
  openInWindow(second);
  CDiagramClasses* general = document().FindGeneralClassDiagram(1);
  ASSERT_EQ(general->GetConnectionCount(), 2);
  EXPECT_EQ(general->GetConnection(1)->HasCustomRoute(), 1);
  EXPECT_GE(general->GetConnection(1)->GetBendPoints().size(), 2u);
  ASSERT_FALSE(document().IsModified());
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  EXPECT_EQ(*ReadWholeFile(second), saved);

  // "Diagramminfo" off and on again from the context menu is a change.
  ShownView shown = Active(*frame);
  const Point empty{20000, -20000};
  ChooseFromContextMenu(shown, empty, classcmd::DiagramInfo);
  EXPECT_EQ(general->GetShowInfo(), 0);
  ChooseFromContextMenu(shown, empty, classcmd::DiagramInfo);
  EXPECT_EQ(general->GetShowInfo(), 1);
  EXPECT_TRUE(document().IsModified());

  // "Klasse kopieren" on Konto gives "Konto1".
  CClass* konto = general->FindClass("Konto");
  messages.Answer(MsgAnswer::Yes);
  ChooseFromContextMenu(shown, CentreOf(*konto), classcmd::CopyClass);
  ASSERT_EQ(general->GetClassCount(), 4);
  CClass* copy = general->GetClass(3);
  EXPECT_EQ(copy->GetName(), "Konto1");
  shown.host->viewport()->repaint();

  // Kunde, Konto and the copy marked by clicks; the export from the copy's
  // context menu writes the three and the association between the first two.
  ClickAt(shown, CentreOf(*general->FindClass("Kunde")), Qt::LeftButton);
  ClickAt(shown, CentreOf(*konto), Qt::LeftButton, Qt::ShiftModifier);
  ClickAt(shown, CentreOf(*copy), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(general->CountSelectedClasses(), 3);
  const std::string part = path("Konten.txl");
  files.Answer(part);
  ChooseFromContextMenu(shown, CentreOf(*copy), classcmd::ExportPartModel);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(part)));

  // Imported into a new project, the association joins Kunde and the
  // original Konto, not its copy.
  messages.Answer(MsgAnswer::No);  // the changes of Bank2 are not saved
  NewProjectAsProposed(*frame);
  CDiagramClasses* fresh = document().FindGeneralClassDiagram(1);
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->GetClassCount(), 0);  // the new project's own diagram
  files.Answer(part);
  frame->Action(cmd::kImportPartModel)->trigger();
  ProcessEvents();
  ASSERT_EQ(fresh->GetClassCount(), 3);
  EXPECT_EQ(fresh->GetClass(0)->GetName(), "Kunde");
  EXPECT_EQ(fresh->GetClass(1)->GetName(), "Konto");
  EXPECT_EQ(fresh->GetClass(2)->GetName(), "Konto1");
  ASSERT_EQ(fresh->GetConnectionCount(), 1);
  EXPECT_EQ(fresh->GetConnection(0)->GetEnd1(), fresh->GetClass(0));
  EXPECT_EQ(fresh->GetConnection(0)->GetEnd2(), fresh->GetClass(1));
  // Asked were the copy and the save question, nothing else (no renaming).
  ASSERT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(messages.asked[0].text, "Wollen Sie wirklich eine Kopie\nder Klasse 'Konto' erstellen ?");
}

}  // namespace
