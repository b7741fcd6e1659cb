#pragma once
// What the project document needs of the windowing side: diagram windows
// (found by their caption, which is always the diagram's name), the views
// open on the project, the workspace tree and the main window caption.  The
// main frame implements it; tests use a fake.  No Qt here, so the document
// stays plain C++.
#include <string>
#include <vector>

class CDiagramBase;

// An open diagram view as the document sees it.  The editing views work on
// a private copy of their diagram; the class-diagram view edits the
// document's diagram directly and is never modified in this sense.
class CProjectView {
 public:
  virtual ~CProjectView() = default;
  // The document's diagram that the view shows.
  virtual CDiagramBase* GetDiagram() const = 0;
  // True while the view holds changes not yet handed back to the document.
  virtual bool IsDiagramModified() const = 0;
  // Hands the working copy back (marking the project modified when it
  // changed anything) and returns the document's diagram.
  virtual CDiagramBase* CommitDiagram() = 0;
  // Before the view's window closes: when modified, asks
  // "Änderungen an %1 übernehmen?" and commits on Yes; false on Cancel.
  virtual bool QueryCommitDiagram() = 0;
};

class CProjectWindows {
 public:
  virtual ~CProjectWindows() = default;
  // Activates (restoring it when minimised) the diagram window captioned
  // `caption`; false when there is none.
  virtual bool ActivateDiagramWindow(const std::string& caption) = 0;
  // Opens a new window for the diagram with the view of its kind, captioned
  // with its name; false when the window could not be made.
  virtual bool OpenDiagramWindow(CDiagramBase& diagram) = 0;
  virtual void CloseDiagramWindow(const std::string& caption) = 0;
  virtual void RetitleDiagramWindow(const std::string& oldCaption, const std::string& newCaption) = 0;
  // The views of the project's diagram windows, and the active one (null
  // when no diagram window is active).
  virtual std::vector<CProjectView*> GetDiagramViews() = 0;
  virtual CProjectView* GetActiveDiagramView() = 0;
  virtual void UpdateAllViews() = 0;
  // Workspace tree: add one diagram (and select it), or rebuild it all.
  virtual void AddDiagramToWorkspace(CDiagramBase& diagram) = 0;
  virtual void RebuildWorkspace() = 0;
  virtual void SetMainCaption(const std::string& caption) = 0;
};
