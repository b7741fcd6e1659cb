// The runners of the small dialogs that plain-C++ callers open through
// RunModalDialog.
#include "dialogs/DialogKit.h"
#include "dialogs/class/DlgChooseClass.h"
#include "dialogs/DlgPageSetup.h"
#include "dialogs/DlgSelectWindow.h"
#include "dialogs/SmallDialogRequests.h"

void RegisterSmallDialogs() {
  DialogRegistry& registry = DialogRegistry::Global();
  registry.Register(PageSetupRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<PageSetupRequest*>(&r);
    // The dialog takes the diagram by reference, so a request of another type or without a diagram
    // ends as Cancel before anything opens.
    if (!request || !request->diagram) return kIdCancel;
    CDlgPageSetup dialog(*request->diagram);
    const int code = dialog.DoModal();
    // Assigned after each run, so a Cancel also clears a true left from an earlier run of the same
    // request.
    request->diagramChanged = code == kIdOk && dialog.ChangedStoredData();
    return code;
  });
  registry.Register(ChooseClassRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<ChooseClassRequest*>(&r);
    if (!request) return kIdCancel;
    // A null diagram is let through here; the dialog receives the pointer as it is.
    CDlgChooseClass dialog(request->diagram);
    const int code = dialog.DoModal();
    if (code == kIdOk) request->className = dialog.GetClassName();
    return code;
  });
  RegisterDialogClass<CDlgSelectWindow, SelectWindowRequest>(SelectWindowRequest::kTemplateId, registry);
}
