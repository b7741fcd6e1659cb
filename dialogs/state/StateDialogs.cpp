/*
 * Ties each request type of the state diagrams to the dialog class that answers it, under the
 * template id that the request type itself declares, so that an id is kept in one place. A new
 * state dialog needs its own line here.
 */
#include "dialogs/state/StateDialogs.h"

#include "dialogs/DialogRegistration.h"
#include "dialogs/state/DlgEditSmallState.h"
#include "dialogs/state/DlgEditState.h"
#include "dialogs/state/DlgEditTransition.h"
#include "dialogs/state/DlgEventSheet.h"
#include "model/ElementEvent.h"
#include "model/ElementState.h"
#include "views/StateViewRequests.h"

void RegisterStateDialogs(DialogRegistry& registry) {
  RegisterDialogClass<CDlgEditState, EditStateRequest>(EditStateRequest::kTemplateId, registry);
  RegisterDialogClass<CDlgEditSmallState, EditSmallStateRequest>(EditSmallStateRequest::kTemplateId, registry);
  RegisterDialogClass<CDlgEventSheet, EventSheetRequest>(EventSheetRequest::kTemplateId, registry);
  RegisterDialogClass<CDlgEditTransition, EditTransitionRequest>(EditTransitionRequest::kTemplateId, registry);
}
