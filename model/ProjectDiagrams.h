#pragma once
// What the diagram and project dialogs ask of the open project's diagram
// list beyond the model's services.  The project document implements it
// beside CProjectServices.
#include <string>
#include <vector>

#include "model/ProjectServices.h"

class CDiagramBase;

class CProjectDiagrams {
 public:
  virtual ~CProjectDiagrams() = default;
  // In list order: the analysis model first, each top-level diagram
  // followed by its children.
  virtual const std::vector<CDiagramBase*>& GetDiagrams() const = 0;
  virtual CDiagramBase* FindDiagramByName(const std::string& name) const = 0;
  // The proposed name of a new diagram of the kind in the model (1
  // analysis, 0 design).
  virtual std::string MakeDiagramName(int kind, int analysis) const = 0;
  // False for an empty name or one that another diagram has.  On success
  // the project is marked modified and its windows and tree follow.
  virtual bool RenameDiagram(CDiagramBase* diagram, const std::string& name) = 0;
};

// The diagram list of the open project, or null when none is open.
inline CProjectDiagrams* GetCurrentProjectDiagrams() { return dynamic_cast<CProjectDiagrams*>(GetCurrentProject()); }
