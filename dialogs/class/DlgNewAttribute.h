#pragma once
// "Neues Attribut": creates attributes of a class.  OK creates one and
// closes, "Anwenden" creates one and proposes the next.
#include <string>

#include "dialogs/DialogKit.h"

class CClass;
class CDiagramClasses;
class CTypeList;

class CDlgNewAttribute : public CDlgBase {
 public:
  static constexpr int kTemplateId = 127;
  static constexpr int kIdApply = 1111;

  CDlgNewAttribute(CClass& c, CDiagramClasses& diagram, const CTypeList* types = nullptr, QWidget* parent = nullptr);

  // Before the run: "Anwenden" stays disabled (the class sheet's pages).
  void DisableApply() { m_applyAllowed = 0; }
  int HasCreatedAttribute() const { return m_createdAny; }
  // The name of the attribute created last, as it was stored.
  const std::string& GetName() const { return m_name; }

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  void ResetFields();
  void StereotypeRule();
  bool CreateAttribute();

  std::string m_name;
  int m_visibility = 1;
  int m_stereotypeLine = 0;
  int m_shown = 1;
  std::string m_type;
  std::string m_startValue;
  int m_classScope = 0;
  int m_derived = 0;
  std::string m_restriction;
  std::string m_alias;
  std::string m_description;
  std::string m_unit;
  int m_key = 0, m_mandatory = 0, m_persistent = 0, m_readOnly = 0;
  int m_attributeCount = 0;
  int m_createdAny = 0;
  int m_applyAllowed = 1;
  CDiagramClasses& m_diagram;
  CClass& m_class;
  const CTypeList* m_types;
};

DialogTemplate NewAttributeTemplate();
