#pragma once
// The open project as the workbench holds it: the project document
// (CDocProject) with the windows that show it.  CFrameWindows gives the
// document its diagram windows in the main frame: a child frame per
// diagram holding a CViewHost with the diagram's view, captioned with the
// diagram's name, and one hidden frame that keeps the project open while no
// diagram window is open.  CProjectDocument adapts the document to what the
// application object and the workspace tree ask of a project.
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Commands.h"
#include "workbench/AppProject.h"
#include "workbench/ChildFrame.h"
#include "workbench/ProjectWindows.h"

class CDocProject;
class CMainFrame;
class CViewBase;

class CFrameWindows : public CProjectWindows {
 public:
  // `tree` is what the workspace tree shows for the document.
  CFrameWindows(CMainFrame& frame, CDocProject& document, CWorkspaceProject& tree);
  // Destroys the project's frames without asking; the views' uncommitted
  // changes go with them.
  ~CFrameWindows() override;
  CFrameWindows(const CFrameWindows&) = delete;
  CFrameWindows& operator=(const CFrameWindows&) = delete;

  bool ActivateDiagramWindow(const std::string& caption) override;
  bool OpenDiagramWindow(CDiagramBase& diagram) override;
  void CloseDiagramWindow(const std::string& caption) override;
  void RetitleDiagramWindow(const std::string& oldCaption, const std::string& newCaption) override;
  std::vector<CProjectView*> GetDiagramViews() override;
  CProjectView* GetActiveDiagramView() override;
  void UpdateAllViews() override;
  void AddDiagramToWorkspace(CDiagramBase& diagram) override;
  void RebuildWorkspace() override;
  // Always "Kavor - <title>", or "Kavor" without a title.
  void SetMainCaption(const std::string& caption) override;

  // The project's diagram windows in the order they were opened.
  std::vector<CChildFrame*> DiagramFrames() const;
  CChildFrame* HiddenFrame() const { return m_hidden; }
  CViewBase* ViewOf(const CChildFrame* frame) const;

 private:
  struct Window;
  Window* Find(const std::string& caption) const;
  Window* FindFrame(const CChildFrame* frame) const;
  void Destroy(Window* window);

  CMainFrame& m_frame;
  CDocProject& m_document;
  CWorkspaceProject& m_tree;
  QPointer<CChildFrame> m_hidden;
  std::vector<std::unique_ptr<Window>> m_windows;
};

class CProjectDocument : public CAppProject, public CommandTarget {
 public:
  explicit CProjectDocument(std::unique_ptr<CDocProject> document);
  // Closes the windows, then deletes the contents.
  ~CProjectDocument() override;

  CDocProject& Document() const { return *m_document; }
  CFrameWindows* Windows() const { return m_windows.get(); }

  // CWorkspaceProject
  std::string GetTitle() const override;
  std::vector<CDiagramBase*> GetDiagramList() const override;
  std::string MakeDiagramName(int kind, int analysis) override;
  bool CreateDiagram(int analysis, const std::string& name, int kind, CDiagramClasses* parent) override;
  bool OpenDiagramView(CDiagramBase* diagram) override;
  void DeleteDiagram(CDiagramBase* diagram, bool ask) override;
  bool RenameDiagram(CDiagramBase* diagram, const std::string& name) override;
  void UpdateAllViews() override;

  // CAppProject
  bool SaveModified() override;
  bool DoFileSave() override;
  bool DoSaveAs() override;
  std::string GetPathName() const override;
  void SetTitle(const std::string& title) override;
  std::string GetDescription() const override;
  void SetDescription(const std::string& text) override;
  std::string GetAuthors() const override;
  void SetAuthors(const std::string& text) override;
  std::string GetVersion() const override;
  void SetVersion(const std::string& text) override;
  void OnSettings() override;
  bool HasSettingsDialog() const override;
  void ImportPartModel() override;
  void ExportPartModel() override;
  void SaveVxm() override;
  void RunModelCompiler(const std::string& directory) override;
  bool IsPrintRunActive() const override;
  void Activate() override;
  CommandTarget* GetCommandTarget() override { return this; }
  CProjectServices* GetProjectServices() override;
  CProjectDiagrams* GetProjectDiagrams() override;

 private:
  std::unique_ptr<CDocProject> m_document;
  std::unique_ptr<CFrameWindows> m_windows;
};

// Opens project files into new documents and makes empty projects.
class CDocProjectFactory : public CProjectFactory {
 public:
  std::unique_ptr<CAppProject> OpenProject(const std::string& path) override;
  std::unique_ptr<CAppProject> NewProject() override;
};
