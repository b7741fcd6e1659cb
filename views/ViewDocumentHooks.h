#pragma once
// What a diagram view asks of the project document beyond the model's
// services: creating a model's general class diagram (and opening its
// window), and the project file that the generators need.  The document implements it; a view reaches it through its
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
};
