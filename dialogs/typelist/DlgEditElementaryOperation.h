#pragma once
// "Elementare Operation bearbeiten": name, return type, the flags static,
// virtual and pure virtual (each excludes the other two), the body, and the
// parameters ("type name" entries that two fields edit in place).  The
// constructor and destructor of a class keep their name, return type and
// flags; a destructor takes no parameters.  OK writes everything into the
// operation; parameter entries left blank are dropped.
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/typelist/TypeListDialogSupport.h"

class CElementaryOperation;
class CTypeList;

namespace elementaryoperation {
enum : int {
  kParameterGroup = 30110,
  kParameters = 1046,
  kName = 1246,
  kReturnType = 1034,
  kParameterType = 1048,
  kParameterName = 1037,
  kStaticBox = 1055,
  kVirtual = 1058,
  kPureVirtual = 1060,
  kText = 1015,
  kAddParameter = 1002,
  kRemoveParameter = 1051,
};
}  // namespace elementaryoperation

class CDlgEditElementaryOperation : public CDlgBase {
 public:
  static constexpr int kTemplateId = 133;
  // The type boxes offer the types of `types` (none without a list).
  CDlgEditElementaryOperation(CElementaryOperation& operation, const CTypeList* types, QWidget* parent = nullptr);

  void OnOK() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // A flag box was clicked: setting it clears the other two.
  void OnFlag(int id);
  // Each flag box is enabled while neither of the other two is set.
  void EnableFlags();

  CEntryListEditor m_parameters;
  std::string m_name;
  std::string m_returnType;
  int m_static = 0;
  int m_virtual = 0;
  int m_pureVirtual = 0;
  std::string m_text;
  CElementaryOperation& m_operation;
  const CTypeList* m_types;
};

DialogTemplate EditElementaryOperationTemplate();
