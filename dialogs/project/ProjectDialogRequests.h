#pragma once
// Requests for the dialogs about the project and its diagrams that the
// application object and the workspace tree open through RunModalDialog:
// new project, project properties, new diagram (and, in the model's own
// header, diagram properties and rename).  RegisterProjectDialogs() ties
// them to their dialogs; the header needs no Qt.
#include <string>
#include <utility>

#include "model/DiagramDialogRequests.h"
#include "platform/core/Ui.h"

class CDiagramClasses;
class CProjectDiagrams;

// The four texts of a project; the name is the document's title.
struct ProjectTexts {
  std::string name, description, authors, version;
  bool operator==(const ProjectTexts&) const = default;
};

// Dialog 200 "Neues Projekt": after OK the texts of the new project.
struct NewProjectRequest : DialogRequest {
  static constexpr int kTemplateId = 200;
  NewProjectRequest() : DialogRequest(kTemplateId) {}
  ProjectTexts texts;
};

// Dialog 135 "Projekteigenschaften": the project's texts in, the edited
// ones out after OK (the caller writes them).  The properties of the
// project's diagrams, which it also edits, are written at once.
struct ProjectPropertiesRequest : DialogRequest {
  static constexpr int kTemplateId = 135;
  ProjectPropertiesRequest(CProjectDiagrams* project, ProjectTexts texts)
      : DialogRequest(kTemplateId), project(project), texts(std::move(texts)) {}
  CProjectDiagrams* project;
  ProjectTexts texts;
};

// Dialog 196 "Neues Diagramm": after OK the model, kind, name and parent
// (null: standalone) of the diagram to create in the project.
struct NewDiagramRequest : DialogRequest {
  static constexpr int kTemplateId = 196;
  explicit NewDiagramRequest(const CProjectDiagrams* project) : DialogRequest(kTemplateId), project(project) {}
  const CProjectDiagrams* project;
  int analysis = 1;
  std::string name;
  int kind = -1;
  CDiagramClasses* parent = nullptr;
};

// Registers the runners of these requests (and of the diagram-properties
// and rename requests) in the global registry.
void RegisterProjectDialogs();
