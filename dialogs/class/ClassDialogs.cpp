/*
 * Opens the class and member dialogs along two paths: direct functions for callers that hold the
 * model objects, and registry runners that unpack a request, run a dialog and write the results
 * back into the request. Whether something was created or changed is asked of the dialog itself,
 * not derived from the button that closed it. The class sheet gets its attribute and operation
 * pages through RegisterClassSheetPages, which RegisterClassDialogs calls; code that uses
 * RunClassSheet without that registration has to call it first.
 */
#include "dialogs/class/ClassDialogs.h"

#include <memory>

#include "dialogs/class/DlgEditAssociation.h"
#include "dialogs/class/DlgEditClassAttribut.h"
#include "dialogs/class/DlgEditClassOperation.h"
#include "dialogs/class/DlgEditClassSheet.h"
#include "dialogs/class/DlgEditInheritance.h"
#include "dialogs/class/DlgEditParameter.h"
#include "dialogs/class/DlgNewAttribute.h"
#include "dialogs/class/DlgNewClass.h"
#include "dialogs/class/DlgNewOperation.h"
#include "model/ClassDialogRequests.h"

int RunNewClassDialog(CDiagramClasses& diagram, Point position, QWidget* parent) {
  CDlgNewClass dlg(diagram, position.x, position.y, parent);
  // The code that DoModal returns is dropped: the caller learns whether a class was created, not
  // how the dialog was closed.
  dlg.DoModal();
  return dlg.HasCreatedClass();
}

int RunNewClassDialog(CDiagramClasses& diagram, const Rect& area, QWidget* parent) {
  CDlgNewClass dlg(diagram, area, parent);
  dlg.DoModal();
  return dlg.HasCreatedClass();
}

int RunNewAttributeDialog(CDiagramClasses& diagram, CClass& c, const CTypeList* types, bool allowApply,
                          std::string* lastName, QWidget* parent) {
  CDlgNewAttribute dlg(c, diagram, types, parent);
  if (!allowApply) dlg.DisableApply();
  dlg.DoModal();
  // Written whether or not an attribute was created, so the return value has to tell if the name
  // belongs to a new one.
  if (lastName) *lastName = dlg.GetName();
  return dlg.HasCreatedAttribute();
}

int RunNewOperationDialog(CDiagramClasses& diagram, CClass& c, const CTypeList* types, bool allowApply,
                          std::string* lastName, QWidget* parent) {
  CDlgNewOperation dlg(c, diagram, types, parent);
  if (!allowApply) dlg.DisableApply();
  dlg.DoModal();
  if (lastName) *lastName = dlg.GetName();
  return dlg.GetCreatedAny();
}

int RunClassSheet(CDiagramClasses& diagram, CClass& c, const std::string& caption, int startPage, QWidget* parent,
                  const CTypeList* types) {
  CDlgEditClassSheet sheet(caption, parent, startPage);
  // The constructor gets only caption, parent and start page; the data to edit must be handed over
  // before DoModal runs the sheet.
  sheet.SetDiagram(diagram);
  sheet.SetClass(c);
  sheet.SetTypeList(types);
  sheet.DoModal();
  return sheet.WasChanged();
}

void RegisterClassSheetPages() {
  // A factory is registered instead of a page, so each call makes a fresh page that its caller
  // owns.
  RegisterClassSheetPage(1, [] { return std::make_unique<CDlgEditClassAttribut>(); });
  RegisterClassSheetPage(2, [] { return std::make_unique<CDlgEditClassOperation>(); });
}

void RegisterClassDialogs(DialogRegistry& registry) {
  RegisterClassSheetPages();
  registry.Register(NewClassRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<NewClassRequest*>(&r);
    if (!q || !q->diagram) return kIdCancel;
    // Two different constructors are possible, so the dialog lives on the heap and outlasts the
    // branch that picks one.
    std::unique_ptr<CDlgNewClass> dlg;
    if (q->positionGiven)
      dlg = std::make_unique<CDlgNewClass>(*q->diagram, q->position.x, q->position.y);
    else
      dlg = std::make_unique<CDlgNewClass>(*q->diagram, q->area);
    const int code = dlg->DoModal();
    q->created = dlg->HasCreatedClass();
    return code;
  });
  registry.Register(NewAttributeRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<NewAttributeRequest*>(&r);
    // Class and diagram are dereferenced below, so a request without either ends as Cancel; the
    // type list is passed on as a pointer and may be null.
    if (!q || !q->diagram || !q->klass) return kIdCancel;
    CDlgNewAttribute dlg(*q->klass, *q->diagram, q->types);
    if (!q->allowApply) dlg.DisableApply();
    const int code = dlg.DoModal();
    q->created = dlg.HasCreatedAttribute();
    q->lastName = dlg.GetName();
    return code;
  });
  registry.Register(NewOperationRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<NewOperationRequest*>(&r);
    if (!q || !q->diagram || !q->klass) return kIdCancel;
    CDlgNewOperation dlg(*q->klass, *q->diagram, q->types);
    if (!q->allowApply) dlg.DisableApply();
    const int code = dlg.DoModal();
    q->created = dlg.GetCreatedAny();
    q->lastName = dlg.GetName();
    return code;
  });
  registry.Register(EditClassSheetRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<EditClassSheetRequest*>(&r);
    if (!q || !q->diagram || !q->klass) return kIdCancel;
    // Unlike RunClassSheet, this passes neither parent nor start page, so the constructor's
    // defaults apply.
    CDlgEditClassSheet sheet(q->caption);
    sheet.SetDiagram(*q->diagram);
    sheet.SetClass(*q->klass);
    sheet.SetTypeList(q->types);
    const int code = sheet.DoModal();
    q->changed = sheet.WasChanged();
    return code;
  });
  RegisterDialogClass<CDlgEditParameter, EditParameterRequest>(EditParameterRequest::kTemplateId, registry);
  registry.Register(EditAssociationRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* q = dynamic_cast<EditAssociationRequest*>(&r);
    if (!q) return kIdCancel;
    CDlgEditAssociation dlg(*q);
    const int code = dlg.DoModal();
    q->applied = dlg.WasApplied() != 0;
    return code;
  });
  RegisterDialogClass<CDlgEditInheritance, EditInheritanceRequest>(EditInheritanceRequest::kTemplateId, registry);
}
