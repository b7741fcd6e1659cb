#include "dialogs/PropertySheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

// --- CDlgPropertyPage

CDlgPropertyPage::CDlgPropertyPage(DialogTemplate tmpl) : CDlgForm(std::move(tmpl)) {}

CDlgPropertyPage::~CDlgPropertyPage() {
  if (m_sheet) m_sheet->ForgetPage(this);
}

void CDlgPropertyPage::SetModified(bool modified) {
  m_modified = modified;
  if (m_sheet) m_sheet->UpdateApplyButton();
}

bool CDlgPropertyPage::Apply() {
  if (!IsCreated()) return true;
  if (!UpdateData(true) || !OnApply()) return false;
  m_modified = false;
  return true;
}

void CDlgPropertyPage::EnsureCreated() {
  if (IsCreated()) return;
  CreateControls(this);
  RunInitDialog();
}

// --- CDlgPropertySheet

CDlgPropertySheet::CDlgPropertySheet(const std::string& caption, QWidget* parent, int startPage)
    : CDlgModal(parent), m_startPage(startPage) {
  setWindowTitle(QString::fromStdString(caption));
  auto* top = new QVBoxLayout(this);
  m_tabs = new QTabWidget(this);
  m_tabs->setUsesScrollButtons(false);  // the sheet is as wide as its tabs
  top->addWidget(m_tabs);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  m_ok = new QPushButton("OK", this);
  m_cancel = new QPushButton("Abbrechen", this);
  m_apply = new QPushButton(QString::fromUtf8("\xC3\x9C" "bernehmen"), this);
  m_ok->setObjectName(ControlName(kIdOk));
  m_cancel->setObjectName(ControlName(kIdCancel));
  m_apply->setObjectName(ControlName(kIdApplyNow));
  // Enter presses the button that has the focus; elsewhere it presses OK.
  m_ok->setDefault(true);
  for (QPushButton* b : {m_ok, m_cancel, m_apply}) b->setAutoDefault(true);
  m_apply->setEnabled(false);
  row->addWidget(m_ok);
  row->addWidget(m_cancel);
  row->addWidget(m_apply);
  top->addLayout(row);
  QObject::connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
  QObject::connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  QObject::connect(m_apply, &QPushButton::clicked, this, [this] { ApplyPages(); });
  QObject::connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) { OnTabChanged(i); });
}

CDlgPropertySheet::~CDlgPropertySheet() {
  // The tab widget outlives this part of the sheet and changes its current
  // page while the pages go.
  QObject::disconnect(m_tabs, nullptr, this, nullptr);
  m_running = false;
  for (CDlgPropertyPage* p : m_pages) p->m_sheet = nullptr;
}

void CDlgPropertySheet::AddPage(CDlgPropertyPage& page) {
  page.m_sheet = this;
  m_pages.push_back(&page);
  m_tabs->addTab(&page, page.TabIcon(), QString::fromStdString(page.Template().caption));
}

void CDlgPropertySheet::ForgetPage(CDlgPropertyPage* page) {
  // A page going away (the sheet is being torn down): no page may be
  // created any more on the tab changes that follow.
  m_running = false;
  m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
}

CDlgPropertyPage* CDlgPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int CDlgPropertySheet::GetActiveIndex() const {
  auto it = std::find(m_pages.begin(), m_pages.end(), m_tabs->currentWidget());
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

bool CDlgPropertySheet::SetActivePage(int index) {
  CDlgPropertyPage* page = GetPage(index);
  if (!page) return false;
  if (m_tabs->currentWidget() == page)
    OnTabChanged(m_tabs->indexOf(page));
  else
    m_tabs->setCurrentWidget(page);
  return true;
}

void CDlgPropertySheet::OnTabChanged(int tabIndex) {
  if (!m_running) return;
  auto* page = dynamic_cast<CDlgPropertyPage*>(m_tabs->widget(tabIndex));
  if (!page || std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end()) return;
  page->EnsureCreated();
  page->OnSetActive();
}

void CDlgPropertySheet::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void CDlgPropertySheet::PrepareModal() {
  m_running = true;
  // The sheet is as large as its largest page from the start, so that it
  // does not grow when a larger page is opened later.
  QSize largest;
  for (CDlgPropertyPage* page : m_pages)
    largest = largest.expandedTo(page->IsCreated() ? page->sizeHint() : PreferredSizeOf(page->Template()));
  for (CDlgPropertyPage* page : m_pages) {
    page->setMinimumSize(largest);
    // The size the page will have once the sheet shows, for its controls
    // to be laid out in when the page is created.
    page->resize(largest);
  }
  adjustSize();
  int start = m_startPage >= 0 && m_startPage < GetPageCount() ? m_startPage : 0;
  SetActivePage(start);
  UpdateApplyButton();
  // The focus goes to the page's first field, not to the tabs.
  if (CDlgPropertyPage* page = GetActivePage()) page->FocusFirstControl();
}

bool CDlgPropertySheet::ApplyPages() {
  for (int i = 0; i < GetPageCount(); ++i) {
    CDlgPropertyPage* page = m_pages[i];
    if (!page->IsCreated()) continue;
    if (!page->Apply()) {
      SetActivePage(i);
      UpdateApplyButton();
      return false;
    }
  }
  OnPagesApplied();
  UpdateApplyButton();
  return true;
}

void CDlgPropertySheet::OnOK() {
  if (ApplyPages()) EndDialog(kIdOk);
}

void CDlgPropertySheet::RemoveApplyButton() { m_apply->hide(); }

void CDlgPropertySheet::UpdateApplyButton() {
  bool any = std::any_of(m_pages.begin(), m_pages.end(), [](CDlgPropertyPage* p) { return p->IsModified(); });
  m_apply->setEnabled(any);
}
