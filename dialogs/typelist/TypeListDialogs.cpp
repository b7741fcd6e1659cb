/*
 * Connects each type-list request with the dialog that serves it. A handler casts the general
 * request to its own type, has the dialog made from the object in it and returns the result of
 * running it modally; a wrong type or a missing object ends as a cancel.
 */
#include "dialogs/typelist/TypeListDialogs.h"

#include <memory>

#include "dialogs/typelist/DlgEditElementaryAttribute.h"
#include "dialogs/typelist/DlgEditElementaryClass.h"
#include "dialogs/typelist/DlgEditElementaryOperation.h"
#include "dialogs/typelist/DlgEditEnum.h"
#include "dialogs/typelist/DlgEditTypeList.h"
#include "model/TypeList.h"

namespace {
// Runs the dialog made from the request; a request without its object is refused.
template <class Request, class Make>
void Register(DialogRegistry& registry, Make make) {
  // The handler outlives this call, so it holds its own copy of make.
  registry.Register(Request::kTemplateId, [make](DialogRequest& r) -> int {
    auto* q = dynamic_cast<Request*>(&r);
    if (!q) return kIdCancel;
    auto dialog = make(*q);
    return dialog ? dialog->DoModal() : kIdCancel;
  });
}
}  // namespace

void RegisterTypeListDialogs(DialogRegistry& registry) {
  Register<EditTypeListRequest>(registry, [](EditTypeListRequest& q) {
    // The pointer is tested before it is dereferenced; the null result becomes kIdCancel in
    // Register.
    return q.typeList ? std::make_unique<CDlgEditTypeList>(*q.typeList) : nullptr;
  });
  Register<EditEnumRequest>(registry, [](EditEnumRequest& q) {
    // This dialog takes the pointer itself, the others a reference.
    return q.enumeration ? std::make_unique<CDlgEditEnum>(q.enumeration) : nullptr;
  });
  Register<EditElementaryAttributeRequest>(registry, [](EditElementaryAttributeRequest& q) {
    return q.attribute ? std::make_unique<CDlgEditElementaryAttribute>(*q.attribute, q.types) : nullptr;
  });
  Register<EditElementaryClassRequest>(registry, [](EditElementaryClassRequest& q) {
    return q.elementaryClass ? std::make_unique<CDlgEditElementaryClass>(*q.elementaryClass, q.types) : nullptr;
  });
  Register<EditElementaryOperationRequest>(registry, [](EditElementaryOperationRequest& q) {
    return q.operation ? std::make_unique<CDlgEditElementaryOperation>(*q.operation, q.types) : nullptr;
  });
}
