/*
 * Offers the names of a class list and remembers the class behind the selected row. The choice is
 * stored on each selection change, so OK and a double click only have to close the dialog.
 */
#include "dialogs/class/DlgSearch.h"

#include <QListWidget>

#include "model/Class.h"

namespace {

constexpr int kList = 1023;

DialogTemplate SearchTemplate() {
  using K = ControlKind;
  return {CDlgSearch::kTemplateId,
          "Suche",
          {
              {kList, K::ListBox},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Cancel"},
          }};
}

}  // namespace

CDlgSearch::CDlgSearch(QWidget* parent) : CDlgBase(SearchTemplate(), parent) {
  OnChanged(kList, [this] { OnSelectionChanged(); });
  // The selection change of the same click has already chosen the class.
  OnDoubleClicked(kList, [this] { EndDialog(kIdOk); });
}

void CDlgSearch::OnInitDialog() {
  auto* list = GetItem<QListWidget>(kList);
  if (!list || !m_list) return;
  for (std::size_t i = 0; i < m_list->size(); ++i) {
    const CClass* c = (*m_list)[i];
    if (!c) continue;
    const int row = AddString(kList, c->GetName());
    if (row < 0) break;
    // Each entry carries its position in the list, as null entries leave gaps.
    list->item(row)->setData(Qt::UserRole, int(i));
  }
}

void CDlgSearch::OnSelectionChanged() {
  auto* list = GetItem<QListWidget>(kList);
  if (!list || !m_list) return;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // An emptied selection keeps the class chosen before.
  if (selected.isEmpty()) return;
  const int index = selected.front()->data(Qt::UserRole).toInt();
  // The stored position is used, not the row: for the list {A, null, B} the second row carries 2
  // and yields B. A position outside the list yields null.
  m_selected = index >= 0 && std::size_t(index) < m_list->size() ? (*m_list)[index] : nullptr;
}
