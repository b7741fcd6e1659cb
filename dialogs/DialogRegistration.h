#pragma once
// Ties a dialog class to its template number in the dialog registry, so that
// model and view code that calls RunModalDialog(request) opens it.
//
//   RegisterDialogClass<CDlgNewClass, NewClassRequest>(154);
//
// The dialog class is constructed from the request (`Dialog(Request&)`),
// runs modally and returns its end code; it writes its results into the
// request.  A request of another type is refused with kIdCancel.
#include "platform/core/Ui.h"

template <class Dialog, class Request = DialogRequest>
void RegisterDialogClass(int templateId, DialogRegistry& registry = DialogRegistry::Global()) {
  registry.Register(templateId, [](DialogRequest& request) -> int {
    auto* typed = dynamic_cast<Request*>(&request);
    if (!typed) return kIdCancel;
    Dialog dialog(*typed);
    return dialog.DoModal();
  });
}
