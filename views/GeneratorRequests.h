#pragma once
// The requests with which the class view opens the generators' dialogs.
// Plain C++: the view fills them in, the dialog side
// (RegisterGeneratorDialogs) runs the dialog on them.
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Ui.h"

class CClass;
class CDiagramClasses;
class CTypeList;

// "Codegeneration": writes the sources of the class, or of every class of
// the diagram, into a folder the user chooses.
struct CodeGenerationRequest : DialogRequest {
  static constexpr int kTemplateId = 140;
  CodeGenerationRequest(const CDiagramClasses* diagram, const CClass* klass, const CTypeList* types,
                        std::string projectPath)
      : DialogRequest(kTemplateId), diagram(diagram), klass(klass), types(types), projectPath(std::move(projectPath)) {}
  const CDiagramClasses* diagram;  // not owned
  const CClass* klass;             // null: the whole diagram
  const CTypeList* types;          // the program's type list, may be null
  std::string projectPath;         // the project file; empty when it was never saved
};

// "Anwendungsgeneration": writes the Java application of the diagram into a
// folder, compiles it on request and, when it was compiled and the user
// asked for it, leaves the start of the application to the view.
struct ApplicationGenerationRequest : DialogRequest {
  static constexpr int kTemplateId = 212;
  ApplicationGenerationRequest(const CDiagramClasses* diagram, std::string projectPath)
      : DialogRequest(kTemplateId), diagram(diagram), projectPath(std::move(projectPath)) {}
  const CDiagramClasses* diagram;  // not owned
  std::string projectPath;         // the project file; empty when it was never saved
  // Set after OK when the compiled application is to be started.
  std::function<void()> runApplication;
};
