/*
 * Fills the dialog requests with a copy of the current values of a role or an activation, and
 * follows the role's owning sequence diagram to its parent class diagram for the classes on offer.
 */
#include "model/SequenceDialogRequests.h"

#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/DiagramSequence.h"

namespace {
const CDiagramClasses* ParentOf(const CRole* role) {
  const CDiagramSequence* diagram = role ? role->GetOwner() : nullptr;
  return diagram ? diagram->GetParent() : nullptr;
}
}  // namespace

EditRoleRequest::EditRoleRequest(const CRole& role)
    : DialogRequest(kTemplateId), objectName(role.GetObjectName()), className(role.GetClassName()),
      classes(ParentOf(&role)) {}

EditActivationRequest::EditActivationRequest(const CActivation& activation) : DialogRequest(kTemplateId) {
  const CActivation* callee = activation.GetCallee();
  if (!callee) return;
  // Only the flag value 1 selects form 0; every other value opens as an iteration.
  form = activation.IsCondition() == 1 ? 0 : 1;
  message = activation.GetMessage();
  condition = activation.GetCondition();
  const CRole* receiver = callee->GetOwner();
  const CDiagramClasses* parent = ParentOf(activation.GetOwner());
  if (parent && receiver && !receiver->GetClassName().empty()) receivingClass = parent->FindClass(receiver->GetClassName());
}
