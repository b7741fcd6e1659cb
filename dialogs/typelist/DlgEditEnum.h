#pragma once
// "Enum bearbeiten": the name and the values of an enumeration.  The list
// box is the working list of value entries ("Rot" or "Rot = 1"); the two
// fields below it edit the selected entry in place.  OK writes name and
// values into the enumeration; entries left blank are dropped.
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/typelist/TypeListDialogSupport.h"

class CEnum;

namespace editenum {
enum : int {
  kEntries = 1008,
  kName = 1246,
  kCurrentEntry = 1250,
  kValue = 1252,
  kNewEntry = 1240,
  kRemove = 1231,
};
}  // namespace editenum

class CDlgEditEnum : public CDlgBase {
 public:
  static constexpr int kTemplateId = 211;
  explicit CDlgEditEnum(CEnum* enumeration, QWidget* parent = nullptr);

  void OnOK() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CEntryListEditor m_entries;
  std::string m_name;
  CEnum* m_enum;
};

DialogTemplate EditEnumTemplate();
