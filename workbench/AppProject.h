#pragma once
// What the application object needs of the project document, and how it
// gets one.  The project document implements CAppProject; its factory
// opens a project file or creates an empty project (each with its hidden
// frame).  Destroying a CAppProject closes the project: its frames go and
// its contents are deleted.
#include <memory>
#include <optional>
#include <string>

#include "workbench/WorkspaceProject.h"

class CommandTarget;
class CProjectDiagrams;
class CProjectServices;

class CAppProject : public CWorkspaceProject {
 public:
  // The save question; false when the user cancels or the save fails.
  virtual bool SaveModified() = 0;
  // Saves under the project's path, asking for one when it has none.
  virtual bool DoFileSave() = 0;
  // Saves under a path the user chooses.
  virtual bool DoSaveAs() = 0;
  virtual std::string GetPathName() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string GetDescription() const = 0;
  virtual void SetDescription(const std::string& text) = 0;
  virtual std::string GetAuthors() const = 0;
  virtual void SetAuthors(const std::string& text) = 0;
  virtual std::string GetVersion() const = 0;
  virtual void SetVersion(const std::string& text) = 0;
  virtual void OnSettings() = 0;
  // False while the options sheet that OnSettings opens does not exist.
  virtual bool HasSettingsDialog() const { return false; }
  virtual void ImportPartModel() = 0;
  virtual void ExportPartModel() = 0;
  virtual void SaveVxm() = 0;
  virtual void RunModelCompiler(const std::string& directory) = 0;
  virtual bool IsPrintRunActive() const = 0;

  // Called once the project has become the open one: it takes over the
  // main window (its hidden frame, the bars, the tree and the caption).
  virtual void Activate() {}
  // The project's own commands, asked after the active view; may be null.
  virtual CommandTarget* GetCommandTarget() { return nullptr; }
  // What the model reaches of the project; null when it is none.
  virtual CProjectServices* GetProjectServices() { return nullptr; }
  // Its diagram list as the diagram and project dialogs see it; may be null.
  virtual CProjectDiagrams* GetProjectDiagrams() { return nullptr; }
};

class CProjectFactory {
 public:
  virtual ~CProjectFactory() = default;
  // Reads a project file; null after the failure has been reported.
  virtual std::unique_ptr<CAppProject> OpenProject(const std::string& path) = 0;
  // An empty project without a path; null on failure.
  virtual std::unique_ptr<CAppProject> NewProject() = 0;
};
