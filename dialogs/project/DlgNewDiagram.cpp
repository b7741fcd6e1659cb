/*
 * Lets the user choose where a new diagram goes, its kind and its name, and creates nothing
 * itself. The choices form a chain: the model tab decides the parents, the parent decides the
 * kinds, and the kind decides the proposed name. Each handler therefore refreshes everything after
 * its own step and finishes with UpdateOk. m_parents and m_kinds run parallel to the entries of
 * their controls, so a selected index leads straight to its parent or kind.
 */
#include "dialogs/project/DlgNewDiagram.h"

#include <QListWidget>

#include "dialogs/project/ProjectDialogSupport.h"
#include "model/DiagramClasses.h"
#include "model/DiagramKindNames.h"
#include "model/ProjectDiagrams.h"
#include "views/ViewFactory.h"

using namespace newdiagram;

namespace {
DialogTemplate NewDiagramTemplate() {
  using K = ControlKind;
  return {CDlgNewDiagram::kTemplateId,
          "Neues Diagramm",
          {
              {kModelTabs, K::Tab},
              {kIdStatic, K::Label, "&Klassendiagramm"},
              {kParent, K::DropDownList},
              {kIdStatic, K::Label, "Diagramm&typ"},
              {kKinds, K::ListBox, "", 0, 0, 240, 110},
              {kIdStatic, K::Label, "Diagram&name"},
              {kName, K::Edit, "", 0, 0, 240},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}
}  // namespace

// For example, (1, false) yields class, use case, object, sequence and state, while (0, true)
// yields only the last three.
std::vector<int> OfferedDiagramKinds(int analysis, bool belowClassDiagram) {
  // A class diagram stands only at the top of a model; business processes
  // are analysed, not designed.
  std::vector<int> kinds;
  if (!belowClassDiagram) kinds.push_back(kDiagramClasses);
  if (analysis) kinds.push_back(kDiagramUseCase);
  for (int k : {kDiagramObject, kDiagramSequence, kDiagramState}) kinds.push_back(k);
  return kinds;
}

CDlgNewDiagram::CDlgNewDiagram(const CProjectDiagrams* project, QWidget* parent, std::function<bool(int)> kindShown)
    : CDlgBase(NewDiagramTemplate(), parent),
      m_project(project),
      m_kindShown(kindShown ? std::move(kindShown) : std::function<bool(int)>(CanEditDiagramKind)) {
  OnChanged(kModelTabs, [this] { OnTab(); });
  OnChanged(kParent, [this] { OnParentChosen(); });
  OnChanged(kKinds, [this] { OnKindChosen(); });
  OnChanged(kName, [this] { OnNameTyped(); });
}

void CDlgNewDiagram::DoDataExchange(CDataExchange& dx) { dx.Text(kName, m_name); }

void CDlgNewDiagram::OnInitDialog() {
  // Analysis must stay the first tab, since OnTab takes index 0 as analysis and any other as
  // design.
  AddTab(kModelTabs, ModelName(1), DiagramImage(6));
  AddTab(kModelTabs, ModelName(0), DiagramImage(8));
  SetCurSel(kModelTabs, 0);
  m_analysis = 1;
  // The order matters: FillKinds reads the m_parent set here, and ProposeName reads the m_kind set
  // by FillKinds.
  FillParents();
  FillKinds();
  ProposeName();
  UpdateOk();
}

void CDlgNewDiagram::FillParents() {
  ResetContent(kParent);
  // Slot 0 is null for the standalone entry; after it, each push_back is paired with an AddString
  // to keep the indexes equal.
  m_parents.assign(1, nullptr);
  AddString(kParent, ProjectDialogString(kIdsStandalone));
  if (m_project) {
    for (CDiagramBase* d : m_project->GetDiagrams()) {
      // Only parentless class diagrams of the chosen model pass. The IsClassDiagram test is also
      // what makes the static_cast below valid.
      if (!d->IsClassDiagram() || d->GetParent() || (d->IsAnalysis() != 0) != (m_analysis != 0)) continue;
      m_parents.push_back(static_cast<CDiagramClasses*>(d));
      AddString(kParent, d->GetName());
    }
  }
  // The first class diagram is preselected if there is one. With two matches m_parents has three
  // slots and index 1 is chosen; with none, index 0 means standalone.
  SetCurSel(kParent, m_parents.size() > 1 ? 1 : 0);
  m_parent = m_parents[GetCurSel(kParent)];
}

void CDlgNewDiagram::FillKinds() {
  ResetContent(kKinds);
  m_kinds.clear();
  auto* list = GetItem<QListWidget>(kKinds);
  for (int kind : OfferedDiagramKinds(m_analysis, m_parent != nullptr)) {
    if (!m_kindShown(kind)) continue;
    const int at = AddString(kKinds, GetDiagramKindName(kind, 0));
    if (list && at >= 0) list->item(at)->setIcon(DiagramImage(11 + kind));
    m_kinds.push_back(kind);
  }
  SetCurSel(kKinds, m_kinds.empty() ? -1 : 0);
  // With no kind to offer, m_kind is -1, which makes ProposeName give an empty name and CanConfirm
  // refuse.
  m_kind = m_kinds.empty() ? -1 : m_kinds.front();
}

void CDlgNewDiagram::ProposeName() {
  // This replaces m_name on every change of model, parent or kind, including a name typed before.
  m_name = m_project && m_kind >= 0 ? m_project->MakeDiagramName(m_kind, m_analysis) : std::string();
}

bool CDlgNewDiagram::CanConfirm() const {
  return !m_name.empty() && GetCurSel(kParent) >= 0 && GetCurSel(kKinds) >= 0;
}

void CDlgNewDiagram::UpdateOk(bool showFields) {
  // OnNameTyped passes false because the field already holds the text, so it is not written over
  // while the user types.
  if (showFields) UpdateData(false);
  EnableItem(kIdOk, CanConfirm());
}

void CDlgNewDiagram::OnTab() {
  m_analysis = GetCurSel(kModelTabs) == 0 ? 1 : 0;
  FillParents();
  FillKinds();
  ProposeName();
  UpdateOk();
}

void CDlgNewDiagram::OnParentChosen() {
  const int at = GetCurSel(kParent);
  m_parent = at >= 0 && at < int(m_parents.size()) ? m_parents[at] : nullptr;
  FillKinds();
  ProposeName();
  UpdateOk();
}

void CDlgNewDiagram::OnKindChosen() {
  const int at = GetCurSel(kKinds);
  m_kind = at >= 0 && at < int(m_kinds.size()) ? m_kinds[at] : -1;
  ProposeName();
  UpdateOk();
}

void CDlgNewDiagram::OnNameTyped() {
  ReadControls();
  UpdateOk(false);
}

void CDlgNewDiagram::OnOK() {
  if (!CanConfirm() || !UpdateData(true)) return;
  // A taken name leaves the dialog open with the input intact, so another can be entered.
  if (m_project && m_project->FindDiagramByName(m_name)) {
    ShowMessage(ProjectDialogString(kIdsDiagramNameTaken));
    return;
  }
  EndDialog(kIdOk);
}
