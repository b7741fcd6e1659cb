#pragma once
// What the workspace tree needs of the open project.  The project document
// implements it; the tree never owns anything it points at.
#include <string>
#include <vector>

class CDiagramBase;
class CDiagramClasses;

class CWorkspaceProject {
 public:
  virtual ~CWorkspaceProject() = default;
  // The document title (the tree shows it up to its first ".").
  virtual std::string GetTitle() const = 0;
  // The diagrams in list order: each top-level diagram before its children.
  virtual std::vector<CDiagramBase*> GetDiagramList() const = 0;
  virtual std::string MakeDiagramName(int kind, int analysis) = 0;
  virtual bool CreateDiagram(int analysis, const std::string& name, int kind, CDiagramClasses* parent) = 0;
  virtual bool OpenDiagramView(CDiagramBase* diagram) = 0;
  // With ask the user confirms first; the document rebuilds the tree afterwards.
  virtual void DeleteDiagram(CDiagramBase* diagram, bool ask) = 0;
  // False for an empty or taken name; the document rebuilds the tree on success.
  virtual bool RenameDiagram(CDiagramBase* diagram, const std::string& name) = 0;
  virtual void UpdateAllViews() = 0;
};
