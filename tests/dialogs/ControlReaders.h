#pragma once
// What a test reads off a dialog's controls, found by id under a dialog,
// page or sheet.
#include <QAbstractButton>
#include <QListWidget>
#include <string>
#include <vector>

#include "dialogs/DialogBuilder.h"

inline bool Enabled(QWidget& root, int id) {
  QWidget* w = FindControl(&root, id);
  return w && w->isEnabled();
}

inline bool Checked(QWidget& root, int id) {
  auto* b = FindControlAs<QAbstractButton>(&root, id);
  return b && b->isChecked();
}

// The entries of a list box, in order.
inline std::vector<std::string> Entries(QWidget& root, int id) {
  std::vector<std::string> out;
  if (auto* lb = FindControlAs<QListWidget>(&root, id))
    for (int i = 0; i < lb->count(); ++i) out.push_back(lb->item(i)->text().toStdString());
  return out;
}

// The selected entry of a list box, -1 for none.
inline int SelectedEntry(QWidget& root, int id) {
  auto* lb = FindControlAs<QListWidget>(&root, id);
  if (!lb || lb->selectedItems().isEmpty()) return -1;
  return lb->row(lb->selectedItems().front());
}
