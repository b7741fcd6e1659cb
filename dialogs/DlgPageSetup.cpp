/*
 * Lets the user pick how many pages a diagram's printout spans and which extras are printed.
 * OnInitDialog loads the members from the diagram and the profile and pushes them into the
 * controls; OnOK pulls them back through DoDataExchange, stores them and ends the dialog. The page
 * counts belong to the diagram and the five switches to the application profile, so only the
 * counts decide ChangedStoredData. List positions start at 0 and page counts at 1, hence the shift
 * by one in both directions.
 */
#include "dialogs/DlgPageSetup.h"

#include <algorithm>
#include <string>

#include "model/DiagramBase.h"
#include "platform/core/Profile.h"

namespace {

enum : int {
  kCutLines = 1041,
  kDate = 1075,
  kHeadLine = 1097,
  kPageNumber = 1063,
  kNavigator = 1072,
  kHeight = 1187,
  kWidth = 1114,
  // The group boxes are addressed by nobody but their controls.
  kGroupHead = 64001,
  kGroupFoot = 64002,
  kGroupSize = 64003,
};

DialogTemplate PageSetupTemplate() {
  using K = ControlKind;
  return {CDlgPageSetup::kTemplateId,
          "Seite einrichten",
          {
              {kGroupHead, K::GroupBox, "Kopfzeile"},
              {kDate, K::CheckBox, "Datum", kGroupHead},
              {kHeadLine, K::CheckBox, "Überschrift", kGroupHead},
              {kGroupFoot, K::GroupBox, "Fußzeile"},
              {kPageNumber, K::CheckBox, "Seitenzahlen", kGroupFoot},
              {kNavigator, K::CheckBox, "Navigator", kGroupFoot},
              {kGroupSize, K::GroupBox, "Diagrammgröße"},
              {kIdStatic, K::Label, "Höhe", kGroupSize},
              {kHeight, K::DropDownList, "", kGroupSize},
              {kIdStatic, K::Label, "Breite", kGroupSize},
              {kWidth, K::DropDownList, "", kGroupSize},
              {kIdStatic, K::Label, "In DIN A4 Seiten", kGroupSize},
              {kCutLines, K::CheckBox, "Schnittkanten"},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Cancel"},
          }};
}

// The entry of a page count; a count outside the lists (a damaged or
// foreign file) shows as the nearest one.
int IndexOfPages(int pages) { return std::clamp(pages, 1, CDlgPageSetup::kMaxPages) - 1; }

}  // namespace

// The diagram is held by reference and must outlive the dialog.
CDlgPageSetup::CDlgPageSetup(CDiagramBase& diagram, QWidget* parent)
    : CDlgBase(PageSetupTemplate(), parent), m_diagram(diagram) {}

void CDlgPageSetup::DoDataExchange(CDataExchange& dx) {
  dx.Check(kCutLines, m_showCutLines);
  dx.Check(kDate, m_showDate);
  dx.Check(kHeadLine, m_showHeadLine);
  dx.Index(kHeight, m_heightIndex);
  dx.Check(kNavigator, m_showNavigator);
  dx.Check(kPageNumber, m_showPageNumber);
  dx.Index(kWidth, m_widthIndex);
}

void CDlgPageSetup::OnInitDialog() {
  // The entries must exist before UpdateData(false) selects one by position; "7" stands at
  // position 6.
  for (int id : {kHeight, kWidth}) {
    ResetContent(id);
    for (int n = 1; n <= kMaxPages; ++n) AddString(id, std::to_string(n));
  }
  // A stored count of 14 is clamped to 10 and selects position 9; 0 becomes 1 and selects position
  // 0.
  m_heightIndex = IndexOfPages(m_diagram.GetHeightInPages());
  m_widthIndex = IndexOfPages(m_diagram.GetWidthInPages());
  using namespace printsettings;
  const Profile& profile = AppProfile();
  // The fallback of 1 shows a box ticked when the profile has no entry for it.
  m_showCutLines = profile.GetInt(kSection, kShowCutLines, 1);
  m_showDate = profile.GetInt(kSection, kShowDate, 1);
  m_showNavigator = profile.GetInt(kSection, kShowNavigator, 1);
  m_showPageNumber = profile.GetInt(kSection, kShowPageNumber, 1);
  m_showHeadLine = profile.GetInt(kSection, kShowHeadLine, 1);
  UpdateData(false);
}

void CDlgPageSetup::OnOK() {
  // A refused value ends here, before anything is stored, and the dialog stays open.
  if (!UpdateData(true)) return;
  // Without a chosen entry the count shown at the start stays.
  if (m_heightIndex < 0 || m_heightIndex >= kMaxPages) m_heightIndex = IndexOfPages(m_diagram.GetHeightInPages());
  if (m_widthIndex < 0 || m_widthIndex >= kMaxPages) m_widthIndex = IndexOfPages(m_diagram.GetWidthInPages());
  const int height = m_heightIndex + 1, width = m_widthIndex + 1;
  // Compared before the setters run, since afterwards both sides would be equal. A stored 14 shown
  // as 10 counts as changed even if the user never touched the list.
  m_changedStoredData = height != m_diagram.GetHeightInPages() || width != m_diagram.GetWidthInPages();
  m_diagram.SetHeightInPages(height);
  m_diagram.SetWidthInPages(width);
  using namespace printsettings;
  // A check box gives 0 or 1; printing reads exactly those.
  Profile& profile = AppProfile();
  profile.WriteInt(kSection, kShowCutLines, m_showCutLines);
  profile.WriteInt(kSection, kShowDate, m_showDate);
  profile.WriteInt(kSection, kShowNavigator, m_showNavigator);
  profile.WriteInt(kSection, kShowPageNumber, m_showPageNumber);
  profile.WriteInt(kSection, kShowHeadLine, m_showHeadLine);
  EndDialog(kIdOk);
}
