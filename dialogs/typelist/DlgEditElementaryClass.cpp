/*
 * Edits an elementary class through two lists that are kept in different ways. Operations live in
 * the class itself and the list box mirrors them, index for index, while attributes live in the
 * list box until OnOK copies them back. Accessors made for a new attribute go into the class at
 * once and are remembered in m_accessors, so that OnCancel can take them out. The scalar fields
 * travel through DoDataExchange.
 */
#include "dialogs/typelist/DlgEditElementaryClass.h"

#include <algorithm>

#include "dialogs/typelist/TypeListDialogSupport.h"
#include "model/TypeList.h"
#include "model/TypeListEntries.h"

using namespace elementaryclass;

namespace {
// Operations 0 and 1 are the constructor and destructor made with the class.
constexpr int kFirstRemovableOperation = 2;
}

DialogTemplate EditElementaryClassTemplate() {
  using K = ControlKind;
  return {CDlgEditElementaryClass::kTemplateId,
          "Elementare Klasse bearbeiten",
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, 200},
              {kIdStatic, K::Label, "Abgeleitet &von"},
              {kBaseClass, K::ComboBox},
              {kAccessors, K::CheckBox, "&Get/Set-Operationen erzeugen"},
              {kIdStatic, K::Label, "&Beschreibung"},
              {kDescription, K::MultiLineEdit, "", 0, 0, 260, 90},
              {kAttributeGroup, K::GroupBox, "&Attribute", 0, kNewColumn},
              {kAttributes, K::ListBox, "", kAttributeGroup, 0, 300},
              {kEditAttribute, K::PushButton, "Bearbeiten", kAttributeGroup},
              {kAddAttribute, K::PushButton, "Hinzufügen", kAttributeGroup},
              {kRemoveAttribute, K::PushButton, "Entfernen", kAttributeGroup},
              {kOperationGroup, K::GroupBox, "&Operationen"},
              {kOperations, K::ListBox, "", kOperationGroup, 0, 300},
              {kEditOperation, K::PushButton, "Bearbeiten", kOperationGroup},
              {kAddOperation, K::PushButton, "Hinzufügen", kOperationGroup},
              {kRemoveOperation, K::PushButton, "Entfernen", kOperationGroup},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

// Copies the scalar values into members, so that base class and description can be edited without
// touching the class. m_class is a reference and must outlive the dialog.
CDlgEditElementaryClass::CDlgEditElementaryClass(CElementaryClass& elementaryClass, const CTypeList* types,
                                                 QWidget* parent)
    : CDlgBase(EditElementaryClassTemplate(), parent),
      m_name(elementaryClass.GetName()),
      m_openedName(elementaryClass.GetName()),
      m_baseClass(elementaryClass.GetBaseClass()),
      m_description(elementaryClass.GetDescription()),
      m_class(elementaryClass),
      m_types(types) {
  OnChanged(kName, [this] { OnNameChanged(); });
  OnClicked(kAddAttribute, [this] { AddAttribute(); });
  OnClicked(kEditAttribute, [this] { EditAttribute(); });
  OnDoubleClicked(kAttributes, [this] { EditAttribute(); });
  OnClicked(kRemoveAttribute, [this] { RemoveAttribute(); });
  OnClicked(kAddOperation, [this] { AddOperation(); });
  OnClicked(kEditOperation, [this] { EditOperation(); });
  OnDoubleClicked(kOperations, [this] { EditOperation(); });
  OnClicked(kRemoveOperation, [this] { RemoveOperation(); });
}

void CDlgEditElementaryClass::DoDataExchange(CDataExchange& dx) {
  dx.Text(kName, m_name);
  if (dx.IsValidating()) CheckName(dx, kName, m_name);
  dx.Text(kBaseClass, m_baseClass);
  dx.Check(kAccessors, m_generateAccessors);
  dx.Text(kDescription, m_description);
  // All attribute entries are checked, not just the selected one, because OnOK writes the whole
  // list.
  if (dx.IsValidating()) CheckStorableEntries(dx, kAttributes, ListEntries(*this, kAttributes));
}

void CDlgEditElementaryClass::OnInitDialog() {
  FillTypeCombo(*this, kBaseClass, m_types, true);
  for (const auto& a : m_class.GetAttributes()) AddString(kAttributes, a);
  SetCurSel(kAttributes, 0);
  FillOperations();
  UpdateData(false);
}

// Adds the declarations in the class's own order. EditOperation and RemoveOperation use the list
// index as the operation index, so the list box must not be sorted or filtered.
void CDlgEditElementaryClass::FillOperations() {
  ResetContent(kOperations);
  for (const auto& o : m_class.GetOperations()) AddString(kOperations, o->GetDeclaration());
  SetCurSel(kOperations, 0);
}

// Runs on each change of the name field. The list is refilled because the constructor and
// destructor declarations contain the name; this also moves the selection back to entry 0.
void CDlgEditElementaryClass::OnNameChanged() {
  m_class.SetName(GetItemText(kName));
  FillOperations();
}

void CDlgEditElementaryClass::AddAttribute() {
  std::string attribute = "m_";
  EditElementaryAttributeRequest request(attribute, m_types);
  if (RunModalDialog(request) != kIdOk) return;
  AddString(kAttributes, attribute);
  // The check box may have changed since the last exchange, so m_generateAccessors is brought up
  // to date before it is tested.
  ReadControls();
  if (m_generateAccessors) GenerateAccessors(attribute);
}

void CDlgEditElementaryClass::EditAttribute() {
  const int selected = GetCurSel(kAttributes);
  if (selected < 0) return;
  std::string attribute = GetString(kAttributes, selected);
  EditElementaryAttributeRequest request(attribute, m_types);
  if (RunModalDialog(request) != kIdOk) return;
  // The edited declaration goes to the end of the list.
  DeleteString(kAttributes, selected);
  // With entries a, b and c, editing a leaves b, c and the new a, and the selection follows it to
  // index 2.
  SetCurSel(kAttributes, AddString(kAttributes, attribute));
}

// Changes the list box only; the attributes of the class are replaced in OnOK.
void CDlgEditElementaryClass::RemoveAttribute() {
  const int selected = GetCurSel(kAttributes);
  if (selected < 0) return;
  DeleteString(kAttributes, selected);
  SetCurSel(kAttributes, 0);
}

void CDlgEditElementaryClass::GenerateAccessors(const std::string& attribute) {
  for (auto& accessor : MakeAccessors(attribute)) {
    // The raw pointer must be taken before the move, which leaves accessor empty. The class owns
    // the operation from then on; m_accessors only points to it.
    m_accessors.push_back(accessor.get());
    m_class.AddOperation(std::move(accessor));
  }
  FillOperations();
}

// The operation is edited before the class gets it, so a cancelled editor leaves nothing behind.
void CDlgEditElementaryClass::AddOperation() {
  auto operation = std::make_unique<CElementaryOperation>(false);
  if (!operation->Edit(m_types)) return;
  // Read before the move, since operation is null afterwards.
  const std::string declaration = operation->GetDeclaration();
  m_class.AddOperation(std::move(operation));
  SetCurSel(kOperations, AddString(kOperations, declaration));
}

void CDlgEditElementaryClass::EditOperation() {
  const int selected = GetCurSel(kOperations);
  CElementaryOperation* operation = m_class.GetOperation(selected);
  if (!operation || !operation->Edit(m_types)) return;
  ReplaceString(kOperations, selected, operation->GetDeclaration());
}

void CDlgEditElementaryClass::RemoveOperation() {
  const int selected = GetCurSel(kOperations);
  // Refuses index 0 and 1 as well as the negative index of an empty selection; index 2 is the
  // first that passes.
  if (selected < kFirstRemovableOperation) return;
  CElementaryOperation* operation = m_class.GetOperation(selected);
  if (!operation) return;
  // The pointer is forgotten before the operation leaves the class; otherwise OnCancel would later
  // hand over a pointer to an operation that is gone.
  m_accessors.erase(std::remove(m_accessors.begin(), m_accessors.end(), operation), m_accessors.end());
  m_class.RemoveOperation(operation);
  DeleteString(kOperations, selected);
  SetCurSel(kOperations, 0);
}

// Nothing is written until validation succeeds, so a refused entry keeps the dialog open with base
// class, description and attributes of the class unchanged.
void CDlgEditElementaryClass::OnOK() {
  if (!UpdateData(true)) return;
  m_class.SetName(m_name);
  m_class.SetBaseClass(m_baseClass);
  m_class.SetDescription(m_description);
  m_class.GetAttributes() = WithoutBlankEntries(ListEntries(*this, kAttributes));
  // The attributes are now in the class, so their accessors stay with it and need no more
  // tracking.
  m_accessors.clear();
  EndDialog(kIdOk);
}

// Takes back the generated accessors only; operations that the user added or removed by hand stay
// as they are. For a class opened as Foo, typing Bar and cancelling leaves Bar, while typing 1x
// and cancelling brings back Foo.
void CDlgEditElementaryClass::OnCancel() {
  // The attributes are dropped, so their accessors go too.
  for (const CElementaryOperation* accessor : m_accessors) m_class.RemoveOperation(accessor);
  m_accessors.clear();
  // A changed name stays, but only one that the generated files can use.
  if (!IsCppIdentifier(m_class.GetName())) m_class.SetName(m_openedName);
  CDlgBase::OnCancel();
}
