/*
 * Runs the form that adds attributes to one class. The member variables mirror the controls:
 * ResetFields fills them with a new proposal and writes it out, and CreateAttribute reads the
 * user's entries back and copies them into a CAttribut for the class. OK closes the form after a
 * successful creation, while the apply button refills it for the next attribute. StereotypeRule
 * decides which fields are usable and runs after a reset and after a click on the stereotype box.
 */
#include "dialogs/class/DlgNewAttribute.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/NameNormalize.h"

namespace {
constexpr int kIdName = 1128, kIdVisibilityGroup = 1105, kIdPublic = 1136, kIdProtected = 1144,
              kIdPrivate = 1151, kIdFriendly = 1157, kIdStereotypeLine = 1028, kIdShown = 1033, kIdType = 1039,
              kIdStartValue = 1010, kIdClassScope = 1044, kIdDerived = 1212, kIdRestriction = 1011,
              kIdAlias = 1238, kIdDescription = 1009, kIdUnit = 1245, kIdPropertiesGroup = 1093, kIdKey = 1057,
              kIdMandatory = 1052, kIdPersistent = 1067, kIdReadOnly = 1013;
// Labels that are enabled and disabled with their fields.
constexpr int kIdTypeLabel = 30001, kIdStartValueLabel = 30002, kIdRestrictionLabel = 30003,
              kIdAliasLabel = 30004, kIdDescriptionLabel = 30005, kIdUnitLabel = 30006;
constexpr int kVisibilityButtons[] = {kIdPublic, kIdProtected, kIdPrivate, kIdFriendly};
}  // namespace

DialogTemplate NewAttributeTemplate() {
  using K = ControlKind;
  return {CDlgNewAttribute::kTemplateId,
          "Neues Attribut",
          {
              {kIdStatic, K::Label, "&Name"},
              {kIdName, K::Edit, "", 0, 0, 200},
              {kIdStereotypeLine, K::CheckBox, "Stereotyp"},
              {kIdShown, K::CheckBox, "Anzeigen"},
              {kIdTypeLabel, K::Label, "&Typ"},
              {kIdType, K::ComboBox, "", 0, kSorted},
              {kIdStartValueLabel, K::Label, "&Startwert"},
              {kIdStartValue, K::Edit},
              {kIdVisibilityGroup, K::GroupBox, "&Sichtbarkeit"},
              {kIdPublic, K::RadioButton, "Public", kIdVisibilityGroup},
              {kIdProtected, K::RadioButton, "Protected", kIdVisibilityGroup},
              {kIdPrivate, K::RadioButton, "Private", kIdVisibilityGroup},
              {kIdFriendly, K::RadioButton, "Friendly", kIdVisibilityGroup},
              {kIdClassScope, K::CheckBox, "Klassenattribut"},
              {kIdDerived, K::CheckBox, "Abgeleitet"},
              {kIdPropertiesGroup, K::GroupBox, "&Eigenschaften", 0, kNewColumn},
              {kIdKey, K::CheckBox, "Key", kIdPropertiesGroup},
              {kIdMandatory, K::CheckBox, "Muß-Attribut", kIdPropertiesGroup},
              {kIdPersistent, K::CheckBox, "persistent", kIdPropertiesGroup},
              {kIdReadOnly, K::CheckBox, "Readonly", kIdPropertiesGroup},
              {kIdRestrictionLabel, K::Label, "&Restriktion"},
              {kIdRestriction, K::Edit},
              {kIdAliasLabel, K::Label, "&Alias"},
              {kIdAlias, K::Edit},
              {kIdUnitLabel, K::Label, "Ein&heit"},
              {kIdUnit, K::Edit},
              {kIdDescriptionLabel, K::Label, "&Beschreibung"},
              {kIdDescription, K::MultiLineEdit, "", 0, 0, 260, 90},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
              {CDlgNewAttribute::kIdApply, K::PushButton, "Anwenden", 0, kButtonRow},
          }};
}

// The class and the diagram are held by reference, so both must outlive the dialog. The type list
// may be null.
CDlgNewAttribute::CDlgNewAttribute(CClass& c, CDiagramClasses& diagram, const CTypeList* types, QWidget* parent)
    : CDlgBase(NewAttributeTemplate(), parent), m_diagram(diagram), m_class(c), m_types(types) {
  OnClicked(kIdStereotypeLine, [this] { StereotypeRule(); });
  // A refused "Anwenden" leaves the fields as they are, for the user to mend.
  OnClicked(kIdApply, [this] {
    if (CreateAttribute()) ResetFields();
  });
}

// One routine serves both directions: UpdateData(false) shows the members, UpdateData(true) reads
// them back. A new field needs a line here, or its control and its member never meet.
void CDlgNewAttribute::DoDataExchange(CDataExchange& dx) {
  dx.Text(kIdName, m_name);
  dx.Radio(kIdPublic, m_visibility);
  dx.Check(kIdStereotypeLine, m_stereotypeLine);
  dx.Check(kIdShown, m_shown);
  dx.Text(kIdType, m_type);
  dx.Text(kIdStartValue, m_startValue);
  dx.Check(kIdClassScope, m_classScope);
  dx.Check(kIdDerived, m_derived);
  dx.Text(kIdRestriction, m_restriction);
  dx.Text(kIdAlias, m_alias);
  dx.Text(kIdDescription, m_description);
  dx.Text(kIdUnit, m_unit);
  dx.Check(kIdKey, m_key);
  dx.Check(kIdMandatory, m_mandatory);
  dx.Check(kIdPersistent, m_persistent);
  dx.Check(kIdReadOnly, m_readOnly);
}

void CDlgNewAttribute::OnInitDialog() {
  // StereotypeRule leaves this button out of its list, so nothing switches it on again later.
  if (!m_applyAllowed) EnableItem(kIdApply, false);
  for (const auto& t : TypeChoicesOf(m_types)) AddString(kIdType, t);
  ResetFields();
}

// The visibility is not reset, so the choice made for one attribute is proposed again for the
// next.
void CDlgNewAttribute::ResetFields() {
  m_attributeCount = m_class.GetAttributeCount();
  m_key = m_mandatory = m_persistent = m_readOnly = 0;
  m_stereotypeLine = m_classScope = m_derived = 0;
  m_shown = 1;
  m_description.clear();
  m_alias.clear();
  m_unit.clear();
  m_restriction.clear();
  m_startValue.clear();
  m_type.clear();
  if (m_diagram.IsAnalysis()) {
    for (int id : kVisibilityButtons) EnableItem(id, false);
    EnableItem(kIdVisibilityGroup, false);
  }
  // The number comes from the current attribute count: a class with 3 attributes gets the proposal
  // "Attribut4". The count is read afresh on each reset, so it includes the attribute just
  // applied.
  m_name = "Attribut" + std::to_string(m_attributeCount + 1);
  // The members must reach the controls before StereotypeRule runs, because that method reads the
  // controls back and would otherwise bring the old entries into the members again.
  UpdateData(false);
  StereotypeRule();
}

// With the stereotype box ticked, only the name, the box itself and the push buttons are left as
// they were. The rule switches controls but clears no entries, so they reappear when the box is
// cleared.
void CDlgNewAttribute::StereotypeRule() {
  ReadControls();
  const bool plain = m_stereotypeLine == 0;
  // The visibility buttons need two conditions: no stereotype line and a diagram that is not an
  // analysis diagram.
  for (int id : kVisibilityButtons) EnableItem(id, plain && !m_diagram.IsAnalysis());
  for (int id : {kIdType, kIdTypeLabel, kIdStartValue, kIdStartValueLabel, kIdShown, kIdClassScope, kIdDerived,
                 kIdReadOnly, kIdMandatory, kIdPersistent, kIdKey, kIdUnit, kIdUnitLabel, kIdAlias, kIdAliasLabel,
                 kIdDescription, kIdDescriptionLabel, kIdRestriction, kIdRestrictionLabel, kIdPropertiesGroup,
                 kIdVisibilityGroup})
    EnableItem(id, plain);
}

void CDlgNewAttribute::OnOK() {
  if (CreateAttribute()) EndDialog(kIdOk);
}

bool CDlgNewAttribute::CreateAttribute() {
  if (!UpdateData(true)) return false;
  // Set only once the fields have been read, and not cleared again: a cancel after an apply still
  // reports a created attribute.
  m_createdAny = 1;
  // The normalized name goes back into m_name, so GetName returns what was stored. In analysis
  // diagrams the name stays as typed.
  if (!m_diagram.IsAnalysis()) m_name = NormalizeDesignName(m_name);
  auto* a = new CAttribut;
  a->SetName(m_name);
  a->SetDescription(m_description);
  a->SetVisibility(m_visibility);
  a->SetShown(m_shown);
  a->SetType(m_type);
  a->SetInitialValue(m_startValue);
  a->SetStereotypeLine(m_stereotypeLine);
  a->SetClassScope(m_classScope);
  a->SetDerived(m_derived);
  a->SetRestriction(m_restriction);
  a->SetUnit(m_unit);
  a->SetAlias(m_alias);
  a->SetKey(m_key);
  a->SetMandatory(m_mandatory);
  a->SetPersistent(m_persistent);
  a->SetReadOnly(m_readOnly);
  // The attribute is completely filled before the class receives it, and the views are updated
  // last, when the class already contains it and is marked as modified.
  m_class.AddAttribute(a);
  m_class.SetModified(1);
  UpdateProjectViews(&m_class);
  return true;
}
