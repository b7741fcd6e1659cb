/*
 * Runs the editing cycle shared by pages that show a list of categories and the settings of the
 * selected one. A selection loads the entry into members and controls; a change reads the
 * controls, stores them in the entry and redraws the preview. Derived pages supply the steps for
 * their kind of entry.
 */
#include "dialogs/options/OptionsEntryPage.h"

#include <QPalette>

#include "dialogs/options/OptionsSheetRequest.h"
#include "model/Strings.h"

COptionsEntryPage::COptionsEntryPage(DialogTemplate tmpl, Ids ids, CProjectSettings& project, COptions& working)
    : CDlgPropertyPage(std::move(tmpl)), m_project(project), m_working(working), m_ids(ids) {
  OnChanged(ids.categories, [this] { OnSelection(); });
  OnClicked(ids.color, [this] { OnColor(); });
  OnClicked(ids.reset, [this] { OnReset(); });
}

std::string COptionsEntryPage::CategoryName(int index) const { return GetString(m_ids.categories, index); }

COLORREF COptionsEntryPage::WindowColor() const {
  const QColor c = palette().color(QPalette::Base);
  return RGB(c.red(), c.green(), c.blue());
}

void COptionsEntryPage::OnInitDialog() {
  const std::string names = LoadString(m_ids.namesString);
  std::size_t start = 0;
  // Each name must end in a newline: "A\nB\n" gives two categories, and text after the last
  // newline is not added.
  for (std::size_t nl; (nl = names.find('\n', start)) != std::string::npos; start = nl + 1)
    AddString(m_ids.categories, names.substr(start, nl - start));
  if (auto* preview = GetItem<CPreviewArea>(m_ids.preview))
    preview->SetPainter([this](DrawContext& dc, const Rect& area) {
      dc.FillSolidRect(area, WindowColor());
      if (m_current >= 0) DrawEntry(dc, area, m_current);
    });
  SetCurSel(m_ids.categories, 0);
  OnSelection();
}

void COptionsEntryPage::OnSelection() {
  const int index = GetCurSel(m_ids.categories);
  m_current = index;
  LoadEntry(index);
  // The controls must show the new entry before Refresh, which reads them back and stores them
  // under m_current.
  UpdateData(false);
  ShowExtra(index);
  Refresh();
}

void COptionsEntryPage::Refresh() {
  if (m_current >= 0) {
    ReadControls();
    StoreEntry(m_current);
  }
  if (auto* preview = GetItem<CPreviewArea>(m_ids.preview)) preview->Redraw();
}

void COptionsEntryPage::OnFieldChanged() {
  SetModified();
  Refresh();
}

void COptionsEntryPage::OnColor() {
  if (m_current < 0) return;
  std::uint32_t& color = EntryColor(m_current);
  if (auto chosen = ChooseColor(color)) color = *chosen;
  OnFieldChanged();
}

void COptionsEntryPage::OnReset() {
  if (m_current < 0) return;
  ResetEntry(m_current);
  // The defaults have to be loaded into the controls before OnFieldChanged, whose Refresh would
  // otherwise store the old control values over them.
  LoadEntry(m_current);
  UpdateData(false);
  ShowExtra(m_current);
  OnFieldChanged();
}
