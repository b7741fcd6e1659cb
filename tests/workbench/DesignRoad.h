#pragma once
// What the roads of the generators through the real program share: the
// program started with its real project document, and a new project ("Neu"
// as proposed) with the design model's general class diagram open in its
// window.
#include <QApplication>

#include "dialogs/ModalScript.h"
#include "model/DiagramClasses.h"
#include "res/CommandTable.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"

inline void ProcessRoadEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

struct DesignRoad {
  DesignRoad() {
    app.SetProjectFactory(&factory);
    started = app.InitInstance({});
    CStartSplash::HideSplashScreen();
    ProcessRoadEvents();
  }
  CMainFrame* Frame() const { return app.MainFrame(); }
  CProjectDocument* Project() const { return dynamic_cast<CProjectDocument*>(app.GetCurrentProject()); }

  // The view of the new design diagram; null when it did not open.
  CViewClasses* NewDesignDiagram() {
    {
      ModalScript script;
      script.ThenOk();  // "Neues Projekt" as proposed
      Frame()->Action(cmd::kNew)->trigger();
      ProcessRoadEvents();
    }
    if (!Project() || !Project()->CreateDiagram(0, "Allgemeines OOD Klassendiagramm", 0, nullptr)) return nullptr;
    ProcessRoadEvents();
    auto* view = dynamic_cast<CViewClasses*>(Frame()->ActiveView());
    if (!view || !view->GetClassDiagram() || view->GetClassDiagram()->IsAnalysis()) return nullptr;
    return view;
  }

  CDocProjectFactory factory;
  CKavorApp app;
  bool started = false;
};
