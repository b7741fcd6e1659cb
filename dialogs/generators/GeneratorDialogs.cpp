/*
 * Connects request objects to the dialogs that answer them. Each runner casts the request to its
 * own type, builds the dialog on the stack from the request's data and returns the code of the
 * modal run. Results are written back into the request before the dialog is destroyed. A request
 * of another type opens nothing and yields kIdCancel.
 */
#include "dialogs/generators/GeneratorDialogs.h"

#include "dialogs/DialogRegistration.h"
#include "dialogs/generators/DlgApplicationGeneration.h"
#include "dialogs/generators/DlgCodeGeneration.h"
#include "dialogs/generators/DlgGeneratedProjectInfo.h"
#include "dialogs/generators/DlgImportHeaders.h"
#include "dialogs/generators/GeneratedProjectInfoRequest.h"
#include "views/GeneratorRequests.h"
#include "views/ImportHeadersRequest.h"

void RegisterGeneratorDialogs(DialogRegistry& registry) {
  registry.Register(CodeGenerationRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<CodeGenerationRequest*>(&r);
    if (!q) return kIdCancel;
    CDlgCodeGeneration dialog(q->diagram, q->klass, q->types, q->projectPath);
    return dialog.DoModal();
  });
  registry.Register(ApplicationGenerationRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<ApplicationGenerationRequest*>(&r);
    if (!q) return kIdCancel;
    CDlgApplicationGeneration dialog(q->diagram, q->projectPath);
    const int result = dialog.DoModal();
    // The start choice is taken over only on OK; after any other result the request keeps the
    // value it came with.
    if (result == kIdOk) q->runApplication = dialog.GetApplicationStart();
    return result;
  });
  registry.Register(ImportHeadersRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<ImportHeadersRequest*>(&r);
    if (!q) return kIdCancel;
    CDlgImportHeaders dialog(q->diagram);
    const int result = dialog.DoModal();
    // The count is copied whatever the result, and it is 0 after a cancel because only the
    // dialog's OnOK adds to it.
    q->imported = dialog.ImportedCount();
    return result;
  });
  registry.Register(GeneratedProjectInfoRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<GeneratedProjectInfoRequest*>(&r);
    if (!q) return kIdCancel;
    CDlgGeneratedProjectInfo dialog;
    dialog.SetDirectory(q->directory);
    dialog.SetLogText(q->logText);
    return dialog.DoModal();
  });
}
