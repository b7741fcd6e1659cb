/*
 * Edits style, width and colour of one line category at a time, using the base page's cycle of
 * loading, storing and drawing. The style is held as a position in the drop-down list and
 * translated to a pen style on storing and back on loading. There is no apply step here: the
 * changes go into the working copy, which the general page hands to the project.
 */
#include "dialogs/options/DlgOptionsLines.h"

#include "model/Options.h"

using namespace optionslines;

// The order must match that of the texts added in OnInitDialog, since the list position is the
// index into this table.
const int kLineStyleOfItem[4] = {penstyle::Solid, penstyle::Dot, penstyle::Dash, penstyle::DashDot};

namespace {
constexpr int kCategoryNames = 112;

DialogTemplate LinesTemplate() {
  using K = ControlKind;
  return {CDlgOptionsLines::kTemplateId,
          "Linien",
          {
              {kGroup, K::GroupBox, "&Auswahl"},
              {kCategories, K::ListBox, "", kGroup, 0, 220, 200},
              {kIdStatic, K::Label, "A&rt", 0, kNewColumn},
              {kStyle, K::DropDownList},
              {kIdStatic, K::Label, "&Breite"},
              {kWidth, K::Spin},
              {kColor, K::PushButton, "&Farbe"},
              {kReset, K::PushButton, "&Zurücksetzen"},
              {kIdStatic, K::Label, "Vorschau"},
              {kPreview, K::Preview, "", 0, 0, 220, 70},
          }};
}

// Gives the list position of a pen style, for example 2 for Dash, or -1 for a style the list does
// not offer.
int ItemOfStyle(int style) {
  for (int i = 0; i < 4; ++i)
    if (kLineStyleOfItem[i] == style) return i;
  return -1;
}
}  // namespace

CDlgOptionsLines::CDlgOptionsLines(CProjectSettings& project, COptions& working)
    : COptionsEntryPage(LinesTemplate(), {kCategories, kPreview, kColor, kReset, kCategoryNames}, project, working) {
  OnChanged(kStyle, [this] { OnFieldChanged(); });
  OnChanged(kWidth, [this] { OnFieldChanged(); });
}

void CDlgOptionsLines::DoDataExchange(CDataExchange& dx) {
  dx.Index(kStyle, m_style);
  dx.Int(kWidth, m_width, kMinWidth, kMaxWidth);
}

// The styles are added before the base's OnInitDialog, because that selects the first category and
// sets the list to its style.
void CDlgOptionsLines::OnInitDialog() {
  for (const char* item : {"Durchgehend", "Punkte", "Striche", "Strichpunkt"}) AddString(kStyle, item);
  COptionsEntryPage::OnInitDialog();
}

void CDlgOptionsLines::LoadEntry(int index) {
  const LineEntry* e = m_working.GetLineEntry(index);
  // The fallback width of 1 lies within 0 to 20, so the range given in DoDataExchange also holds
  // without an entry.
  m_width = e ? e->width : 1;
  m_style = e ? ItemOfStyle(e->style) : -1;
}

void CDlgOptionsLines::StoreEntry(int index) {
  LineEntry* e = m_working.GetLineEntry(index);
  if (!e) return;
  if (m_width >= kMinWidth && m_width <= kMaxWidth) e->width = m_width;
  // A position of -1 leaves the stored style alone, so a style missing from the list survives a
  // change of width or colour.
  if (m_style >= 0 && m_style < 4) e->style = kLineStyleOfItem[m_style];
}

std::uint32_t& CDlgOptionsLines::EntryColor(int index) { return m_working.GetLineEntry(index)->color; }

void CDlgOptionsLines::ResetEntry(int index) { m_working.SetDefaultLine(index); }

void CDlgOptionsLines::DrawEntry(DrawContext& dc, const Rect& area, int index) {
  LogPen pen;
  m_working.GetLogPen(index, &pen, 100);
  const LogPen old = dc.SelectPen(pen);
  // The sample runs diagonally from top left to bottom right, 100 units inside the area; y grows
  // upwards.
  dc.MoveTo(area.left + 100, area.top - 100);
  dc.LineTo(area.right - 100, area.bottom + 100);
  dc.SelectPen(old);
}
