#pragma once
// The first steps that the roads through the real program share: the
// program started as a user starts it (its splash screen gone), its main
// window given the focus, "Neu" with the proposed name, the project it
// holds, the commands of a context menu, and saving and opening again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/ModalScript.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"

inline void ProcessEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Starts the program with its real project document and the command line;
// null when it did not start.
inline CMainFrame* StartProgram(CKavorApp& app, CDocProjectFactory& factory, const QStringList& arguments = {}) {
  app.SetProjectFactory(&factory);
  if (!app.InitInstance(arguments)) return nullptr;
  CStartSplash::HideSplashScreen();
  ProcessEvents();
  return app.MainFrame();
}

// Gives the main window the focus, as a user's click on it does; false when
// it never became the active window.
inline bool ActivateMainWindow(CMainFrame& frame) {
  frame.activateWindow();
  return QTest::qWaitForWindowActive(&frame);
}

// "Neu", and "Neues Projekt" confirmed with the proposed name.
inline void NewProjectAsProposed(CMainFrame& frame) {
  ModalScript script;
  script.ThenOk();
  frame.Action(cmd::kNew)->trigger();
  ProcessEvents();
}

inline CProjectDocument* CurrentProject(CKavorApp& app) {
  return dynamic_cast<CProjectDocument*>(app.GetCurrentProject());
}

// The open project's document; null when no project is open.
inline CDocProject* CurrentDoc(CKavorApp& app) {
  CProjectDocument* project = CurrentProject(app);
  return project ? &project->Document() : nullptr;
}

// The entry of a menu, or of one of its submenus, that carries the command.
inline QAction* FindMenuCommand(QMenu& menu, int command) {
  for (QAction* a : menu.actions()) {
    if (a->menu()) {
      if (QAction* inner = FindMenuCommand(*a->menu(), command)) return inner;
    } else if (a->data().toInt() == command) {
      return a;
    }
  }
  return nullptr;
}

// "Speichern" and then "Öffnen", the file dialog answered with `path` both times.
inline void SaveAndOpenAgain(CMainFrame& frame, ScriptedFileDialogs& files, const std::string& path) {
  files.Answer(path);
  frame.Action(cmd::kSave)->trigger();
  ProcessEvents();
  files.Answer(path);
  frame.Action(cmd::kOpen)->trigger();
  ProcessEvents();
}

// The captions of the diagram windows, in the main window's order.
inline std::vector<std::string> WindowCaptions(CMainFrame& frame) {
  std::vector<std::string> captions;
  for (CChildFrame* f : frame.ChildFrames()) captions.push_back(f->windowTitle().toStdString());
  return captions;
}

// A road that starts the program itself, with the command line it needs,
// and keeps its files in a fresh folder; message boxes and file dialogs
// are scripted.
class ProgramRoadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  void Start(const QStringList& arguments = {}) {
    app = std::make_unique<CKavorApp>();
    frame = StartProgram(*app, factory, arguments);
    ASSERT_NE(frame, nullptr);
  }
  // Started with a file on the command line.
  void Start(const std::string& file) { Start(QStringList{QString::fromStdString(file)}); }
  CDocProject* Doc() const { return CurrentDoc(*app); }

  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  CDocProjectFactory factory;
  std::unique_ptr<CKavorApp> app;
  CMainFrame* frame = nullptr;
};
