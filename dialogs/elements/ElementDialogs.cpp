/*
 * Ties the template number of five element dialogs to the dialog class and to the request type it
 * is constructed from. Dialog and request agree on the number because the dialogs take their
 * kTemplateId from the request type.
 */
#include "dialogs/elements/ElementDialogs.h"

#include "dialogs/elements/DlgEditActivation.h"
#include "dialogs/elements/DlgEditInfoBox.h"
#include "dialogs/elements/DlgEditObject.h"
#include "dialogs/elements/DlgEditSequenceObject.h"
#include "dialogs/elements/DlgEditText.h"

void RegisterElementDialogs() {
  RegisterDialogClass<CDlgEditObject, EditObjectRequest>(CDlgEditObject::kTemplateId);
  RegisterDialogClass<CDlgEditInfoBox, EditInfoBoxRequest>(CDlgEditInfoBox::kTemplateId);
  RegisterDialogClass<CDlgEditText, EditTextRequest>(CDlgEditText::kTemplateId);
  RegisterDialogClass<CDlgEditSequenceObject, EditRoleRequest>(CDlgEditSequenceObject::kTemplateId);
  RegisterDialogClass<CDlgEditActivation, EditActivationRequest>(CDlgEditActivation::kTemplateId);
}
