#pragma once
// "Suche": picks one class of a list by its name.
#include <vector>

#include "dialogs/DialogKit.h"

class CClass;

class CDlgSearch : public CDlgBase {
 public:
  static constexpr int kTemplateId = 134;
  explicit CDlgSearch(QWidget* parent = nullptr);

  // The classes offered (not owned; null entries are skipped).  Set before
  // the dialog runs; without a list it stays empty.
  void SetElementList(const std::vector<CClass*>* list) { m_list = list; }
  // The class chosen, or null; kept after the dialog has closed.
  CClass* GetSelectedElement() const { return m_selected; }

 protected:
  void OnInitDialog() override;

 private:
  void OnSelectionChanged();

  const std::vector<CClass*>* m_list = nullptr;
  CClass* m_selected = nullptr;
};
