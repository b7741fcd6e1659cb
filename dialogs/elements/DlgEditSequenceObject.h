#pragma once
// "Objekt": the object name and the class name of a role of a sequence
// diagram.  The class combo offers the classes of the class diagram the
// sequence diagram belongs to; any name can be typed.  The role takes both
// on OK.
#include <string>

#include "dialogs/DialogKit.h"
#include "model/SequenceDialogRequests.h"

namespace editrole {
enum : int { kClass = 1185, kName = 1246 };
}  // namespace editrole

class CDlgEditSequenceObject : public CDlgBase {
 public:
  static constexpr int kTemplateId = EditRoleRequest::kTemplateId;
  // For the dialog registry: on OK the request takes both names.
  explicit CDlgEditSequenceObject(EditRoleRequest& request);

  const std::string& GetName() const { return m_objectName; }
  const std::string& GetClassName() const { return m_className; }

  void OnOK() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_className;
  std::string m_objectName;
  EditRoleRequest& m_request;
};
