/*
 * Edits which compartments, member details and stereotypes the class boxes show, for one class
 * when m_class is set and otherwise for the whole view. OnInitDialog turns the stored codes into
 * check boxes, the click handlers keep dependent boxes in step, and OnOK turns the boxes back into
 * codes through ApplyToClass or ApplyToView. A view mode of 0 leaves the choice to the classes,
 * and only then can a class's own compartment or detail code be edited. The view's detail modes
 * are the class's codes plus one, since 0 is taken.
 */
#include "dialogs/class/DlgDisplayOptions.h"

#include <algorithm>
#include <iterator>

#include "model/Class.h"

namespace {

using namespace displayoptions;

DialogTemplate DisplayOptionsTemplate() {
  using K = ControlKind;
  return {CDlgDisplayOptions::kTemplateId,
          "Anzeigeoptionen",
          {
              {kIdStatic, K::Label, "Optionen für"},
              {kScope, K::Edit, "", 0, kReadOnly},
              {kGroupClass, K::GroupBox, "Klasse"},
              {kAttributesShown, K::CheckBox, "Attribute anzeigen", kGroupClass},
              {kOperationsShown, K::CheckBox, "Operationen anzeigen", kGroupClass},
              {kStereotypesShown, K::CheckBox, "Stereotypen anzeigen", kGroupClass},
              {kClassesPerClass, K::CheckBox, "Klassenabhängig", kGroupClass, kPushLike},
              {kGroupAttributes, K::GroupBox, "Attribute"},
              {kTypes, K::CheckBox, "Typen anzeigen", kGroupAttributes},
              {kStartValues, K::CheckBox, "Init-Wert anzeigen", kGroupAttributes},
              {kAttributesPerClass, K::CheckBox, "Klassenabhängig", kGroupAttributes, kPushLike},
              {kGroupOperations, K::GroupBox, "Operationen"},
              {kReturnTypes, K::CheckBox, "Rückgabetyp anzeigen", kGroupOperations},
              {kParameters, K::CheckBox, "Parameter anzeigen", kGroupOperations},
              {kOperationsPerClass, K::CheckBox, "Klassenabhängig", kGroupOperations, kPushLike},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

}  // namespace

CDlgDisplayOptions::CDlgDisplayOptions(int analysis, CClass* klass, CClassViewModes& view, QWidget* parent)
    : CDlgBase(DisplayOptionsTemplate(), parent), m_class(klass), m_view(view), m_analysis(analysis) {
  // Return types and parameters need no handler, because neither depends on the other.
  OnClicked(kClassesPerClass, [this] { OnClassesPerClass(); });
  OnClicked(kAttributesPerClass, [this] { OnAttributesPerClass(); });
  OnClicked(kOperationsPerClass, [this] { OnOperationsPerClass(); });
  OnClicked(kStartValues, [this] { OnStartValues(); });
  OnClicked(kTypes, [this] { OnTypes(); });
}

// This one list serves both directions: UpdateData(false) fills the controls from the members and
// UpdateData(true) reads them back. A new option needs its line here, or its box never reaches the
// codes OnOK stores.
void CDlgDisplayOptions::DoDataExchange(CDataExchange& dx) {
  dx.Check(kAttributesShown, m_attributesShown);
  dx.Check(kOperationsShown, m_operationsShown);
  dx.Check(kStereotypesShown, m_stereotypesShown);
  dx.Text(kScope, m_scope);
  dx.Check(kClassesPerClass, m_classesPerClass);
  dx.Check(kOperationsPerClass, m_operationsPerClass);
  dx.Check(kAttributesPerClass, m_attributesPerClass);
  dx.Check(kStartValues, m_startValuesShown);
  dx.Check(kTypes, m_typesShown);
  dx.Check(kReturnTypes, m_returnTypesShown);
  dx.Check(kParameters, m_parametersShown);
}

void CDlgDisplayOptions::OnInitDialog() {
  // What is disabled here stays disabled, because the rest of this method only switches items off.
  if (m_analysis == 1) {
    // The analysis model shows members by name only: just the group "Klasse".
    for (int id : {kTypes, kStartValues, kParameters, kReturnTypes, kGroupAttributes, kGroupOperations,
                   kAttributesPerClass, kOperationsPerClass})
      EnableItem(id, false);
  }
  if (m_class) {
    // A fixed view mode overrides the class's own code, so the boxes are disabled and the
    // compartment boxes stay unticked.
    if (m_view.GetClassCompartmentMode() != kCompartmentsPerClass) {
      for (int id : {kAttributesShown, kOperationsShown, kStereotypesShown}) EnableItem(id, false);
    } else {
      const int c = m_class->GetCompartments();
      m_attributesShown = c == compartments::Attributes || c == compartments::Both;
      m_operationsShown = c == compartments::Operations || c == compartments::Both;
    }
    if (m_view.GetOperationDisplayMode() != 0) {
      EnableItem(kParameters, false);
      EnableItem(kReturnTypes, false);
    } else {
      // The class's code is 0 for names only, 1 with return types, 2 with parameters and 3 with
      // both.
      const int d = m_class->GetOperationDetail();
      m_returnTypesShown = d == 1 || d == 3;
      m_parametersShown = d == 2 || d == 3;
    }
    if (m_view.GetAttributeDisplayMode() != 0) {
      EnableItem(kTypes, false);
      EnableItem(kStartValues, false);
    } else {
      // Code 2 includes the types, so it ticks both boxes.
      const int d = m_class->GetAttributeDetail();
      m_typesShown = d == 1 || d == 2;
      m_startValuesShown = d == 2;
    }
    // Read even when its box was disabled above, because ApplyToClass writes it back in every
    // case.
    m_stereotypesShown = m_class->IsStereotypeShown() == 1;
    m_scope = m_class->GetName();
    // These switches choose a mode of the view, which editing a single class leaves alone.
    for (int id : {kClassesPerClass, kAttributesPerClass, kOperationsPerClass}) EnableItem(id, false);
  } else {
    switch (m_view.GetClassCompartmentMode()) {
      case kCompartmentsPerClass:
        m_classesPerClass = 1;
        // The handler begins by reading the controls, so the switch must be written to its box
        // first. Otherwise the box, still unticked, would overwrite the 1 just set.
        UpdateData(false);
        OnClassesPerClass();
        break;
      case kCompartmentsAttributes: m_attributesShown = 1; break;
      case kCompartmentsOperations: m_operationsShown = 1; break;
      case kCompartmentsBoth: m_attributesShown = m_operationsShown = 1; break;
      // Without compartments both boxes keep their initial 0.
      default: break;
    }
    m_stereotypesShown = m_view.GetShowStereotypes() ? 1 : 0;
    switch (m_view.GetAttributeDisplayMode()) {
      case 0:
        m_attributesPerClass = 1;
        UpdateData(false);
        OnAttributesPerClass();
        break;
      case 2: m_typesShown = 1; break;
      // One above the class's code: mode 3 here matches code 2 there, types with start values.
      case 3: m_typesShown = m_startValuesShown = 1; break;
      default: break;
    }
    switch (m_view.GetOperationDisplayMode()) {
      case 0:
        m_operationsPerClass = 1;
        UpdateData(false);
        OnOperationsPerClass();
        break;
      case 2: m_returnTypesShown = 1; break;
      case 3: m_parametersShown = 1; break;
      case 4: m_returnTypesShown = m_parametersShown = 1; break;
      default: break;
    }
  }
  // Shows the members set since the last exchange; when no per-class mode applied, this is the
  // first one.
  UpdateData(false);
}

void CDlgDisplayOptions::OnClassesPerClass() {
  ReadControls();
  // Stereotypes belong to this group too: with the switch on, ApplyToView leaves the view's
  // stereotype setting as it was.
  for (int id : {kAttributesShown, kOperationsShown, kStereotypesShown}) EnableItem(id, m_classesPerClass == 0);
}

void CDlgDisplayOptions::OnAttributesPerClass() {
  ReadControls();
  EnableItem(kTypes, m_attributesPerClass == 0);
  EnableItem(kStartValues, m_attributesPerClass == 0);
}

void CDlgDisplayOptions::OnOperationsPerClass() {
  ReadControls();
  EnableItem(kParameters, m_operationsPerClass == 0);
  EnableItem(kReturnTypes, m_operationsPerClass == 0);
}

// Start values are never shown without types.
void CDlgDisplayOptions::OnStartValues() {
  ReadControls();
  // Ticking start values pulls the types along. Unticking them leaves the types as they are, since
  // types can stand alone.
  if (m_startValuesShown == 1) m_typesShown = 1;
  CheckItem(kTypes, m_typesShown != 0);
}

void CDlgDisplayOptions::OnTypes() {
  ReadControls();
  // The reverse case: without types the start values must go too, or ApplyToView would store mode
  // 3, which shows both.
  if (m_typesShown == 0 && m_startValuesShown == 1) m_startValuesShown = 0;
  CheckItem(kStartValues, m_startValuesShown != 0);
}

void CDlgDisplayOptions::OnOK() {
  // A failed exchange leaves the dialog open with nothing applied.
  if (!UpdateData(true)) return;
  if (m_class)
    ApplyToClass();
  else
    ApplyToView();
  EndDialog(kIdOk);
}

void CDlgDisplayOptions::ApplyToClass() {
  CClass& c = *m_class;
  // The codes are taken before and after the setters, so pressing OK without a real change leaves
  // m_changedStoredData false.
  const int before[] = {c.GetCompartments(), c.GetOperationDetail(), c.GetAttributeDetail(), c.IsStereotypeShown()};
  // The same test as in OnInitDialog: under a fixed view mode the boxes were not filled from the
  // class, and writing them would wipe its stored code. The two detail codes below follow the same
  // rule.
  if (m_view.GetClassCompartmentMode() == kCompartmentsPerClass) {
    c.SetCompartments(m_attributesShown && m_operationsShown ? compartments::Both
                      : m_attributesShown                    ? compartments::Attributes
                      : m_operationsShown                    ? compartments::Operations
                                                             : compartments::None);
  }
  if (m_view.GetOperationDisplayMode() == 0) {
    c.SetOperationDetail(m_parametersShown && m_returnTypesShown ? 3
                         : m_parametersShown                     ? 2
                         : m_returnTypesShown                    ? 1
                                                                 : 0);
  }
  // Start values are tested first because their code includes the types: both ticked give 2, types
  // alone 1.
  if (m_view.GetAttributeDisplayMode() == 0) c.SetAttributeDetail(m_startValuesShown ? 2 : m_typesShown ? 1 : 0);
  c.SetStereotypeShown(m_stereotypesShown);
  // The order must match that of before, since std::equal compares by position.
  const int after[] = {c.GetCompartments(), c.GetOperationDetail(), c.GetAttributeDetail(), c.IsStereotypeShown()};
  m_changedStoredData = !std::equal(std::begin(before), std::end(before), std::begin(after));
}

void CDlgDisplayOptions::ApplyToView() {
  // With the switch on, the compartment ticks are ignored and the classes' own codes take effect.
  if (m_classesPerClass) {
    m_view.SetClassCompartmentMode(kCompartmentsPerClass);
  } else {
    m_view.SetClassCompartmentMode(m_attributesShown && m_operationsShown ? kCompartmentsBoth
                                   : m_attributesShown                    ? kCompartmentsAttributes
                                   : m_operationsShown                    ? kCompartmentsOperations
                                                                          : kCompartmentsNone);
    m_view.SetShowStereotypes(m_stereotypesShown != 0);
  }
  // Parameters without return types give 3, both give 4, and no tick gives 1, names only.
  if (m_operationsPerClass)
    m_view.SetOperationDisplayMode(0);
  else
    m_view.SetOperationDisplayMode(m_parametersShown && m_returnTypesShown ? 4
                                   : m_parametersShown                     ? 3
                                   : m_returnTypesShown                    ? 2
                                                                           : 1);
  // Types alone give 2, start values give 3. The 0 is reserved for the per-class switch, so names
  // only is stored as 1.
  if (m_attributesPerClass)
    m_view.SetAttributeDisplayMode(0);
  else
    m_view.SetAttributeDisplayMode(m_startValuesShown ? 3 : m_typesShown ? 2 : 1);
}
