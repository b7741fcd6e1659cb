/*
 * Runs a described dialog: it builds the widgets, routes their Qt signals by control id to
 * registered handlers and moves data through DoDataExchange. CreateControls has to run first,
 * since UpdateData and ReadControls do nothing without it. Setters and initialisation work under a
 * Filling, during which Fire and FireStep drop events, so handlers answer the user and not the
 * code. CDlgModal adds the modal loop or a scripted run in its place, and CDlgBase joins both by
 * preparing the form before either starts.
 */
#include "dialogs/DlgForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

#include "dialogs/DataExchange.h"
#include "dialogs/ModalScript.h"
#include "dialogs/UpDownControl.h"

CDlgForm::CDlgForm(DialogTemplate tmpl) : m_template(std::move(tmpl)) {}

CDlgForm::~CDlgForm() {
  // The controls outlive this part of the dialog; what they signal while
  // they go must not reach it.
  for (auto& c : m_connections) QObject::disconnect(c);
  // Up-down controls hold a plain function that captures this form instead of a Qt connection, so
  // the loop above does not reach them.
  for (auto& u : m_upDowns)
    if (u) u->SetStepHandler({});
}

// One DoDataExchange serves both directions, and only the one into the controls is silenced. False
// also means that the controls do not exist yet.
bool CDlgForm::UpdateData(bool saveAndValidate) {
  if (!m_created) return false;
  CDataExchange dx(*this, saveAndValidate);
  if (saveAndValidate) {
    DoDataExchange(dx);
  } else {
    Filling filling(*this);
    DoDataExchange(dx);
  }
  return !dx.Failed();
}

// Drops the outcome of the exchange, so a caller that must know whether the input is valid needs
// UpdateData(true).
void CDlgForm::ReadControls() {
  if (!m_created) return;
  CDataExchange dx = CDataExchange::Reading(*this);
  DoDataExchange(dx);
}

QWidget* CDlgForm::FocusFirstControl() { return m_created ? ::FocusFirstControl(m_controls, m_template) : nullptr; }

void CDlgForm::On(int id, ControlEvent event, std::function<void()> handler) {
  m_handlers.emplace(std::make_pair(id, event), std::move(handler));
}

void CDlgForm::OnStep(int id, std::function<void(int)> handler) { m_stepHandlers.emplace(id, std::move(handler)); }

void CDlgForm::FireStep(int id, int step) {
  if (IsFilling()) return;
  // Copied first, so that a handler calling OnStep does not change the set being run.
  std::vector<std::function<void(int)>> run;
  auto [first, last] = m_stepHandlers.equal_range(id);
  for (auto it = first; it != last; ++it) run.push_back(it->second);
  for (auto& h : run) h(step);
}

void CDlgForm::Fire(int id, ControlEvent event) {
  if (IsFilling()) return;
  // A handler may add handlers; run the ones registered now.
  std::vector<std::function<void()>> run;
  auto [first, last] = m_handlers.equal_range({id, event});
  for (auto it = first; it != last; ++it) run.push_back(it->second);
  for (auto& h : run) h();
}

// The widget's class picks the signals; the kind only separates radio buttons from other checkable
// ones. Connections are kept for the destructor to cut.
void CDlgForm::Connect(int id, QWidget* w, ControlKind kind) {
  auto changed = [this, id] { Fire(id, ControlEvent::Changed); };
  auto clicked = [this, id] { Fire(id, ControlEvent::Clicked); };
  auto doubled = [this, id] { Fire(id, ControlEvent::DoubleClicked); };
  if (auto* e = dynamic_cast<QLineEdit*>(w)) {
    m_connections.push_back(QObject::connect(e, &QLineEdit::textChanged, e, changed));
  } else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) {
    m_connections.push_back(QObject::connect(p, &QPlainTextEdit::textChanged, p, changed));
  } else if (auto* cb = dynamic_cast<QComboBox*>(w)) {
    // Picking an entry of an editable combo box also changes its edit text, so this one signal
    // covers both typing and picking.
    if (cb->isEditable())
      m_connections.push_back(QObject::connect(cb, &QComboBox::editTextChanged, cb, changed));
    else
      m_connections.push_back(QObject::connect(cb, &QComboBox::currentIndexChanged, cb, changed));
  } else if (auto* lb = dynamic_cast<QListWidget*>(w)) {
    m_connections.push_back(QObject::connect(lb, &QListWidget::itemSelectionChanged, lb, changed));
    m_connections.push_back(QObject::connect(lb, &QListWidget::itemDoubleClicked, lb, doubled));
  } else if (auto* t = dynamic_cast<QTreeWidget*>(w)) {
    m_connections.push_back(QObject::connect(t, &QTreeWidget::itemSelectionChanged, t, changed));
    m_connections.push_back(QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, doubled));
  } else if (auto* s = dynamic_cast<QSpinBox*>(w)) {
    m_connections.push_back(QObject::connect(s, &QSpinBox::valueChanged, s, changed));
  } else if (auto* tabs = dynamic_cast<QTabBar*>(w)) {
    m_connections.push_back(QObject::connect(tabs, &QTabBar::currentChanged, tabs, changed));
  } else if (auto* u = dynamic_cast<CUpDownControl*>(w)) {
    // The control calls back into this form; the form unhooks it when it goes.
    u->SetStepHandler([this, id](int step) { FireStep(id, step); });
    m_upDowns.emplace_back(u);
  } else if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
    // A user's click on a check box fires Changed, from toggled, and then Clicked.
    m_connections.push_back(QObject::connect(b, &QAbstractButton::clicked, b, clicked));
    if (kind == ControlKind::RadioButton)
      m_connections.push_back(QObject::connect(b, &QAbstractButton::toggled, b, [this, id](bool on) {
        // Moving from one radio button to another toggles both; only the one switched on reports,
        // so one choice gives one event.
        if (on) Fire(id, ControlEvent::Changed);
      }));
    else if (b->isCheckable())
      m_connections.push_back(QObject::connect(b, &QAbstractButton::toggled, b, changed));
  }
}

// Signals are connected after the build, so texts set while building reach no handler. A second
// call returns at once and connects nothing twice.
void CDlgForm::CreateControls(QWidget* host) {
  if (m_created) return;
  m_controls = BuildDialogControls(host, m_template);
  for (const auto& [id, w] : m_controls.byId) Connect(id, w, m_controls.templates[id].kind);
  m_created = true;
  // A window of its own takes the size its controls ask for; a page has the
  // size its sheet gave it.
  if (host->isWindow()) host->adjustSize();
  LayOutNow(host);
}

// Handlers stay silent during OnInitDialog, so any state they normally derive, such as enabling a
// dependent control, has to be set there directly.
void CDlgForm::RunInitDialog() {
  Filling filling(*this);
  OnInitDialog();
}

void CDlgForm::EnableItem(int id, bool enable) {
  if (QWidget* w = GetDlgItem(id)) w->setEnabled(enable);
}

// False for an unknown id, and also while a parent widget is disabled.
bool CDlgForm::IsItemEnabled(int id) const {
  QWidget* w = GetDlgItem(id);
  return w && w->isEnabled();
}

// Empty for an unknown id. Multi-line text comes back with the model's line ends; widgets of no
// listed class give their window title.
std::string CDlgForm::GetItemText(int id) const {
  QWidget* w = GetDlgItem(id);
  QString t;
  if (auto* e = dynamic_cast<QLineEdit*>(w)) t = e->text();
  else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) return ToModelLineEnds(p->toPlainText().toStdString());
  else if (auto* cb = dynamic_cast<QComboBox*>(w)) t = cb->currentText();
  else if (auto* l = dynamic_cast<QLabel*>(w)) t = l->text();
  else if (auto* b = dynamic_cast<QAbstractButton*>(w)) t = b->text();
  else if (w) t = w->windowTitle();
  return t.toStdString();
}

void CDlgForm::SetItemText(int id, const std::string& text) {
  Filling filling(*this);
  QWidget* w = GetDlgItem(id);
  const QString t = QString::fromStdString(text);
  if (auto* e = dynamic_cast<QLineEdit*>(w)) e->setText(t);
  else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) p->setPlainText(QString::fromStdString(ToWidgetLineEnds(text)));
  else if (auto* cb = dynamic_cast<QComboBox*>(w)) cb->setEditText(t);
  else if (auto* l = dynamic_cast<QLabel*>(w)) l->setText(t);
  else if (auto* b = dynamic_cast<QAbstractButton*>(w)) b->setText(t);
}

void CDlgForm::CheckItem(int id, bool checked) {
  Filling filling(*this);
  if (auto* b = dynamic_cast<QAbstractButton*>(GetDlgItem(id))) b->setChecked(checked);
}

int CDlgForm::AddString(int id, const std::string& text) {
  Filling filling(*this);
  return AddControlString(GetDlgItem(id), text);
}

int CDlgForm::AddTab(int id, const std::string& text, const QIcon& icon) {
  // The first tab added becomes the current one and signals it; Filling keeps that from the
  // handlers.
  Filling filling(*this);
  auto* tabs = GetItem<QTabBar>(id);
  if (!tabs) return -1;
  const int index = tabs->addTab(icon, QString::fromStdString(text));
  // A hidden tab row does not tell its layout that it has grown.
  tabs->updateGeometry();
  return index;
}

void CDlgForm::ResetContent(int id) {
  Filling filling(*this);
  ResetControlContent(GetDlgItem(id));
}

// With entry 2 selected, an insert at 0 makes it entry 3; that shift is not reported as Changed.
int CDlgForm::InsertString(int id, int index, const std::string& text) {
  Filling filling(*this);
  return InsertControlString(GetDlgItem(id), index, text);
}

bool CDlgForm::DeleteString(int id, int index) {
  Filling filling(*this);
  return DeleteControlString(GetDlgItem(id), index);
}

bool CDlgForm::ReplaceString(int id, int index, const std::string& text) {
  Filling filling(*this);
  return ReplaceControlString(GetDlgItem(id), index, text);
}

std::string CDlgForm::GetString(int id, int index) const { return ControlStringAt(GetDlgItem(id), index); }

int CDlgForm::GetCount(int id) const { return ControlStringCount(GetDlgItem(id)); }

int CDlgForm::GetCurSel(int id) const { return ControlSelection(GetDlgItem(id)); }

// Handlers do not hear of this selection, so the caller updates whatever depends on it.
void CDlgForm::SetCurSel(int id, int index) {
  Filling filling(*this);
  SelectControlEntry(GetDlgItem(id), index);
}

// --- CDlgModal

CDlgModal::CDlgModal(QWidget* parent) : QDialog(parent) {}

int CDlgModal::DoModal() {
  m_ended = false;
  setResult(0);
  PrepareModal();
  // OnInitDialog may already have called EndDialog; its code is then returned without showing the
  // dialog.
  if (m_ended) return result();
  if (ModalScript* script = ModalScript::Active()) {
    script->Run(*this);
    return m_ended ? result() : kIdCancel;
  }
  if (!parentWidget()) {
    QWidget* owner = QApplication::activeWindow();
    // Passing the flags along with Qt::Dialog keeps this a window of its own; setParent with a
    // parent alone would embed it in the owner.
    if (owner && owner != this) setParent(owner, windowFlags() | Qt::Dialog);
  }
  exec();
  // A loop that ended without EndDialog counts as cancelled, whatever result Qt holds.
  return m_ended ? result() : kIdCancel;
}

// done() ends a running exec(). During preparation or a script there is no loop, and DoModal goes
// by the flag and the stored result.
void CDlgModal::EndDialog(int code) {
  m_ended = true;
  done(code);
}

// --- CDlgBase

CDlgBase::CDlgBase(DialogTemplate tmpl, QWidget* parent) : CDlgModal(parent), CDlgForm(std::move(tmpl)) {
  setWindowTitle(QString::fromStdString(Template().caption));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

void CDlgBase::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

// A failed exchange leaves the dialog open.
void CDlgBase::OnOK() {
  if (UpdateData(true)) EndDialog(kIdOk);
}

// On a repeated DoModal the controls are kept but OnInitDialog runs again, so lists filled there
// with AddString need a ResetContent first. Focus comes last, so that the text selected is the one
// just filled in.
void CDlgBase::PrepareModal() {
  CreateControls(this);
  RunInitDialog();
  // What the initialisation filled in may ask for more room; the layouts
  // learn of it before the dialog takes its size.
  if (layout()) layout()->activate();
  adjustSize();
  LayOutNow(this);
  FocusFirstControl();
}
