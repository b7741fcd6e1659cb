#pragma once
// "Elementares Attribut bearbeiten": one attribute declaration of an
// elementary class ("static " when static, then type, a blank and name).
// The declaration is read when the dialog opens and replaced on OK.
#include <string>

#include "dialogs/DialogKit.h"

class CTypeList;

namespace elementaryattribute {
enum : int {
  kName = 1246,
  kType = 1034,
  kStaticBox = 1055,
};
}  // namespace elementaryattribute

class CDlgEditElementaryAttribute : public CDlgBase {
 public:
  static constexpr int kTemplateId = 209;
  // The type box offers the types of `types` (none without a list).
  CDlgEditElementaryAttribute(std::string& attribute, const CTypeList* types, QWidget* parent = nullptr);

  void OnOK() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_name;
  std::string m_type;
  int m_static = 0;
  std::string& m_attribute;
  const CTypeList* m_types;
};

DialogTemplate EditElementaryAttributeTemplate();
