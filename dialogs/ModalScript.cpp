/*
 * Plays the user for modal dialogs: a script holds a queue of steps, and free functions operate
 * widgets found by control id. Run records the dialog, takes one step off the queue and calls it
 * with the dialog; the step can then use the free functions and finish with OnOK or OnCancel. The
 * acting functions report false instead of touching a missing or disabled control.
 */
#include "dialogs/ModalScript.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include "dialogs/DialogBuilder.h"
#include "dialogs/DlgForm.h"
#include "dialogs/UpDownControl.h"

namespace {
ModalScript* g_active = nullptr;
}

// Scripts nest like a stack: each remembers the one it displaces and its destructor reinstates it,
// so they must be destroyed in reverse order of creation.
ModalScript::ModalScript() : m_previous(g_active) { g_active = this; }
ModalScript::~ModalScript() { g_active = m_previous; }

ModalScript* ModalScript::Active() { return g_active; }

void ModalScript::ThenOk() {
  Then([](CDlgModal& d) { d.OnOK(); });
}

void ModalScript::ThenCancel() {
  Then([](CDlgModal& d) { d.OnCancel(); });
}

void ModalScript::Run(CDlgModal& dialog) {
  // Recorded before the queue is checked, so a dialog that finds no step left is still listed.
  templates.push_back(dialog.TemplateId());
  captions.push_back(dialog.windowTitle().toStdString());
  if (m_steps.empty()) return;
  // The step leaves the queue before it is called, because a dialog it opens enters Run again and
  // must find the following step in front.
  Step step = std::move(m_steps.front());
  m_steps.pop_front();
  step(dialog);
}

bool PressButton(QWidget& root, int id) {
  auto* b = FindControlAs<QAbstractButton>(&root, id);
  if (!b || !b->isEnabled()) return false;
  b->click();
  return true;
}

bool TypeText(QWidget& root, int id, const std::string& text) {
  QWidget* w = FindControl(&root, id);
  if (!w || !w->isEnabled()) return false;
  const QString t = QString::fromStdString(text);
  if (auto* e = dynamic_cast<QLineEdit*>(w)) {
    if (e->isReadOnly()) return false;
    e->setText(t);
  } else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) {
    if (p->isReadOnly()) return false;
    p->setPlainText(t);
  } else if (auto* cb = dynamic_cast<QComboBox*>(w); cb && cb->isEditable()) {
    cb->setEditText(t);
  } else if (auto* s = dynamic_cast<QSpinBox*>(w)) {
    // Into the field's edit, as typed: the exchange judges the text on OK.
    auto* edit = s->findChild<QLineEdit*>();
    if (!edit || s->isReadOnly()) return false;
    edit->setText(t);
  } else {
    return false;
  }
  return true;
}

bool SetChecked(QWidget& root, int id, bool checked) {
  auto* b = FindControlAs<QAbstractButton>(&root, id);
  if (!b || !b->isEnabled() || !b->isCheckable()) return false;
  // A control already in the wanted state is not clicked and fires nothing. The comparison
  // afterwards reports a click without the wanted effect, such as trying to clear the chosen radio
  // button of an exclusive group.
  if (b->isChecked() != checked) b->click();
  return b->isChecked() == checked;
}

bool SelectIndex(QWidget& root, int id, int index) {
  QWidget* w = FindControl(&root, id);
  if (!w || !w->isEnabled()) return false;
  if (auto* cb = dynamic_cast<QComboBox*>(w)) {
    // Only the upper bound is checked, so -1 passes and clears the combo box's selection.
    if (index >= cb->count()) return false;
    cb->setCurrentIndex(index);
    return true;
  }
  if (auto* lb = dynamic_cast<QListWidget*>(w)) {
    if (index >= lb->count()) return false;
    if (index < 0) lb->clearSelection();
    else lb->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return true;
  }
  if (auto* tabs = dynamic_cast<QTabBar*>(w)) {
    if (index < 0 || index >= tabs->count() || !tabs->isTabEnabled(index)) return false;
    tabs->setCurrentIndex(index);
    return true;
  }
  return false;
}

bool PressUpDown(QWidget& root, int id, int step) {
  auto* u = FindControlAs<CUpDownControl>(&root, id);
  // Only the sign of the step counts: -3 still clicks the up arrow once.
  if (!u || !u->isEnabled() || step == 0) return false;
  QToolButton* arrow = step < 0 ? u->UpArrow() : u->DownArrow();
  if (!arrow->isEnabled()) return false;
  arrow->click();
  return true;
}

std::string ControlText(QWidget& root, int id) {
  QWidget* w = FindControl(&root, id);
  QString t;
  // A missing control fails every cast and yields an empty text.
  if (auto* e = dynamic_cast<QLineEdit*>(w)) t = e->text();
  else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) t = p->toPlainText();
  else if (auto* cb = dynamic_cast<QComboBox*>(w)) t = cb->currentText();
  else if (auto* l = dynamic_cast<QLabel*>(w)) t = l->text();
  else if (auto* b = dynamic_cast<QAbstractButton*>(w)) t = b->text();
  else if (auto* lb = dynamic_cast<QListWidget*>(w); lb && lb->currentItem()) t = lb->currentItem()->text();
  else if (auto* tabs = dynamic_cast<QTabBar*>(w)) t = tabs->tabText(tabs->currentIndex());
  else if (auto* spin = dynamic_cast<QSpinBox*>(w)) t = spin->text();
  return t.toStdString();
}
