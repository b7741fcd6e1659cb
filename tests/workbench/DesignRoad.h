#pragma once
// What the roads of the generators through the real program share: the
// program started with its real project document, and a new project ("Neu"
// as proposed) with the design model's general class diagram open in its
// window.
#include "ProgramRoad.h"
#include "model/DiagramClasses.h"
#include "views/ViewClasses.h"

struct DesignRoad {
  DesignRoad() { started = StartProgram(app, factory) != nullptr; }
  CMainFrame* Frame() const { return app.MainFrame(); }
  CProjectDocument* Project() const { return dynamic_cast<CProjectDocument*>(app.GetCurrentProject()); }

  // The view of the new design diagram; null when it did not open.
  CViewClasses* NewDesignDiagram() {
    NewProjectAsProposed(*Frame());
    if (!Project() || !Project()->CreateDiagram(0, "Allgemeines OOD Klassendiagramm", 0, nullptr)) return nullptr;
    ProcessEvents();
    auto* view = dynamic_cast<CViewClasses*>(Frame()->ActiveView());
    if (!view || !view->GetClassDiagram() || view->GetClassDiagram()->IsAnalysis()) return nullptr;
    return view;
  }

  CDocProjectFactory factory;
  CKavorApp app;
  bool started = false;
};
