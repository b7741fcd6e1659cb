/*
 * Lets the user mark classes of a diagram and turns the marks into positions in its class list.
 * Only OnOK replaces the stored selection and count, so a cancel leaves the constructor's
 * selection and a count of 0.
 */
#include "dialogs/class/DlgPrintClassInfo.h"

#include <QListWidget>

#include "model/Class.h"
#include "model/DiagramClasses.h"

namespace {

constexpr int kList = 1086;
constexpr int kSelectAll = 1084;

DialogTemplate PrintClassInfoTemplate() {
  using K = ControlKind;
  return {CDlgPrintClassInfo::kTemplateId,
          "Klasseninformation drucken",
          {
              {kIdStatic, K::Label, "Klassen"},
              {kList, K::ListBox, "", 0, kMultiSelect},
              {kSelectAll, K::PushButton, "Alle auswählen"},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Cancel"},
          }};
}

}  // namespace

CDlgPrintClassInfo::CDlgPrintClassInfo(const CDiagramClasses* diagram, std::vector<int> selection, QWidget* parent)
    : CDlgBase(PrintClassInfoTemplate(), parent), m_selection(std::move(selection)), m_diagram(diagram) {
  OnClicked(kSelectAll, [this] { OnSelectAll(); });
}

void CDlgPrintClassInfo::OnInitDialog() {
  if (!m_diagram) return;
  // An entry's index is the class's position in the class list, so every
  // position gets an entry.
  for (const CClass* c : m_diagram->GetClasses()) AddString(kList, c ? c->GetName() : std::string());
}

void CDlgPrintClassInfo::OnSelectAll() {
  if (auto* list = GetItem<QListWidget>(kList)) list->selectAll();
}

// Reads the list directly, as this dialog has no DoDataExchange of its own. With the first and
// third entries marked, the selection becomes {0, 2} and the count 2. Marking nothing is accepted
// and gives an empty selection.
void CDlgPrintClassInfo::OnOK() {
  std::vector<int> chosen;
  CDataExchange dx(*this, true);
  dx.Selection(kList, chosen);
  m_selection = std::move(chosen);
  m_count = int(m_selection.size());
  EndDialog(kIdOk);
}
