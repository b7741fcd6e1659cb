/*
 * Builds new operations for one class. Parameters go straight into a working COperation while the
 * user edits, whereas the other entries stay in member variables until CreateOperation copies them
 * over and hands the object to the class. After an apply a fresh working object takes its place;
 * after a cancel the unfinished one dies with the dialog. CParameterListPart shows and edits the
 * parameters, and StereotypeRule decides which controls are usable.
 */
#include "dialogs/class/DlgNewOperation.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "model/Class.h"
#include "model/ClassDialogRequests.h"
#include "model/DiagramClasses.h"
#include "model/NameNormalize.h"
#include "model/Operation.h"

namespace {
constexpr int kIdParameterLabel = 1087, kIdParameters = 1167, kIdVisibilityGroup = 1105, kIdPublic = 1136,
              kIdProtected = 1144, kIdPrivate = 1151, kIdFriendly = 1157, kIdName = 1128, kIdStereotypeLine = 1028,
              kIdShown = 1156, kIdReturnTypeLabel = 1081, kIdReturnType = 1039, kIdPropertiesGroup = 1093,
              kIdClassOperation = 1036, kIdAbstract = 1159, kIdDescription = 1009, kIdImplementationLabel = 1106,
              kIdImplementation = 1013, kIdAddParameter = 1117, kIdRemoveParameter = 1173;
constexpr int kIdDescriptionLabel = 30005;
constexpr int kVisibilityButtons[] = {kIdPublic, kIdProtected, kIdPrivate, kIdFriendly};
}  // namespace

DialogTemplate NewOperationTemplate() {
  using K = ControlKind;
  return {CDlgNewOperation::kTemplateId,
          "Neue Operation",
          {
              {kIdStatic, K::Label, "&Name"},
              {kIdName, K::Edit, "", 0, 0, 200},
              {kIdStereotypeLine, K::CheckBox, "Stereotyp"},
              {kIdShown, K::CheckBox, "Anzeigen"},
              {kIdReturnTypeLabel, K::Label, "&Rückgabetyp"},
              {kIdReturnType, K::ComboBox, "", 0, kSorted},
              {kIdVisibilityGroup, K::GroupBox, "&Sichtbarkeit"},
              {kIdPublic, K::RadioButton, "Public", kIdVisibilityGroup},
              {kIdProtected, K::RadioButton, "Protected", kIdVisibilityGroup},
              {kIdPrivate, K::RadioButton, "Private", kIdVisibilityGroup},
              {kIdFriendly, K::RadioButton, "Friendly", kIdVisibilityGroup},
              {kIdPropertiesGroup, K::GroupBox, "&Eigenschaften"},
              {kIdClassOperation, K::CheckBox, "Klassenoperation", kIdPropertiesGroup},
              {kIdAbstract, K::CheckBox, "Abstrakt", kIdPropertiesGroup},
              {kIdParameterLabel, K::Label, "&Parameterliste", 0, kNewColumn},
              {kIdParameters, K::ListView, "", 0, 0, 300},
              {kIdAddParameter, K::PushButton, "Hinzufügen"},
              {kIdRemoveParameter, K::PushButton, "Entfernen"},
              {kIdDescriptionLabel, K::Label, "&Beschreibung"},
              {kIdDescription, K::MultiLineEdit, "", 0, 0, 300, 70},
              {kIdImplementationLabel, K::Label, "Implementierung"},
              {kIdImplementation, K::MultiLineEdit, "", 0, 0, 300, 70},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
              {CDlgNewOperation::kIdApply, K::PushButton, "Anwenden", 0, kButtonRow},
          }};
}

CDlgNewOperation::CDlgNewOperation(CClass& c, CDiagramClasses& diagram, const CTypeList* types, QWidget* parent)
    : CDlgBase(NewOperationTemplate(), parent),
      m_diagram(diagram),
      m_class(c),
      m_types(types),
      m_parameters(*this, kIdParameters, kIdRemoveParameter) {
  OnClicked(kIdStereotypeLine, [this] { StereotypeRule(); });
  // Class operation and abstract exclude each other: ticking one disables the other's box, and
  // clearing it enables that box again.
  OnClicked(kIdClassOperation, [this] {
    ReadControls();
    EnableItem(kIdAbstract, m_classOperation == 0);
  });
  OnClicked(kIdAbstract, [this] {
    ReadControls();
    EnableItem(kIdClassOperation, m_abstract == 0);
  });
  OnChanged(kIdParameters, [this] { m_parameters.OnSelectionChanged(); });
  // The check matters because -1, which stands for no selection, would tell EditParameter to add a
  // new parameter.
  OnDoubleClicked(kIdParameters, [this] {
    if (m_parameters.Selected() >= 0) EditParameter(m_parameters.Selected());
  });
  OnClicked(kIdAddParameter, [this] { EditParameter(-1); });
  OnClicked(kIdRemoveParameter, [this] { RemoveParameter(); });
  // A refused "Anwenden" leaves the fields and the parameters as they are,
  // for the user to mend.
  OnClicked(kIdApply, [this] {
    if (!CreateOperation()) return;
    ResetFields();
    // CreateOperation has given the previous object to the class, so m_working is null here.
    // Without a new one, adding parameters would do nothing and the next creation would be
    // refused.
    m_working = std::make_unique<COperation>();
  });
}

// Defined here because the header only declares COperation, and the unique_ptr needs the complete
// type to delete it.
CDlgNewOperation::~CDlgNewOperation() = default;

void CDlgNewOperation::DoDataExchange(CDataExchange& dx) {
  dx.Radio(kIdPublic, m_visibility);
  dx.Text(kIdName, m_name);
  dx.Check(kIdStereotypeLine, m_stereotypeLine);
  dx.Check(kIdShown, m_shown);
  dx.Text(kIdReturnType, m_returnType);
  dx.Check(kIdClassOperation, m_classOperation);
  dx.Check(kIdAbstract, m_abstract);
  dx.Text(kIdDescription, m_description);
  dx.Text(kIdImplementation, m_implementation);
}

void CDlgNewOperation::OnInitDialog() {
  m_parameters.SetUpColumns();
  for (const auto& t : TypeChoicesOf(m_types)) AddString(kIdReturnType, t);
  if (!m_applyAllowed) EnableItem(kIdApply, false);
  EnableItem(kIdRemoveParameter, false);
  ResetFields();
  m_working = std::make_unique<COperation>();
}

// Runs while m_working is null, both at the start and after an apply, so nothing in it may rely on
// a working operation. The visibility is kept from the previous operation.
void CDlgNewOperation::ResetFields() {
  m_operationCount = m_class.GetOperationCount();
  m_description.clear();
  m_implementation.clear();
  m_returnType = "void";
  m_stereotypeLine = m_classOperation = m_abstract = 0;
  m_shown = 1;
  // The remembered row is dropped before the list is emptied, so no index into the old rows
  // survives.
  m_parameters.ClearSelection();
  ResetContent(kIdParameters);
  if (m_diagram.IsAnalysis()) {
    for (int id : kVisibilityButtons) EnableItem(id, false);
    for (int id : {kIdVisibilityGroup, kIdReturnType, kIdReturnTypeLabel, kIdAddParameter, kIdRemoveParameter,
                   kIdParameters, kIdParameterLabel, kIdImplementation, kIdImplementationLabel})
      EnableItem(id, false);
  }
  // A class with no operations gets the proposal "Operation1", one with 4 gets "Operation5".
  m_name = "Operation" + std::to_string(m_operationCount + 1);
  // Must precede StereotypeRule, which reads the controls back into the members.
  UpdateData(false);
  StereotypeRule();
}

// Besides switching controls, this changes data: a click on the stereotype box in either direction
// clears the class-operation and abstract marks, and ticking it also removes the parameters
// entered so far. Clearing the box does not bring them back.
void CDlgNewOperation::StereotypeRule() {
  ReadControls();
  // The marks are cleared in the members and in the controls alike. With neither set, neither
  // excludes the other, so the last loop can enable both boxes together.
  m_classOperation = m_abstract = 0;
  CheckItem(kIdClassOperation, false);
  CheckItem(kIdAbstract, false);
  if (m_stereotypeLine) {
    if (m_working) m_working->RemoveAllParameters();
    m_parameters.ClearSelection();
    FillParameterList();
  }
  const bool plain = m_stereotypeLine == 0;
  const bool design = !m_diagram.IsAnalysis();
  for (int id : kVisibilityButtons) EnableItem(id, design && plain);
  for (int id : {kIdReturnType, kIdReturnTypeLabel, kIdParameters, kIdParameterLabel, kIdImplementation,
                 kIdImplementationLabel})
    EnableItem(id, design && plain);
  // Adding a parameter needs the parameter dialog.
  EnableItem(kIdAddParameter, design && plain && CanRunDialog(EditParameterRequest::kTemplateId));
  // The list part switches this button on selection changes; here the diagram kind and the
  // stereotype line count as well.
  EnableItem(kIdRemoveParameter, design && plain && m_parameters.Selected() >= 0);
  for (int id : {kIdPropertiesGroup, kIdVisibilityGroup, kIdShown, kIdDescription, kIdDescriptionLabel,
                 kIdClassOperation, kIdAbstract})
    EnableItem(id, plain);
}

void CDlgNewOperation::FillParameterList() { m_parameters.Fill(m_working.get()); }

void CDlgNewOperation::EditParameter(int index) {
  if (m_working) m_parameters.Edit(*m_working, index, m_types);
}

void CDlgNewOperation::RemoveParameter() {
  if (m_working) m_parameters.RemoveSelected(*m_working);
}

void CDlgNewOperation::OnOK() {
  if (CreateOperation()) EndDialog(kIdOk);
}

bool CDlgNewOperation::CreateOperation() {
  // There is no working operation before the dialog is initialized or after a successful OK, so a
  // repeated call creates nothing.
  if (!m_working || !UpdateData(true)) return false;
  m_createdAny = 1;
  // GetName later returns this stored form. Analysis diagrams keep the name as typed.
  if (!m_diagram.IsAnalysis()) m_name = NormalizeDesignName(m_name);
  COperation& op = *m_working;
  op.SetName(m_name);
  op.SetDescription(m_description);
  op.SetImplementation(m_implementation);
  op.SetVisibility(m_visibility);
  op.SetStereotypeLine(m_stereotypeLine);
  op.SetShown(m_shown);
  op.SetType(m_returnType);
  op.SetClassScope(m_classOperation);
  op.SetAbstract(m_abstract);
  // release() gives up ownership, so the dialog's destructor does not delete the operation the
  // class now holds. From here on m_working is null.
  m_class.AddOperation(m_working.release());
  m_class.SetModified(1);
  UpdateProjectViews(&m_class);
  return true;
}
