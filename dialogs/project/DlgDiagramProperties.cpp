/*
 * Edits one diagram through copies: the constructor copies the diagram's values into members,
 * DoDataExchange moves them between members and fields, and OnOK writes back those that differ.
 * The name takes a separate path through the open project, while the other fields go straight to
 * the diagram's setters. This dialog changes its diagram only in OnOK, and every early return
 * there leaves the dialog open.
 */
#include "dialogs/project/DlgDiagramProperties.h"

#include "dialogs/project/ProjectDialogSupport.h"
#include "model/DiagramBase.h"
#include "model/DiagramClasses.h"
#include "model/ProjectDiagrams.h"

using namespace diagramprops;

namespace {
DialogTemplate DiagramPropertiesTemplate() {
  using K = ControlKind;
  return {CDlgDiagramProperties::kTemplateId,
          "Diagrammeigenschaften",
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, 260},
              {kIdStatic, K::Label, "Diagrammtyp"},
              {kType, K::Edit, "", 0, kReadOnly},
              {kIdStatic, K::Label, "&Version"},
              {kVersion, K::Edit},
              {kIdStatic, K::Label, "&Autor(en)"},
              {kAuthors, K::MultiLineEdit},
              {kIdStatic, K::Label, "&Beschreibung"},
              {kDescription, K::MultiLineEdit, "", 0, 0, 0, 100},
              {kIdStatic, K::Label, "Erstellt am"},
              {kCreated, K::Edit, "", 0, kReadOnly},
              {kIdStatic, K::Label, "&Letzte Änderung am"},
              {kLastChange, K::Edit},
              {kRefresh, K::PushButton, "&Aktualisieren"},
              {kInfoShown, K::CheckBox, "in Diagramm anzeigen"},
              {kParent, K::PushButton, "&Elterndiagram", 0, kDisabled},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

// Sets the field when it differs; true when it did.
bool Write(const std::string& value, const std::string& (CDiagramBase::*get)() const,
           void (CDiagramBase::*set)(const std::string&), CDiagramBase& d) {
  // Equal text never reaches the setter, and the result tells WriteFields whether the diagram
  // really changed.
  if ((d.*get)() == value) return false;
  (d.*set)(value);
  return true;
}
}  // namespace

CDlgDiagramProperties::CDlgDiagramProperties(CDiagramBase& diagram, QWidget* parent)
    : CDlgBase(DiagramPropertiesTemplate(), parent),
      m_diagram(diagram),
      m_description(diagram.GetDescription()),
      m_lastChange(diagram.GetLastChange()),
      m_name(diagram.GetName()),
      m_type(DiagramTypeText(diagram)),
      m_created(diagram.GetCreated()),
      m_authors(diagram.GetAuthors()),
      m_infoShown(diagram.GetShowInfo() ? 1 : 0),
      m_version(diagram.GetVersion()) {
  OnClicked(kRefresh, [this] { OnRefresh(); });
  OnClicked(kParent, [this] { OnParent(); });
}

void CDlgDiagramProperties::DoDataExchange(CDataExchange& dx) {
  dx.Text(kDescription, m_description);
  dx.Text(kLastChange, m_lastChange);
  dx.Text(kName, m_name);
  dx.Text(kType, m_type);
  dx.Text(kCreated, m_created);
  dx.Text(kAuthors, m_authors);
  dx.Check(kInfoShown, m_infoShown);
  dx.Text(kVersion, m_version);
}

void CDlgDiagramProperties::OnInitDialog() {
  UpdateData(false);
  // The template creates this button disabled; it becomes usable only when there is a parent for
  // OnParent to open.
  EnableItem(kParent, m_diagram.GetParent() != nullptr);
}

void CDlgDiagramProperties::OnRefresh() {
  // Typed text must be read into the members first, because UpdateData(false) shows all members
  // again and would replace unread input with the old values.
  ReadControls();
  m_lastChange = DiagramDate(Now());
  UpdateData(false);
}

void CDlgDiagramProperties::OnParent() {
  if (CDiagramClasses* parent = m_diagram.GetParent()) {
    // The nested dialog edits the parent diagram and writes it on its own OK, so that change stays
    // even if this dialog is cancelled.
    CDlgDiagramProperties dialog(*parent, this);
    dialog.DoModal();
  }
}

bool CDlgDiagramProperties::WriteFields() {
  bool changed = Write(m_lastChange, &CDiagramBase::GetLastChange, &CDiagramBase::SetLastChange, m_diagram);
  // The |= evaluates its right side every time; a short-circuiting || would skip the remaining
  // writes after the first difference.
  changed |= Write(m_description, &CDiagramBase::GetDescription, &CDiagramBase::SetDescription, m_diagram);
  changed |= Write(m_authors, &CDiagramBase::GetAuthors, &CDiagramBase::SetAuthors, m_diagram);
  changed |= Write(m_version, &CDiagramBase::GetVersion, &CDiagramBase::SetVersion, m_diagram);
  // Both sides are reduced to on or off, so a stored 2 and a ticked box (1) count as equal.
  if ((m_diagram.GetShowInfo() != 0) != (m_infoShown != 0)) {
    m_diagram.SetShowInfo(m_infoShown ? 1 : 0);
    changed = true;
  }
  return changed;
}

void CDlgDiagramProperties::OnOK() {
  if (!UpdateData(true)) return;
  CProjectDiagrams* project = GetCurrentProjectDiagrams();
  // Without an open project this is false: the name field is then left unwritten while the other
  // fields are still stored.
  const bool rename = project && m_name != m_diagram.GetName();
  // A name the project would refuse is refused before anything is written.
  if (rename) {
    // Finding the diagram itself under the new name is no clash; only another holder blocks it.
    const CDiagramBase* holder = project->FindDiagramByName(m_name);
    if (m_name.empty() || (holder && holder != &m_diagram)) {
      ShowMessage(ProjectDialogString(kIdsDiagramNameTaken));
      return;
    }
  }
  m_changed = WriteFields();
  if (rename) {
    if (!project->RenameDiagram(&m_diagram, m_name)) {
      ShowMessage(ProjectDialogString(kIdsDiagramNameTaken));
      return;
    }
    m_changed = true;
  }
  if (CProjectServices* services = GetCurrentProject()) {
    // The modified flag depends on a real change, whereas the views are updated after each
    // completed OK.
    if (m_changed) services->SetModifiedFlag(true);
    services->UpdateAllViews();
  }
  EndDialog(kIdOk);
}
