/*
 * Runs the class view's dialogs for requests, so the view itself need not know the dialog classes.
 * Each runner checks the request's type, builds the dialog from its fields and returns the
 * dialog's closing code. Where a dialog expects an interface instead of plain values, a small
 * adapter, RequestModes or RequestTransfer, forwards its calls to the request. The adapters keep
 * only a reference, so the request they wrap has to outlive them.
 */
#include "dialogs/class/ClassViewDialogs.h"

#include "dialogs/class/DlgDesignTransfer.h"
#include "dialogs/class/DlgDisplayOptions.h"
#include "dialogs/class/DlgPrintClassInfo.h"
#include "dialogs/class/DlgSearch.h"
#include "views/ClassViewRequests.h"

namespace {

// The view's modes as the display-options request carries them.
class RequestModes : public CClassViewModes {
 public:
  explicit RequestModes(DisplayOptionsRequest& r) : m_r(r) {}
  int GetClassCompartmentMode() const override { return m_r.compartmentMode; }
  void SetClassCompartmentMode(int mode) override { m_r.compartmentMode = mode; }
  bool GetShowStereotypes() const override { return m_r.showStereotypes; }
  void SetShowStereotypes(bool show) override { m_r.showStereotypes = show; }
  int GetAttributeDisplayMode() const override { return m_r.attributeMode; }
  void SetAttributeDisplayMode(int mode) override { m_r.attributeMode = mode; }
  int GetOperationDisplayMode() const override { return m_r.operationMode; }
  void SetOperationDisplayMode(int mode) override { m_r.operationMode = mode; }

 private:
  DisplayOptionsRequest& m_r;
};

// The view's transfer as the design-transfer request carries it.
class RequestTransfer : public CClassTransferHost {
 public:
  explicit RequestTransfer(DesignTransferRequest& r) : m_r(r) {}
  void TransferClasses(const Progress& beforeEachClass) override {
    // A request without a transfer function makes this a call without effect instead of calling an
    // empty target.
    if (m_r.transfer) m_r.transfer(beforeEachClass);
  }

 private:
  DesignTransferRequest& m_r;
};

}  // namespace

void RegisterClassViewDialogs(DialogRegistry& registry) {
  registry.Register(SearchClassRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<SearchClassRequest*>(&r);
    if (!q) return kIdCancel;
    CDlgSearch dialog;
    dialog.SetElementList(q->classes);
    const int code = dialog.DoModal();
    // Any result but OK resets the choice to null, so a value from an earlier run does not
    // survive.
    q->chosen = code == kIdOk ? dialog.GetSelectedElement() : nullptr;
    return code;
  });
  registry.Register(DisplayOptionsRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<DisplayOptionsRequest*>(&r);
    if (!q) return kIdCancel;
    // The dialog writes into a copy of the modes; Cancel leaves the request as it came.
    DisplayOptionsRequest working = *q;
    // Setters called by the dialog change the working copy at once, through the adapter; the
    // request sees them only after OK.
    RequestModes modes(working);
    CDlgDisplayOptions dialog(q->analysis, q->klass, modes);
    const int code = dialog.DoModal();
    if (code == kIdOk) {
      // Only the four modes are taken over, one by one. A mode added to RequestModes must be
      // copied here as well, or OK would lose it.
      q->compartmentMode = working.compartmentMode;
      q->showStereotypes = working.showStereotypes;
      q->attributeMode = working.attributeMode;
      q->operationMode = working.operationMode;
      q->storedDataChanged = dialog.ChangedStoredData();
    }
    return code;
  });
  registry.Register(PrintClassInfoRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<PrintClassInfoRequest*>(&r);
    if (!q || !q->diagram) return kIdCancel;
    CDlgPrintClassInfo dialog(q->diagram, q->selection);
    const int code = dialog.DoModal();
    // After Cancel, selection and count keep the values the request came with.
    if (code == kIdOk) {
      q->selection = dialog.GetSelectedIndices();
      q->count = dialog.GetSelectionCount();
    }
    return code;
  });
  registry.Register(DesignTransferRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<DesignTransferRequest*>(&r);
    if (!q) return kIdCancel;
    // Wraps the request itself, not a copy, since the transfer is an action to run and not a value
    // to take back. Declared before the dialog, it is destroyed after it, so the pointer given to
    // the dialog stays valid.
    RequestTransfer host(*q);
    CDlgDesignTransfer dialog(q->klass, &host);
    return dialog.DoModal();
  });
}
