#pragma once
// "Elementare Klasse bearbeiten": name, base class, description, attribute
// declarations and operations of an elementary class.
//
// The name and the operations reach the class at once (the constructor and
// destructor follow the name as it is typed; operations are added, edited
// and removed in place, except the constructor and destructor, which stay).
// OK refuses a name that is no C++ identifier; Cancel then puts the name
// back that the class had.
// The attribute list is the dialog's working list and, with base class and
// description, reaches the class on OK.  The accessors made for a new
// attribute belong with it: Cancel takes them out again.
#include <string>
#include <vector>

#include "dialogs/DialogKit.h"

class CElementaryClass;
class CElementaryOperation;
class CTypeList;

namespace elementaryclass {
enum : int {
  kAttributeGroup = 30120,
  kOperationGroup = 30121,
  kAttributes = 1022,
  kOperations = 1020,
  kName = 1246,
  kBaseClass = 1244,
  kAccessors = 1053,
  kDescription = 1062,
  kEditAttribute = 1032,
  kAddAttribute = 1030,
  kRemoveAttribute = 1237,
  kEditOperation = 1035,
  kAddOperation = 1003,
  kRemoveOperation = 1004,
};
}  // namespace elementaryclass

class CDlgEditElementaryClass : public CDlgBase {
 public:
  static constexpr int kTemplateId = 210;
  // The type boxes offer the types of `types` (none without a list).
  CDlgEditElementaryClass(CElementaryClass& elementaryClass, const CTypeList* types, QWidget* parent = nullptr);

  // Adds the accessor operations of an attribute declaration to the class.
  void GenerateAccessors(const std::string& attribute);

  void OnOK() override;
  void OnCancel() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnNameChanged();
  void AddAttribute();
  void EditAttribute();
  void RemoveAttribute();
  void AddOperation();
  void EditOperation();
  void RemoveOperation();
  // The operation list from the class, entry 0 selected.
  void FillOperations();

  std::string m_name;
  // The class's name when the dialog opened.
  std::string m_openedName;
  std::string m_baseClass;
  int m_generateAccessors = 0;
  std::string m_description;
  CElementaryClass& m_class;
  const CTypeList* m_types;
  // Accessors made in this run that are still in the class.
  std::vector<const CElementaryOperation*> m_accessors;
};

DialogTemplate EditElementaryClassTemplate();
