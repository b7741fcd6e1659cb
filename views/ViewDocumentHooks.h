#pragma once
// What a diagram view asks of the project document beyond the model's
// services: creating a model's general class diagram (and opening its
// window), the project file that the generators need, the count of running
// print jobs and the project's title for printed pages.  The document
// implements it; a view reaches it through its
// project, or through hooks given to it (tests).
#include <string>

class CDiagramClasses;

class CViewDocumentHooks {
 public:
  virtual ~CViewDocumentHooks() = default;
  // Creates the general class diagram of the model `analysis` (1 analysis,
  // 0 design) under its default name, opens its window and adds it to the
  // workspace tree.  The existing one when the model has one already; null
  // when it could not be created.
  virtual CDiagramClasses* CreateGeneralClassDiagram(int analysis) = 0;
  // The project file's path; empty while the project was never saved.
  virtual std::string GetProjectPath() const { return {}; }
  // "Speichern" (asking for a path when there is none); false when the
  // project was not saved.
  virtual bool SaveProject() { return false; }
  // A print job or print preview starts or ends.
  virtual void BeginPrintRun() {}
  virtual void EndPrintRun() {}
  // The title that printed pages name the project by.
  virtual std::string GetProjectTitle() const { return {}; }
};
