#pragma once
// "Klasseninformation drucken": which classes of a diagram the
// class-information printout covers.
#include <vector>

#include "dialogs/DialogKit.h"

class CDiagramClasses;

class CDlgPrintClassInfo : public CDlgBase {
 public:
  static constexpr int kTemplateId = 163;
  // `selection`: the view's current choice, given back until OK replaces it.
  explicit CDlgPrintClassInfo(const CDiagramClasses* diagram, std::vector<int> selection = {},
                              QWidget* parent = nullptr);

  void OnOK() override;
  // The number of classes chosen (0 before OK).
  int GetSelectionCount() const { return m_count; }
  // After OK the positions of the chosen classes in the class list,
  // ascending; before OK the selection given to the constructor.
  const std::vector<int>& GetSelectedIndices() const { return m_selection; }

 protected:
  void OnInitDialog() override;

 private:
  void OnSelectAll();

  int m_count = 0;
  std::vector<int> m_selection;
  const CDiagramClasses* m_diagram;
};
