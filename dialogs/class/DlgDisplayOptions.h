#pragma once
// "Anzeigeoptionen": which compartments, member details and stereotypes the
// class boxes show, either diagram-wide (the class view's modes) or for one
// class (its own codes, used while the view leaves the choice to the class).
#include <string>

#include "dialogs/class/ClassViewModes.h"
#include "dialogs/DialogKit.h"

class CClass;

// The control ids of the display-options dialog.
namespace displayoptions {
enum : int {
  kScope = 1017,
  kAttributesShown = 1033,
  kOperationsShown = 1156,
  kStereotypesShown = 1154,
  kClassesPerClass = 1088,
  kAttributesPerClass = 1091,
  kOperationsPerClass = 1094,
  kStartValues = 1061,
  kTypes = 1054,
  kReturnTypes = 1071,
  kParameters = 1080,
  kGroupClass = 1209,
  kGroupAttributes = 1213,
  kGroupOperations = 1214,
};
}  // namespace displayoptions

class CDlgDisplayOptions : public CDlgBase {
 public:
  static constexpr int kTemplateId = 145;
  // analysis: 1 for a diagram of the analysis model, where only the group
  // "Klasse" applies.  klass: null edits the view's diagram-wide modes.
  CDlgDisplayOptions(int analysis, CClass* klass, CClassViewModes& view, QWidget* parent = nullptr);

  void OnOK() override;
  // After OK: the class's stored codes changed, so the caller marks the
  // project modified.  The view's modes are no project data.
  bool ChangedStoredData() const { return m_changedStoredData; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnClassesPerClass();
  void OnAttributesPerClass();
  void OnOperationsPerClass();
  void OnStartValues();
  void OnTypes();
  void ApplyToClass();
  void ApplyToView();

  int m_attributesShown = 0;
  int m_operationsShown = 0;
  int m_stereotypesShown = 0;
  std::string m_scope = "Gesamtes Diagramm";
  int m_classesPerClass = 0;
  int m_operationsPerClass = 0;
  int m_attributesPerClass = 0;
  int m_startValuesShown = 0;
  int m_typesShown = 0;
  int m_returnTypesShown = 0;
  int m_parametersShown = 0;
  CClass* m_class;
  CClassViewModes& m_view;
  int m_analysis;
  bool m_changedStoredData = false;
};
