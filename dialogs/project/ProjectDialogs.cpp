// The runners of the project and diagram dialogs.
#include "dialogs/DialogKit.h"
#include "dialogs/project/DlgDiagramProperties.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "dialogs/project/DlgNewProject.h"
#include "dialogs/project/DlgProjectProperties.h"
#include "dialogs/project/DlgRename.h"
#include "dialogs/project/ProjectDialogRequests.h"

// Puts one runner per request type into the global registry, under the request's template id. A
// runner casts the general request to its own type, shows the dialog modally and returns the
// closing code. A request of another type ends as Cancel with no dialog shown.
void RegisterProjectDialogs() {
  DialogRegistry& registry = DialogRegistry::Global();
  registry.Register(NewProjectRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<NewProjectRequest*>(&r);
    if (!request) return kIdCancel;
    CDlgNewProject dialog;
    const int code = dialog.DoModal();
    // The request is written only after OK, so after Cancel the caller still finds its former
    // texts.
    if (code == kIdOk)
      request->texts = {dialog.GetName(), dialog.GetDescription(), dialog.GetAuthors(), dialog.GetVersion()};
    return code;
  });
  registry.Register(ProjectPropertiesRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<ProjectPropertiesRequest*>(&r);
    if (!request) return kIdCancel;
    CDlgProjectProperties dialog(request->project, request->texts);
    const int code = dialog.DoModal();
    if (code == kIdOk)
      request->texts = {dialog.GetName(), dialog.GetDescription(), dialog.GetAuthors(), dialog.GetVersion()};
    return code;
  });
  registry.Register(NewDiagramRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<NewDiagramRequest*>(&r);
    if (!request) return kIdCancel;
    CDlgNewDiagram dialog(request->project);
    const int code = dialog.DoModal();
    // The answers are read while the dialog object still exists; it is gone once the runner
    // returns.
    if (code == kIdOk) {
      request->analysis = dialog.IsAnalysis();
      request->name = dialog.GetName();
      request->kind = dialog.GetDiagramKind();
      request->parent = dialog.GetParentDiagram();
    }
    return code;
  });
  registry.Register(DiagramPropertiesRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<DiagramPropertiesRequest*>(&r);
    // The dialog takes a reference, so a null diagram has to be turned away before the
    // dereference.
    if (!request || !request->diagram) return kIdCancel;
    CDlgDiagramProperties dialog(*request->diagram);
    return dialog.DoModal();
  });
  registry.Register(RenameRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<RenameRequest*>(&r);
    if (!request) return kIdCancel;
    // The request's name is both the starting value and, after OK, the result.
    CDlgRename dialog(request->name);
    const int code = dialog.DoModal();
    if (code == kIdOk) request->name = dialog.GetName();
    return code;
  });
}
