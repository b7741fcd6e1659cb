#include "dialogs/generators/GeneratorDialogs.h"

#include "dialogs/DialogRegistration.h"
#include "dialogs/generators/DlgApplicationGeneration.h"
#include "dialogs/generators/DlgCodeGeneration.h"
#include "views/GeneratorRequests.h"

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
    if (result == kIdOk) q->runApplication = dialog.GetApplicationStart();
    return result;
  });
}
