// The road of one request through the real program: a new project, "Neue
// Klasse" from the class view, the proposed name, OK, "Speichern", and
// opening the saved file again — with the real frames, views and dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/ModalScript.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"

namespace {

void ProcessEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(AppRoad, NewClassSaveAndReopenThroughTheRealProgram) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  CDocProjectFactory factory;
  CKavorApp app;
  app.SetProjectFactory(&factory);
  ASSERT_TRUE(app.InitInstance({}));
  CMainFrame* frame = app.MainFrame();
  CStartSplash::HideSplashScreen();
  ProcessEvents();

  {
    ModalScript script;
    script.ThenOk();  // "Neues Projekt" as proposed
    frame->Action(cmd::kNew)->trigger();
    ProcessEvents();
  }
  auto* project = dynamic_cast<CProjectDocument*>(app.GetCurrentProject());
  ASSERT_NE(project, nullptr);
  CDiagramClasses* general = project->Document().FindGeneralClassDiagram(1);
  ASSERT_NE(general, nullptr);
  ASSERT_NE(dynamic_cast<CViewClasses*>(frame->ActiveView()), nullptr);

  // "Neue Klasse" from the palette proposes "Klasse1"; OK creates it.
  std::string proposed;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      proposed = ControlText(m, 1148);
      m.OnOK();
    });
    ASSERT_TRUE(frame->Action(classcmd::NewClass)->isEnabled());
    frame->Action(classcmd::NewClass)->trigger();
    ProcessEvents();
  }
  EXPECT_EQ(proposed, "Klasse1");
  ASSERT_EQ(general->GetClassCount(), 1);
  EXPECT_EQ(general->GetClass(0)->GetName(), "Klasse1");
  EXPECT_TRUE(project->Document().IsModified());

  // "Speichern" asks for a path and writes the file.
  const std::string path = dir.filePath("Bank.txp").toStdString();
  files.Answer(path);
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_FALSE(project->Document().IsModified());
  EXPECT_TRUE(messages.asked.empty());

  // "Öffnen" of the saved file: the class is back.
  files.Answer(path);
  frame->Action(cmd::kOpen)->trigger();
  ProcessEvents();
  auto* reopened = dynamic_cast<CProjectDocument*>(app.GetCurrentProject());
  ASSERT_NE(reopened, nullptr);
  CDiagramClasses* again = reopened->Document().FindGeneralClassDiagram(1);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->GetClassCount(), 1);
  EXPECT_EQ(again->GetClass(0)->GetName(), "Klasse1");
  EXPECT_EQ(frame->windowTitle().left(8), QString("Kavor - "));
}

}  // namespace
