/*
 * Builds and runs the operation page of the class sheet. Selecting an entry copies that operation
 * into the fields, enables the controls that suit it and lists its parameters; from then on the
 * handlers write each change straight into the operation of the class copy. What can be edited
 * depends on the diagram being analysis or design, on the stereotype line and on the operation
 * being a constructor. The shared base page does the moving, the deleting and the writing back to
 * the class.
 */
#include "dialogs/class/DlgEditClassOperation.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "dialogs/class/ClassMemberCopies.h"
#include "model/ClassDialogRequests.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "res/Icons.h"

using namespace operationpage;

const char* const kMsgOperationStereotypeRefused =
    "Änderung zum Stereotypen nicht möglich !!\n\nOperation hat Verbindung zu Analyse/Entwurf";

namespace {
// Filled by position, so the strings must keep the field order of MemberPageTexts: no twin,
// analysis side linked, design side linked, and last the follow-up question about the twin.
const MemberPageTexts kTexts = {
    "Operation '%s' löschen ?",
    "Operation '%s' löschen ?\n\nDie Operation hat eine Verbindung zum Entwurf !",
    "Operation '%s' löschen ?\n\nDie Operation wurde in der Analyse erstellt !!\n\nDas Löschen der Operation bewirkt "
    "keine Änderung zum Analyse - Diagramm",
    "Verbundene Operation '%s' ebenfalls löschen ?",
};
}  // namespace

DialogTemplate EditClassOperationTemplate() {
  using K = ControlKind;
  return {CDlgEditClassOperation::kTemplateId,
          "Operationen",
          JoinRows({
              MemberListRows({kList, kUpDown, kAdd, kRemove}, "&Aktuelle Operation"),
              {
                  {kReturnTypeLabel, K::Label, "&Rückgabetyp"},
                  {kReturnType, K::ComboBox, "", 0, kSorted},
              },
              VisibilityAndDisplayRows(kShown),
              {
                  {kPropertiesGroup, K::GroupBox, "&Eigenschaften"},
                  {kClassOperation, K::CheckBox, "Klassenoperation", kPropertiesGroup},
                  {kAbstract, K::CheckBox, "Abstrakt", kPropertiesGroup},
                  {kParameterLabel, K::Label, "Parameterliste", 0, kNewColumn},
                  {kParameters, K::ListView, "", 0, 0, 300},
                  {kAddParameter, K::PushButton, "Hinzufügen"},
                  {kRemoveParameter, K::PushButton, "Entfernen"},
                  {kDescriptionLabel, K::Label, "Beschreibung"},
                  {kDescription, K::MultiLineEdit, "", 0, 0, 300, 70},
                  {kImplementationLabel, K::Label, "Implementierung"},
                  {kImplementation, K::MultiLineEdit, "", 0, 0, 300, 70},
              },
          })};
}

CDlgEditClassOperation::CDlgEditClassOperation()
    : CDlgEditClassMemberPage<COperation>(EditClassOperationTemplate(), {kList, kUpDown, kAdd, kRemove}, kTexts),
      m_parameters(*this, kParameters, kRemoveParameter) {
  OnClicked(kStereotypeLine, [this] { StereotypeRule(); });
  // The name is part of the entry text, so the operation is renamed first and its entry rewritten
  // from it. With no entry selected there is nothing to rename.
  OnChanged(kName, [this] {
    if (Selected() < 0) return;
    EditCurrent([this](COperation& op) {
      op.SetName(m_name);
      RewriteSelectedEntry();
    });
  });
  OnChanged(kReturnType, [this] { EditCurrent([this](COperation& op) { op.SetType(m_returnType); }); });
  OnChanged(kDescription, [this] { EditCurrent([this](COperation& op) { op.SetDescription(m_description); }); });
  OnChanged(kImplementation,
            [this] { EditCurrent([this](COperation& op) { op.SetImplementation(m_implementation); }); });
  OnClicked(kShown, [this] { EditCurrent([this](COperation& op) { op.SetShown(m_shown); }); });
  // The fields are read first because the enabling needs the new state of the box: ticking it sets
  // m_classOperation to 1 and disables "Abstrakt", clearing it enables "Abstrakt" again. The
  // handler of kAbstract mirrors this.
  OnClicked(kClassOperation, [this] {
    ReadControls();
    EnableItem(kAbstract, m_classOperation == 0);
    EditCurrent([this](COperation& op) { op.SetClassScope(m_classOperation); });
  });
  OnClicked(kAbstract, [this] {
    ReadControls();
    EnableItem(kClassOperation, m_abstract == 0);
    EditCurrent([this](COperation& op) { op.SetAbstract(m_abstract); });
  });
  // The visibility alone does not enable Apply; it is written back all the same.
  for (int v = 0; v < 4; ++v)
    OnClicked(kVisibilityButtons[v],
              [this, v] { EditCurrent([v](COperation& op) { op.SetVisibility(v); }, false); });
  // Parameters change the class copy without marking the page modified.
  OnChanged(kParameters, [this] { m_parameters.OnSelectionChanged(); });
  // The index check matters because Edit takes -1 as the request for a new parameter, as the add
  // button below passes it; a double-click without a selected row must not end up there.
  OnDoubleClicked(kParameters, [this] {
    if (m_current && m_parameters.Selected() >= 0) m_parameters.Edit(*m_current, m_parameters.Selected(), m_types);
  });
  OnClicked(kAddParameter, [this] {
    if (m_current) m_parameters.Edit(*m_current, -1, m_types);
  });
  OnClicked(kRemoveParameter, [this] {
    if (m_current) m_parameters.RemoveSelected(*m_current);
  });
}

// Only the value 1 asks for normalised names; any other number gives a plain copy.
bool CDlgEditClassOperation::CopyOperations(const CClass& source, CClass& destination, int normalise) {
  return CopyMembers<COperation>(source, destination, normalise == 1);
}

void CDlgEditClassOperation::RelinkTwins(const CClass& a, CClass& b) { RelinkMemberTwins<COperation>(a, b); }

void CDlgEditClassOperation::DoDataExchange(CDataExchange& dx) {
  // The radio value is the button's place in the group that starts at kPublic, the same number the
  // click handlers store: 0 for kPublic, 2 for kPrivate.
  dx.Radio(kPublic, m_visibility);
  dx.Check(kStereotypeLine, m_stereotypeLine);
  dx.Check(kShown, m_shown);
  dx.Text(kName, m_name);
  dx.Text(kReturnType, m_returnType);
  dx.Check(kClassOperation, m_classOperation);
  dx.Check(kAbstract, m_abstract);
  dx.Text(kDescription, m_description);
  dx.Text(kImplementation, m_implementation);
}

// The type choices and the parameter columns must exist before the base call, since that call
// selects the first operation and so fills both.
void CDlgEditClassOperation::OnInitDialog() {
  for (const auto& t : TypeChoicesOf(m_types)) AddString(kReturnType, t);
  m_parameters.SetUpColumns();
  ResetContent(kParameters);
  CDlgEditClassMemberPage<COperation>::OnInitDialog();
  // Selecting the first operation may have enabled this button through UpdateControls, but no
  // parameter is selected yet, so it is disabled last.
  EnableItem(kRemoveParameter, false);
}

// Accepts null and answers false, which UpdateControls relies on when no operation is current. In
// an analysis diagram an empty return type means nothing special.
bool CDlgEditClassOperation::IsConstructor(const COperation* op) const {
  return op && !IsAnalysis() && op->GetType().empty();
}

void CDlgEditClassOperation::LoadFields(const COperation& op) {
  m_shown = op.IsShown();
  m_visibility = op.GetVisibility();
  m_stereotypeLine = op.IsStereotypeLine();
  m_returnType = op.GetType();
  m_name = op.GetName();
  m_classOperation = op.IsClassScope();
  m_abstract = op.IsAbstract();
  m_description = op.GetDescription();
  m_implementation = op.GetImplementation();
}

void CDlgEditClassOperation::AfterSelection() {
  m_parameters.Fill(m_current);
  m_parameters.ClearSelection();
}

// Works from coarse to fine: first by list content and stereotype line, then by the exclusion of
// the two check boxes, and last by the constructor rule. Later steps override earlier ones, so
// their order matters.
void CDlgEditClassOperation::UpdateControls(int withSelection) {
  ReadControls();
  const bool on = withSelection ? true : GetCount(kList) > 0;
  // A stereotype line keeps only its name and list controls. With m_stereotypeLine at 1 and a
  // selection, `on` is true and `detail` false, so it can still be renamed, moved or removed while
  // the other fields are disabled.
  const bool detail = withSelection ? m_stereotypeLine == 0 : on;
  for (int id : {kList, kOrderLabel, kName, kNameLabel, kStereotypeLine, kRemove, kUpDown}) EnableItem(id, on);
  const bool designDetail = !IsAnalysis() && detail;
  EnableItem(kVisibilityGroup, designDetail);
  for (int id : kVisibilityButtons) EnableItem(id, designDetail);
  for (int id : {kReturnType, kReturnTypeLabel, kAddParameter, kRemoveParameter, kParameters, kParameterLabel,
                 kImplementation, kImplementationLabel})
    EnableItem(id, designDetail);
  for (int id : {kDisplayGroup, kShown, kClassOperation, kAbstract, kDescription, kDescriptionLabel, kPropertiesGroup})
    EnableItem(id, detail);
  // "Klassenoperation" and "Abstrakt" exclude each other.
  EnableItem(kAbstract, detail && m_classOperation == 0);
  EnableItem(kClassOperation, detail && m_abstract == 0);
  // Has to come last, because it takes back what the rules above enabled. The visibility stays
  // open, while the name, return type, removal and stereotype box are closed; parameters and
  // implementation keep the state set above.
  if (IsConstructor(m_current)) {
    EnableItem(kVisibilityGroup, true);
    for (int id : kVisibilityButtons) EnableItem(id, true);
    for (int id : {kReturnType, kReturnTypeLabel, kPropertiesGroup, kAbstract, kClassOperation, kShown,
                   kDisplayGroup, kStereotypeLine, kRemove, kName, kNameLabel})
      EnableItem(id, false);
  }
}

// Needs the diagram for the request. Closing with OK is not enough: the dialog must also report
// that it created an operation.
bool CDlgEditClassOperation::RunNewMemberDialog() {
  if (!m_diagram) return false;
  NewOperationRequest request(*m_diagram, m_classCopy, m_types);
  request.allowApply = false;
  return RunModalDialog(request) == kIdOk && request.created;
}

void CDlgEditClassOperation::StereotypeRule() {
  ReadControls();
  if (COperation* op = m_current) {
    // An operation linked to the other model cannot become a stereotype line. The box was already
    // toggled by the click, so both the field and the control are set back before leaving.
    if (op->GetTwin()) {
      ShowMessage(kMsgOperationStereotypeRefused);
      m_stereotypeLine = 0;
      CheckItem(kStereotypeLine, false);
      return;
    }
    op->SetStereotypeLine(m_stereotypeLine);
    SetModified();
    RewriteSelectedEntry();
    UpdateControls(1);
    // Only switching the line on drops the parameters; the list is then refilled from the
    // operation, so that it shows none.
    if (m_stereotypeLine) {
      op->RemoveAllParameters();
      m_parameters.ClearSelection();
      m_parameters.Fill(op);
    }
    // Both directions reset the details. The stored type is "void" even for a stereotype line,
    // because an empty type would make IsConstructor take the operation for a constructor.
    op->SetType("void");
    op->SetDescription({});
    op->SetImplementation({});
    op->SetClassScope(0);
    op->SetAbstract(0);
  }
  // The fields are reset only now, because UpdateControls above reads the controls and would
  // overwrite them with the old contents.
  m_returnType = m_stereotypeLine ? "" : "void";
  m_description.clear();
  m_implementation.clear();
  m_shown = 1;
  m_classOperation = m_abstract = 0;
  UpdateData(false);
}

// Without created controls there is no list to refresh, and analysis classes have no constructors
// to rename. Otherwise the copy is renamed too, so that a later apply does not write the old
// constructor name back.
void CDlgEditClassOperation::OnClassRenamed(const std::string& from, const std::string& to) {
  if (!IsCreated() || IsAnalysis()) return;
  m_classCopy.RenameConstructors(from, to);
  // Entry i of the list stands for operation i of the copy, so the texts are replaced in place and
  // the selection need not be rebuilt.
  const auto& list = m_classCopy.GetOperations();
  for (int i = 0; i < static_cast<int>(list.size()) && i < GetCount(kList); ++i)
    ReplaceString(kList, i, MemberEntryText(*list[i]));
  if (m_current) SetItemText(kName, m_current->GetName());
}

// The tab shows the picture of the palette button that makes a new operation.
QIcon CDlgEditClassOperation::TabIcon() const { return CommandIcon(32776); }
