#pragma once
// "Neues Diagramm": the model (a tab each), the parent (standalone or a
// top-level class diagram of that model), the kind and the name of a
// diagram to create.  Which kinds may stand where is decided here; kinds
// that cannot be edited yet (no view) are left out of the list.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogKit.h"

class CDiagramClasses;
class CProjectDiagrams;

namespace newdiagram {
enum : int {
  kModelTabs = 1142,
  kKinds = 1193,
  kParent = 1211,
  kName = 1199,
};
}  // namespace newdiagram

// The kinds (DiagramKind) that may be created in the model (1 analysis, 0
// design), standalone or below a class diagram, in the order they are offered.
std::vector<int> OfferedDiagramKinds(int analysis, bool belowClassDiagram);

class CDlgNewDiagram : public CDlgBase {
 public:
  static constexpr int kTemplateId = 196;
  // `kindShown` says which kinds the list offers at all (by default those
  // that have a view).
  explicit CDlgNewDiagram(const CProjectDiagrams* project, QWidget* parent = nullptr,
                          std::function<bool(int)> kindShown = {});

  void OnOK() override;

  // The results after OK.
  int IsAnalysis() const { return m_analysis; }
  const std::string& GetName() const { return m_name; }
  int GetDiagramKind() const { return m_kind; }
  // The chosen class diagram, null for a standalone diagram.
  CDiagramClasses* GetParentDiagram() const { return m_parent; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void FillParents();
  void FillKinds();
  void ProposeName();
  void UpdateOk(bool showFields = true);
  bool CanConfirm() const;
  void OnTab();
  void OnParentChosen();
  void OnKindChosen();
  void OnNameTyped();

  const CProjectDiagrams* m_project;
  std::function<bool(int)> m_kindShown;
  // What the entries stand for: the combo's (null for "Alleinstehend") and the list's.
  std::vector<CDiagramClasses*> m_parents;
  std::vector<int> m_kinds;
  std::string m_name;
  int m_analysis = 1;
  int m_kind = -1;
  CDiagramClasses* m_parent = nullptr;
};
