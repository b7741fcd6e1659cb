/*
 * Adds to the shared member page what is particular to attributes: the layout, the transfer of
 * fields, the enabling rules and the switch to a stereotype line. The base class keeps the list
 * and the selection and calls LoadFields when an entry is chosen. From then on a change in a
 * control goes through EditCurrent, which rereads the controls and hands the current attribute to
 * a small setter. StereotypeRule goes its own way, because it may refuse the change and otherwise
 * empties most fields.
 */
#include "dialogs/class/DlgEditClassAttribut.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "dialogs/class/ClassMemberCopies.h"
#include "model/Attribut.h"
#include "model/ClassDialogRequests.h"
#include "model/DiagramClasses.h"
#include "res/Icons.h"

using namespace attributepage;

const char* const kMsgAttributeStereotypeRefused =
    "Änderung zum Stereotypen nicht möglich !!\n\nAttribut hat Verbindung zu Analyse/Entwurf";

namespace {
// DeleteRule in the base class asks these questions, with the attribute's name put in for %s. They
// are matched to the fields of MemberPageTexts by position, so a changed order would ask the wrong
// question.
const MemberPageTexts kTexts = {
    "Attribut '%s' löschen ?",
    "Attribut '%s' löschen ?\n\nDas Attribut hat eine Verbindung zum Entwurf !",
    "Attribut '%s' löschen ?\n\nDas Attribut wurde in der Analyse erstellt !!\n\nDas Löschen des Attributes bewirkt "
    "keine Änderung zum Analyse - Diagramm",
    "Verbundenes Attribut '%s' ebenfalls löschen ?",
};
}  // namespace

// The ids given to MemberListRows must be the same as those the constructor passes to the base
// class, or the base's handlers would listen to controls that aren't on the page.
DialogTemplate EditClassAttributTemplate() {
  using K = ControlKind;
  return {CDlgEditClassAttribut::kTemplateId,
          "Attribute",
          JoinRows({
              MemberListRows({kList, kUpDown, kAdd, kRemove}, "&Aktuelles Attribut"),
              {
                  {kTypeLabel, K::Label, "&Typ"},
                  {kType, K::ComboBox, "", 0, kSorted},
                  {kStartValueLabel, K::Label, "&Startwert"},
                  {kStartValue, K::Edit},
              },
              VisibilityAndDisplayRows(kShown),
              {
                  {kPropertiesGroup, K::GroupBox, "&Eigenschaften", 0, kNewColumn},
                  {kClassScope, K::CheckBox, "Klassenattribut", kPropertiesGroup},
                  {kDerived, K::CheckBox, "Abgeleitet", kPropertiesGroup},
                  {kKey, K::CheckBox, "Key", kPropertiesGroup},
                  {kMandatory, K::CheckBox, "Muß-Attribut", kPropertiesGroup},
                  {kPersistent, K::CheckBox, "persistent", kPropertiesGroup},
                  {kReadonly, K::CheckBox, "Readonly", kPropertiesGroup},
                  {kRestrictionLabel, K::Label, "&Restriktion"},
                  {kRestriction, K::Edit},
                  {kAliasLabel, K::Label, "&Alias"},
                  {kAlias, K::Edit},
                  {kUnitLabel, K::Label, "Ein&heit"},
                  {kUnit, K::Edit},
                  {kDescriptionLabel, K::Label, "Beschreibung"},
                  {kDescription, K::MultiLineEdit, "", 0, 0, 240, 90},
              },
          })};
}

// Each handler that uses EditCurrent can rely on fresh members, does nothing while no attribute is
// selected, and marks the page modified.
CDlgEditClassAttribut::CDlgEditClassAttribut()
    : CDlgEditClassMemberPage<CAttribut>(EditClassAttributTemplate(), {kList, kUpDown, kAdd, kRemove}, kTexts) {
  OnClicked(kStereotypeLine, [this] { StereotypeRule(); });
  // The list shows the name too. Its entry is rebuilt from the attribute, so SetName has to come
  // before RewriteSelectedEntry.
  OnChanged(kName, [this] {
    EditCurrent([this](CAttribut& a) {
      a.SetName(m_name);
      RewriteSelectedEntry();
    });
  });
  OnChanged(kStartValue, [this] { EditCurrent([this](CAttribut& a) { a.SetInitialValue(m_startValue); }); });
  // Typing and choosing an entry both change the edit text.
  OnChanged(kType, [this] { EditCurrent([this](CAttribut& a) { a.SetType(m_type); }); });
  OnChanged(kDescription, [this] { EditCurrent([this](CAttribut& a) { a.SetDescription(m_description); }); });
  OnChanged(kRestriction, [this] { EditCurrent([this](CAttribut& a) { a.SetRestriction(m_restriction); }); });
  OnChanged(kAlias, [this] { EditCurrent([this](CAttribut& a) { a.SetAlias(m_alias); }); });
  OnChanged(kUnit, [this] { EditCurrent([this](CAttribut& a) { a.SetUnit(m_unit); }); });
  OnClicked(kShown, [this] { EditCurrent([this](CAttribut& a) { a.SetShown(m_shown); }); });
  OnClicked(kClassScope, [this] { EditCurrent([this](CAttribut& a) { a.SetClassScope(m_classScope); }); });
  OnClicked(kDerived, [this] { EditCurrent([this](CAttribut& a) { a.SetDerived(m_derived); }); });
  OnClicked(kKey, [this] { EditCurrent([this](CAttribut& a) { a.SetKey(m_key); }); });
  OnClicked(kMandatory, [this] { EditCurrent([this](CAttribut& a) { a.SetMandatory(m_mandatory); }); });
  OnClicked(kPersistent, [this] { EditCurrent([this](CAttribut& a) { a.SetPersistent(m_persistent); }); });
  OnClicked(kReadonly, [this] { EditCurrent([this](CAttribut& a) { a.SetReadOnly(m_readOnly); }); });
  // v is captured by value because the handler runs long after the loop has ended. The button's
  // index is stored as the visibility itself, so the order of kVisibilityButtons fixes what the
  // values 0 to 3 mean.
  for (int v = 0; v < 4; ++v)
    OnClicked(kVisibilityButtons[v], [this, v] { EditCurrent([v](CAttribut& a) { a.SetVisibility(v); }); });
}

// Only the value 1 asks for normalised names; any other number copies them as they are.
bool CDlgEditClassAttribut::CopyAttributes(const CClass& source, CClass& destination, int normalise) {
  return CopyMembers<CAttribut>(source, destination, normalise == 1);
}

void CDlgEditClassAttribut::RelinkTwins(const CClass& a, CClass& b) { RelinkMemberTwins<CAttribut>(a, b); }

// m_visibility is the index within the radio group that starts at kPublic, and it stays -1 until
// an attribute is loaded.
void CDlgEditClassAttribut::DoDataExchange(CDataExchange& dx) {
  dx.Radio(kPublic, m_visibility);
  dx.Check(kStereotypeLine, m_stereotypeLine);
  dx.Check(kShown, m_shown);
  dx.Text(kStartValue, m_startValue);
  dx.Text(kType, m_type);
  dx.Text(kName, m_name);
  dx.Check(kClassScope, m_classScope);
  dx.Check(kDerived, m_derived);
  dx.Text(kDescription, m_description);
  dx.Text(kRestriction, m_restriction);
  dx.Text(kAlias, m_alias);
  dx.Text(kUnit, m_unit);
  dx.Check(kKey, m_key);
  dx.Check(kMandatory, m_mandatory);
  dx.Check(kPersistent, m_persistent);
  dx.Check(kReadonly, m_readOnly);
}

void CDlgEditClassAttribut::OnInitDialog() {
  // The types go in first, because the base's OnInitDialog already selects the first attribute and
  // shows its type.
  for (const auto& t : TypeChoicesOf(m_types)) AddString(kType, t);
  CDlgEditClassMemberPage<CAttribut>::OnInitDialog();
}

// Fills the members only. SelectionRule, its caller, then shows them and updates the enabled
// state.
void CDlgEditClassAttribut::LoadFields(const CAttribut& a) {
  m_shown = a.IsShown();
  m_visibility = a.GetVisibility();
  m_stereotypeLine = a.IsStereotypeLine();
  m_startValue = a.GetInitialValue();
  m_type = a.GetType();
  m_name = a.GetName();
  m_classScope = a.IsClassScope();
  m_derived = a.IsDerived();
  m_description = a.GetDescription();
  m_restriction = a.GetRestriction();
  m_alias = a.GetAlias();
  m_unit = a.GetUnit();
  m_mandatory = a.IsMandatory();
  m_readOnly = a.IsReadOnly();
  m_persistent = a.IsPersistent();
  m_key = a.IsKey();
}

// Called with 1 for a selected attribute and with 0 when there may be none. ReadControls comes
// first because m_stereotypeLine must match the box before it decides anything.
void CDlgEditClassAttribut::UpdateControls(int withSelection) {
  ReadControls();
  const bool on = withSelection ? true : GetCount(kList) > 0;
  // For a selected stereotype line, on is true and detail false: name, list, moving and removing
  // stay usable and the other fields are disabled. For an empty list with withSelection 0, both
  // are false and only the add button works.
  const bool detail = withSelection ? m_stereotypeLine == 0 : on;
  for (int id : {kList, kOrderLabel, kName, kNameLabel, kStereotypeLine, kRemove, kUpDown}) EnableItem(id, on);
  // Visibility can be chosen only outside analysis diagrams, and not for a stereotype line.
  const bool visibility = !IsAnalysis() && detail;
  EnableItem(kVisibilityGroup, visibility);
  for (int id : kVisibilityButtons) EnableItem(id, visibility);
  for (int id : {kShown, kDisplayGroup, kClassScope, kDerived, kDescription, kDescriptionLabel, kReadonly,
                 kMandatory, kKey, kPersistent, kAlias, kAliasLabel, kUnit, kUnitLabel, kRestriction,
                 kRestrictionLabel, kStartValue, kStartValueLabel, kType, kTypeLabel, kPropertiesGroup})
    EnableItem(id, detail);
  EnableItem(kAdd, true);
}

// The request gets m_classCopy, so a new attribute goes into the working copy and not into the
// class. True requires both OK and a created attribute, because AddRule then takes the last one in
// the list as the new one.
bool CDlgEditClassAttribut::RunNewMemberDialog() {
  if (!m_diagram) return false;
  NewAttributeRequest request(*m_diagram, m_classCopy, m_types);
  // AddRule adds a single list entry per run, so a dialog that created several attributes at once
  // would leave the list short.
  request.allowApply = false;
  return RunModalDialog(request) == kIdOk && request.created;
}

// Runs after the click, so the box already shows the new state that ReadControls fetches.
void CDlgEditClassAttribut::StereotypeRule() {
  ReadControls();
  if (CAttribut* a = m_current) {
    // An attribute linked to a twin can't become a stereotype line. The box has already flipped,
    // so both the member and the control are set back before leaving.
    if (a->GetTwin()) {
      ShowMessage(kMsgAttributeStereotypeRefused);
      m_stereotypeLine = 0;
      CheckItem(kStereotypeLine, false);
      return;
    }
    // The flag is stored first because RewriteSelectedEntry builds the list text from the
    // attribute. The emptying below runs on every accepted click, so unticking the box later
    // doesn't bring the old type or start value back.
    a->SetStereotypeLine(m_stereotypeLine);
    SetModified();
    RewriteSelectedEntry();
    UpdateControls(1);
    // A stereotype line carries nothing but its name, restriction,
    // visibility and shown flag.
    a->SetInitialValue({});
    a->SetType({});
    a->SetDescription({});
    a->SetAlias({});
    a->SetUnit({});
    a->SetKey(0);
    a->SetMandatory(0);
    a->SetPersistent(0);
    a->SetReadOnly(0);
    a->SetDerived(0);
    a->SetClassScope(0);
  }
  m_startValue.clear();
  m_type.clear();
  m_description.clear();
  m_restriction.clear();
  m_alias.clear();
  m_unit.clear();
  m_classScope = m_derived = m_key = m_mandatory = m_persistent = m_readOnly = 0;
  m_shown = 1;
  // Shows the emptied values. m_name and m_visibility weren't touched, so both stay as they were.
  UpdateData(false);
}

// The tab shows the picture of the palette button that makes a new attribute.
QIcon CDlgEditClassAttribut::TabIcon() const { return CommandIcon(32774); }
