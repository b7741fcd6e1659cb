/*
 * Edits what belongs to the class as a whole, such as its name, stereotype and visible
 * compartments. OnInitDialog copies the class into member variables and the controls; OnApply
 * checks the name and then writes all the values in one go. SetDiagram and SetClass must come
 * before the page opens, since a page without a class shows its defaults and one without either
 * pointer applies nothing.
 */
#include "dialogs/class/DlgEditClassMain.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/NameNormalize.h"
#include "res/Icons.h"

namespace {
constexpr int kIdName = 1148, kIdAbstract = 1076, kIdStereotype = 1028, kIdStereotypeBox = 1042,
              kIdShowAttributes = 1150, kIdShowOperations = 1152, kIdShowStereotype = 1154, kIdLinkedWith = 1016,
              kIdDescription = 1009;
}  // namespace

// The field for the linked class is read-only and for information: OnApply never writes it.
DialogTemplate EditClassMainTemplate() {
  using K = ControlKind;
  return {CDlgEditClassMain::kTemplateId,
          "Klasse",
          {
              {kIdStatic, K::Label, "&Name"},
              {kIdName, K::Edit, "", 0, 0, 220},
              {kIdAbstract, K::CheckBox, "Abstrakt"},
              {kIdStereotypeBox, K::CheckBox, "Stereotyp"},
              {kIdStereotype, K::ComboBox},
              {kIdShowAttributes, K::CheckBox, "Attribute anzeigen"},
              {kIdShowOperations, K::CheckBox, "Operationen anzeigen"},
              {kIdShowStereotype, K::CheckBox, "Stereotypen anzeigen"},
              {kIdStatic, K::Label, "Verbunden mit:"},
              {kIdLinkedWith, K::Edit, "", 0, kReadOnly},
              {kIdStatic, K::Label, "&Beschreibung"},
              {kIdDescription, K::MultiLineEdit, "", 0, 0, 300, 120},
          }};
}

// The handlers that call SetModified only flag the page; they move no value into the class.
CDlgEditClassMain::CDlgEditClassMain() : CDlgEditClassPage(EditClassMainTemplate()) {
  OnChanged(kIdName, [this] { SetModified(); });
  for (int id : {kIdAbstract, kIdShowAttributes, kIdShowOperations, kIdShowStereotype})
    OnClicked(id, [this] { SetModified(); });
  OnClicked(kIdStereotypeBox, [this] { OnStereotypeBox(); });
  // The description reaches the class with the other fields when the sheet
  // applies, so that Cancel leaves it as it was.
  OnChanged(kIdDescription, [this] { SetModified(); });
}

void CDlgEditClassMain::DoDataExchange(CDataExchange& dx) {
  dx.Text(kIdName, m_name);
  dx.Check(kIdAbstract, m_abstract);
  dx.Text(kIdStereotype, m_stereotype);
  dx.Check(kIdStereotypeBox, m_hasStereotype);
  dx.Check(kIdShowAttributes, m_showAttributes);
  dx.Check(kIdShowOperations, m_showOperations);
  dx.Check(kIdShowStereotype, m_showStereotype);
  dx.Text(kIdLinkedWith, m_linkedWith);
  dx.Text(kIdDescription, m_description);
}

void CDlgEditClassMain::OnInitDialog() {
  if (m_diagram)
    for (const auto& s : StereotypeNames(*m_diagram)) AddString(kIdStereotype, s);
  if (m_class) {
    // One stored value covers both boxes: Both ticks the two of them, Operations only the second,
    // None neither.
    const int shown = m_class->GetCompartments();
    m_showAttributes = shown == compartments::Attributes || shown == compartments::Both;
    m_showOperations = shown == compartments::Operations || shown == compartments::Both;
    m_showStereotype = m_class->IsStereotypeShown() == 1;
    m_name = m_class->GetName();
    m_abstract = m_class->IsAbstract();
    m_stereotype = m_class->GetStereotype();
    m_description = m_class->GetDescription();
    m_linkedWith = m_class->GetTwin() ? m_class->GetTwin()->GetName() : "Keiner Klasse !";
  }
  // The class has no separate flag for this box; it is ticked exactly when the stereotype isn't
  // empty. An empty stereotype also locks its field until the box is ticked.
  m_hasStereotype = !m_stereotype.empty();
  EnableItem(kIdStereotype, m_hasStereotype != 0);
  UpdateData(false);
}

// A click in either direction empties the stereotype. Unticking thus removes it, because OnApply
// writes the text alone and doesn't look at m_hasStereotype.
void CDlgEditClassMain::OnStereotypeBox() {
  ReadControls();
  m_stereotype.clear();
  EnableItem(kIdStereotype, m_hasStereotype != 0);
  // Only the stereotype changed: the other fields stay as the user left them.
  SetItemText(kIdStereotype, m_stereotype);
}

// Works on the members as they stand and doesn't read the controls itself. A false result means
// that nothing was written.
bool CDlgEditClassMain::OnApply() {
  if (!m_class || !m_diagram) return true;
  // Normalised before the checks, so that they judge the name that will really be stored.
  const std::string name = NormalizeDesignName(m_name);
  if (std::string fault = ClassNameFault(name); !fault.empty()) {
    ShowMessage(fault);
    return false;
  }
  // A class that keeps its name must not collide with itself, hence the second condition. "Item"
  // can't be renamed to "Order" while another class is called "Order", but "Order" may be applied
  // again unchanged.
  for (const CClass* c : m_diagram->GetClasses()) {
    if (c->GetName() == name && m_class->GetName() != name) {
      ShowMessage(kMsgClassNameTaken);
      return false;
    }
  }
  m_changed = 1;
  // Reverses the split made in OnInitDialog: attributes ticked and operations not gives
  // Attributes.
  m_class->SetCompartments(m_showAttributes ? (m_showOperations ? compartments::Both : compartments::Attributes)
                                            : (m_showOperations ? compartments::Operations : compartments::None));
  m_class->SetStereotypeShown(m_showStereotype);
  m_class->SetName(name);
  m_class->SetAbstract(m_abstract);
  m_class->SetStereotype(m_stereotype);
  m_class->SetDescription(m_description);
  // The sheet renames the constructors once every page has applied.
  UpdateProjectViews(m_class);
  AddStereotypeName(*m_diagram, m_stereotype);
  m_class->SetModified(1);
  // The field then shows the normalised name that was stored, and a further apply starts from it.
  m_name = name;
  SetItemText(kIdName, name);
  return true;
}

// The tab shows the picture of the palette button that makes a new class box.
QIcon CDlgEditClassMain::TabIcon() const { return CommandIcon(33000); }
