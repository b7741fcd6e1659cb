#pragma once
// "Neue Operation": creates operations of a class, with their parameters.
// OK creates one and closes, "Anwenden" creates one and proposes the next,
// "Abbrechen" drops the operation being filled.
#include <memory>
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/class/ParameterListPart.h"

class CClass;
class CDiagramClasses;
class COperation;
class CTypeList;

class CDlgNewOperation : public CDlgBase {
 public:
  static constexpr int kTemplateId = 178;
  static constexpr int kIdApply = 1111;

  CDlgNewOperation(CClass& c, CDiagramClasses& diagram, const CTypeList* types = nullptr, QWidget* parent = nullptr);
  ~CDlgNewOperation() override;

  void DisableApply() { m_applyAllowed = 0; }
  int GetCreatedAny() const { return m_createdAny; }
  // The name of the operation created last, as it was stored.
  const std::string& GetName() const { return m_name; }
  // The operation being filled (its parameters so far); null after OK.
  COperation* GetWorkingOperation() const { return m_working.get(); }

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  void ResetFields();
  void StereotypeRule();
  void FillParameterList();
  void EditParameter(int index);
  void RemoveParameter();
  bool CreateOperation();

  int m_visibility = 0;
  std::string m_name;
  int m_stereotypeLine = 0;
  int m_shown = 1;
  std::string m_returnType = "void";
  int m_classOperation = 0;
  int m_abstract = 0;
  std::string m_description;
  std::string m_implementation;
  int m_operationCount = 0;
  int m_applyAllowed = 1;
  int m_createdAny = 0;
  CDiagramClasses& m_diagram;
  CClass& m_class;
  const CTypeList* m_types;
  std::unique_ptr<COperation> m_working;
  CParameterListPart m_parameters;  // its selection is the selected parameter
};

DialogTemplate NewOperationTemplate();
