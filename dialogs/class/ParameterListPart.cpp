/*
 * Manages the parameter list of an operation dialog together with its remove button. Fill rebuilds
 * the rows in parameter order, so a row number is also the parameter's index, and m_selected holds
 * that number or -1. Edit and RemoveSelected work on the operation itself and then refill the
 * list.
 */
#include "dialogs/class/ParameterListPart.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "dialogs/class/ClassDialogSupport.h"
#include "dialogs/DlgForm.h"
#include "model/ClassDialogRequests.h"
#include "model/Operation.h"

const char* const kAskRemoveParameter = "Parameter '%s' wirklich löschen ?";

void CParameterListPart::SetUpColumns() {
  auto* list = m_form.GetItem<QTreeWidget>(m_listId);
  if (!list) return;
  list->setColumnCount(3);
  list->setHeaderLabels({"Name", "Type", "Init- Wert"});
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // If the viewport reports no width, 300 is assumed: the first two columns get 100 each and the
  // last takes the rest.
  const int width = list->viewport()->width() > 0 ? list->viewport()->width() : 300;
  list->setColumnWidth(0, width / 3);
  list->setColumnWidth(1, width / 3);
  list->header()->setStretchLastSection(true);
}

void CParameterListPart::Fill(const COperation* op) {
  CDlgForm::Filling filling(m_form);
  auto* list = m_form.GetItem<QTreeWidget>(m_listId);
  if (!list) return;
  list->clear();
  if (!op) return;
  for (const CParameter* p : op->GetParameters()) {
    auto* row = new QTreeWidgetItem(list);
    row->setText(0, QString::fromStdString(p->GetName()));
    row->setText(1, QString::fromStdString(p->GetType()));
    row->setText(2, QString::fromStdString(p->GetDefaultValue()));
  }
  // Restores the selection after a rebuild, unless the remembered row no longer exists.
  if (m_selected >= 0 && m_selected < list->topLevelItemCount())
    list->setCurrentItem(list->topLevelItem(m_selected));
}

void CParameterListPart::OnSelectionChanged() {
  auto* list = m_form.GetItem<QTreeWidget>(m_listId);
  m_selected = -1;
  if (list) {
    const auto selected = list->selectedItems();
    if (!selected.isEmpty()) m_selected = list->indexOfTopLevelItem(selected.front());
  }
  m_form.EnableItem(m_removeId, m_selected >= 0);
}

void CParameterListPart::ClearSelection() {
  m_selected = -1;
  CDlgForm::Filling filling(m_form);
  if (auto* list = m_form.GetItem<QTreeWidget>(m_listId)) list->clearSelection();
  m_form.EnableItem(m_removeId, false);
}

// The list is refilled whatever the dialog's outcome; after a cancel this shows the same
// parameters again.
void CParameterListPart::Edit(COperation& op, int index, const CTypeList* types) {
  EditParameterRequest request(op, index, types);
  RunModalDialog(request);
  Fill(&op);
}

void CParameterListPart::RemoveSelected(COperation& op) {
  const CParameter* p = op.GetParameter(m_selected);
  if (!p) return;
  if (ShowMessage(FillName(kAskRemoveParameter, p->GetName()), MsgButtons::YesNo) != MsgAnswer::Yes) return;
  op.RemoveParameter(m_selected);
  // Must come before Fill. After removing row 1 of three, the old row 2 moves up to 1 and Fill
  // would select it.
  m_selected = -1;
  Fill(&op);
  m_form.EnableItem(m_removeId, false);
}
