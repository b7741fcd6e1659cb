/*
 * Edits a working copy of one operation and writes it back on OK. Scalar values pass through
 * DoDataExchange, while the parameters are kept by m_parameters, which has its own Fill, Entries
 * and name check beside the exchange. The three flag boxes are tied together by OnFlag and
 * EnableFlags, which read the members and not the controls, so ReadControls has to run first after
 * a click. OnInitDialog also locks the controls that the constructor and destructor may not
 * change.
 */
#include "dialogs/typelist/DlgEditElementaryOperation.h"

#include "model/TypeList.h"
#include "model/TypeListEntries.h"

using namespace elementaryoperation;

namespace {
// The boxes that exclude each other; the constructor hooks them up and OnFlag clears the others
// through this list.
constexpr int kFlags[] = {kStaticBox, kVirtual, kPureVirtual};
}

DialogTemplate EditElementaryOperationTemplate() {
  using K = ControlKind;
  return {CDlgEditElementaryOperation::kTemplateId,
          "Elementare Operation bearbeiten",
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, 200},
              {kIdStatic, K::Label, "&Typ"},
              {kReturnType, K::ComboBox},
              {kStaticBox, K::CheckBox, "&static"},
              {kVirtual, K::CheckBox, "&virtual"},
              {kPureVirtual, K::CheckBox, "&pure virtual"},
              {kIdStatic, K::Label, "Text"},
              {kText, K::MultiLineEdit, "", 0, 0, 280, 110},
              {kParameterGroup, K::GroupBox, "P&arameter", 0, kNewColumn},
              {kParameters, K::ListBox, "", kParameterGroup, 0, 220},
              {kIdStatic, K::Label, "T&yp", kParameterGroup},
              {kParameterType, K::ComboBox, "", kParameterGroup},
              {kIdStatic, K::Label, "N&ame", kParameterGroup},
              {kParameterName, K::Edit, "", kParameterGroup},
              {kAddParameter, K::PushButton, "Hinzufügen", kParameterGroup},
              {kRemoveParameter, K::PushButton, "Entfernen", kParameterGroup},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditElementaryOperation::CDlgEditElementaryOperation(CElementaryOperation& operation, const CTypeList* types,
                                                         QWidget* parent)
    : CDlgBase(EditElementaryOperationTemplate(), parent),
      m_parameters(*this, {kParameters, kParameterType, kParameterName, kParameterName},
                   [](const std::string& entry) {
                     // These two functions must undo each other: "int count" splits into "int" and
                     // "count" for the two fields, and the second function joins them with one
                     // blank again.
                     TypeAndName parts = SplitTypeAndName(entry);
                     return std::make_pair(parts.type, parts.name);
                   },
                   [](const std::string& type, const std::string& name) { return type + " " + name; }),
      m_operation(operation),
      m_types(types) {
  // id is captured by value, because the loop variable is gone by the time a box is clicked.
  for (int id : kFlags) OnClicked(id, [this, id] { OnFlag(id); });
  OnClicked(kAddParameter, [this] { m_parameters.Add(); });
  OnClicked(kRemoveParameter, [this] { m_parameters.Remove(); });
}

void CDlgEditElementaryOperation::DoDataExchange(CDataExchange& dx) {
  dx.Text(kName, m_name);
  // The constructor and destructor are named after their class.
  if (dx.IsValidating() && !m_operation.IsDefaultMember()) CheckName(dx, kName, m_name, true);
  dx.Text(kReturnType, m_returnType);
  dx.Check(kStaticBox, m_static);
  dx.Check(kVirtual, m_virtual);
  dx.Check(kPureVirtual, m_pureVirtual);
  dx.Text(kText, m_text);
  if (dx.IsValidating()) {
    // Covers all entries in the list, as earlier ones may have been typed before the one now in
    // the fields.
    CheckStorableEntries(dx, kParameters, m_parameters.Entries());
    m_parameters.CheckNames(dx, kParameterName);
  }
}

void CDlgEditElementaryOperation::OnInitDialog() {
  FillTypeCombo(*this, kParameterType, m_types, false);
  FillTypeCombo(*this, kReturnType, m_types, false);
  m_static = m_operation.IsStatic();
  m_virtual = m_operation.IsVirtual();
  m_pureVirtual = m_operation.IsPureVirtual();
  m_text = m_operation.GetBody();
  m_name = m_operation.GetName();
  m_returnType = m_operation.GetReturnType();
  UpdateData(false);
  // Entry 0 is shown in the fields, so that editing them changes what it holds.
  m_parameters.Fill(m_operation.GetParameters(), 0);
  // Must come before the locking below: for a constructor without flags it enables all three
  // boxes, which would undo the lock if it ran later.
  EnableFlags();
  if (m_operation.IsDefaultMember())
    for (int id : {int(kName), int(kReturnType), int(kStaticBox), int(kVirtual), int(kPureVirtual)})
      EnableItem(id, false);
  // A leading tilde marks a destructor. The comparison also holds for an empty name, which does
  // not match and leaves the parameters enabled.
  if (m_name.compare(0, 1, "~") == 0)
    for (int id : {kParameters, kParameterType, kParameterName, kAddParameter, kRemoveParameter})
      EnableItem(id, false);
}

// Clicking virtual on makes m_virtual 1 and unchecks the other two boxes. The second ReadControls
// carries the cleared boxes into the members, which EnableFlags reads next. Clicking a box off
// skips the clearing and just lets EnableFlags open the others again.
void CDlgEditElementaryOperation::OnFlag(int id) {
  ReadControls();
  const bool set = (id == kStaticBox ? m_static : id == kVirtual ? m_virtual : m_pureVirtual) != 0;
  if (set) {
    for (int other : kFlags)
      if (other != id) CheckItem(other, false);
    ReadControls();
  }
  EnableFlags();
}

// With only m_virtual set, the virtual box stays enabled so that it can be cleared, and the other
// two are disabled. With no flag set, all three are enabled.
void CDlgEditElementaryOperation::EnableFlags() {
  EnableItem(kStaticBox, !m_virtual && !m_pureVirtual);
  EnableItem(kVirtual, !m_static && !m_pureVirtual);
  EnableItem(kPureVirtual, !m_static && !m_virtual);
}

// Validation comes first, so a refused name or parameter leaves the operation as it was.
void CDlgEditElementaryOperation::OnOK() {
  if (!UpdateData(true)) return;
  m_operation.SetStatic(m_static != 0);
  m_operation.SetVirtual(m_virtual != 0);
  m_operation.SetPureVirtual(m_pureVirtual != 0);
  m_operation.SetBody(m_text);
  m_operation.SetName(m_name);
  m_operation.SetReturnType(m_returnType);
  m_operation.GetParameters() = m_parameters.Entries();
  EndDialog(kIdOk);
}
