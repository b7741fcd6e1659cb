/*
 * Edits the font of one text category at a time in the sheet's working copy of the options. The
 * base page decides when an entry is loaded, stored, reset or drawn, and the overrides here do it
 * for a FontEntry. Size and the three style switches travel through members and DoDataExchange,
 * while the face passes directly between the combo box and the entry in ShowExtra and StoreEntry.
 * The project sees nothing of this until OnApply.
 */
#include "dialogs/options/DlgOptionsFonts.h"

#include <QFontDatabase>
#include <QString>
#include <algorithm>

#include "dialogs/options/OptionsSheetRequest.h"
#include "model/Options.h"

using namespace optionsfonts;

namespace {
constexpr int kCategoryNames = 32891;

DialogTemplate FontsTemplate() {
  using K = ControlKind;
  return {CDlgOptionsFonts::kTemplateId,
          "Schriften",
          {
              {kGroup, K::GroupBox, "Auswahl"},
              {kCategories, K::ListBox, "", kGroup, 0, 220, 200},
              {kIdStatic, K::Label, "Schriftart", 0, kNewColumn},
              {kFaces, K::SimpleComboBox, "", 0, kSorted, 200, 150},
              {kIdStatic, K::Label, "Grad"},
              {kSize, K::Spin},
              {kBold, K::CheckBox, "Fett"},
              {kItalic, K::CheckBox, "Kursiv"},
              {kUnderline, K::CheckBox, "Unterstrichen"},
              {kColor, K::PushButton, "&Farbe"},
              {kReset, K::PushButton, "&Zurücksetzen"},
              {kIdStatic, K::Label, "Vorschau"},
              {kPreview, K::Preview, "", 0, 0, 220, 70},
          }};
}

bool SameFace(const QString& a, const std::string& b) {
  return QString::compare(a, QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

std::vector<std::string> ScreenFontFaces() {
  std::vector<std::string> faces;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
    // Families private to the platform and those that do not scale smoothly, such as bitmap fonts,
    // are left out.
    if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isSmoothlyScalable(family)) continue;
    faces.push_back(family.toStdString());
  }
  return faces;
}

CDlgOptionsFonts::CDlgOptionsFonts(CProjectSettings& project, COptions& working)
    : COptionsEntryPage(FontsTemplate(), {kCategories, kPreview, kColor, kReset, kCategoryNames}, project, working),
      m_faceSource(ScreenFontFaces) {
  for (int id : {kBold, kItalic, kUnderline}) OnClicked(id, [this] { OnFieldChanged(); });
  OnChanged(kFaces, [this] { OnFieldChanged(); });
  OnChanged(kSize, [this] { OnFieldChanged(); });
}

void CDlgOptionsFonts::DoDataExchange(CDataExchange& dx) {
  dx.Check(kBold, m_bold);
  // Without an entry there is no size to check.
  if (GetCurrentEntry() >= 0)
    dx.Int(kSize, m_size, kMinSize, kMaxSize);
  else
    dx.Int(kSize, m_size);
  dx.Check(kUnderline, m_underline);
  dx.Check(kItalic, m_italic);
}

// The face list must be filled before the base's OnInitDialog runs. That call selects the first
// category, which makes ShowExtra look for its face in the list and StoreEntry accept a face only
// if it is there.
void CDlgOptionsFonts::OnInitDialog() {
  // Sorted here once, so that every face is appended without a search.
  std::vector<std::string> faces = m_faceSource ? m_faceSource() : std::vector<std::string>{};
  std::stable_sort(faces.begin(), faces.end(), [](const std::string& a, const std::string& b) {
    return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  });
  for (const std::string& face : faces) InsertString(kFaces, -1, face);
  COptionsEntryPage::OnInitDialog();
}

int CDlgOptionsFonts::FaceIndex(const std::string& face) const {
  for (int i = 0, n = GetCount(kFaces); i < n; ++i)
    if (SameFace(QString::fromStdString(GetString(kFaces, i)), face)) return i;
  return -1;
}

// Without an entry all four fields become 0. A size of 0 lies below kMinSize (3), which is why
// DoDataExchange applies the range only while an entry is selected.
void CDlgOptionsFonts::LoadEntry(int index) {
  const FontEntry* e = m_working.GetFontEntry(index);
  m_size = e ? e->size : 0;
  m_italic = e ? e->italic : 0;
  m_bold = e ? e->bold : 0;
  m_underline = e ? e->underline : 0;
}

void CDlgOptionsFonts::ShowExtra(int index) {
  const FontEntry* e = m_working.GetFontEntry(index);
  // The installed face of that name is selected; a face that is not
  // installed shows as it is stored.
  const std::string face = e ? e->GetFaceName() : std::string();
  const int at = e ? FaceIndex(face) : -1;
  SetCurSel(kFaces, at);
  // The text is written after the selection has been cleared, so that the stored name is what
  // remains in the field.
  if (at < 0) SetItemText(kFaces, face);
}

// Writes the members and the combo box's text into the entry, skipping what is not valid. With a
// size of 2 or 26 the entry keeps its old size, while italic, bold and underline are still stored.
void CDlgOptionsFonts::StoreEntry(int index) {
  FontEntry* e = m_working.GetFontEntry(index);
  if (!e) return;
  if (m_size >= kMinSize && m_size <= kMaxSize) e->size = m_size;
  e->italic = m_italic;
  e->bold = m_bold;
  e->underline = m_underline;
  // A face becomes the entry's only when it is one of the list.
  const int at = FaceIndex(GetItemText(kFaces));
  // The list's spelling is stored, not the typed one: "arial" matches a listed "Arial" and is
  // saved as "Arial".
  if (at >= 0) e->SetFaceName(GetString(kFaces, at));
}

// The reference leads into the working copy, so assigning to it changes the entry at once. The
// index must name an existing entry, as there is no null check; the base calls this only with a
// category selected.
std::uint32_t& CDlgOptionsFonts::EntryColor(int index) { return m_working.GetFontEntry(index)->color; }

void CDlgOptionsFonts::ResetEntry(int index) { m_working.SetDefaultFont(index); }

void CDlgOptionsFonts::DrawEntry(DrawContext& dc, const Rect& area, int index) {
  LogFont font;
  m_working.GetLogFont(index, &font, 100);
  const LogFont oldFont = dc.SelectFont(font);
  const COLORREF oldColor = dc.SetTextColor(m_working.GetFontEntry(index)->color);
  // Transparent mode lets the background that the base page's painter has filled show between the
  // letters.
  const int oldMode = dc.SetBkMode(bkmode::Transparent);
  const std::string text = CategoryName(index);
  const Size extent = dc.GetTextExtent(text);
  // Centred across, and a line of text standing in the middle.
  const int height = area.top - area.bottom;
  // Y grows upwards here, so top is larger than bottom and moving down means subtracting. With a
  // height of 1000 and a text height of 200, the text starts (1000 - 200) / 2 = 400 below the top.
  dc.TextOut(area.left + (area.right - area.left - extent.cx) / 2, area.top - (height - extent.cy) / 2, text);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldColor);
  dc.SelectFont(oldFont);
}

// Stores the selected category once more from the members, then passes on the whole working copy,
// which also holds the line settings. The views are updated last, when the project already has the
// new options.
bool CDlgOptionsFonts::OnApply() {
  const int current = GetCurrentEntry();
  if (current >= 0) StoreEntry(current);
  m_project.SetOptions(m_working);
  m_project.UpdateAllViews();
  return true;
}
