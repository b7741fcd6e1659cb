/*
 * Drives the form that adds classes to a class diagram. ResetFields proposes a free name and a
 * creation note, and CreateClass checks the entries, places the new class and appends it to the
 * diagram. The number of classes made so far in the run sets the offset of the next one, while
 * m_position keeps the place of the first.
 */
#include "dialogs/class/DlgNewClass.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/NameNormalize.h"
#include "model/Operation.h"

namespace {
constexpr int kIdName = 1148, kIdAbstract = 1076, kIdStereotypeBox = 1042, kIdStereotype = 1028,
              kIdDescription = 1009;
// Each further class of one run moves this far right and down.
constexpr int kStep = 200;
}  // namespace

DialogTemplate NewClassTemplate() {
  using K = ControlKind;
  return {CDlgNewClass::kTemplateId,
          "Neue Klasse",
          {
              {kIdStatic, K::Label, "&Name"},
              {kIdName, K::Edit, "", 0, 0, 220},
              {kIdAbstract, K::CheckBox, "Abstrakt"},
              {kIdStereotypeBox, K::CheckBox, "&Stereotyp"},
              {kIdStereotype, K::ComboBox},
              {kIdStatic, K::Label, "&Beschreibung"},
              {kIdDescription, K::MultiLineEdit, "", 0, 0, 300, 120},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
              {CDlgNewClass::kIdApply, K::PushButton, "Anwenden", 0, kButtonRow},
          }};
}

// The area is only remembered here; the search for a free place waits until the first class is
// really created.
CDlgNewClass::CDlgNewClass(CDiagramClasses& diagram, const Rect& area, QWidget* parent)
    : CDlgBase(NewClassTemplate(), parent), m_positionGiven(false), m_area(area), m_diagram(diagram) {
  Connect();
}

CDlgNewClass::CDlgNewClass(CDiagramClasses& diagram, int x, int y, QWidget* parent)
    : CDlgBase(NewClassTemplate(), parent), m_positionGiven(true), m_position(x, y), m_diagram(diagram) {
  Connect();
}

void CDlgNewClass::Connect() {
  OnClicked(kIdStereotypeBox, [this] { OnStereotypeBox(); });
  OnClicked(kIdApply, [this] { OnApplyButton(); });
}

void CDlgNewClass::DoDataExchange(CDataExchange& dx) {
  dx.Text(kIdName, m_name);
  dx.Check(kIdAbstract, m_abstract);
  dx.Check(kIdStereotypeBox, m_hasStereotype);
  dx.Text(kIdStereotype, m_stereotype);
  dx.Text(kIdDescription, m_description);
}

void CDlgNewClass::OnInitDialog() {
  for (const auto& s : StereotypeNames(m_diagram)) AddString(kIdStereotype, s);
  ResetFields();
  EnableItem(kIdStereotype, m_hasStereotype != 0);
}

// The stereotype and its box are left alone, so the next class starts with the same stereotype.
// Name, description and the abstract mark are replaced.
void CDlgNewClass::ResetFields() {
  m_name = m_diagram.FreeNumberedName("Klasse");
  m_description = CreationNote(Now());
  m_abstract = 0;
  UpdateData(false);
}

void CDlgNewClass::OnStereotypeBox() {
  ReadControls();
  EnableItem(kIdStereotype, m_hasStereotype != 0);
}

void CDlgNewClass::OnOK() {
  if (CreateClass()) EndDialog(kIdOk);
}

void CDlgNewClass::OnApplyButton() {
  CreateClass();
  ResetFields();
}

bool CDlgNewClass::CreateClass() {
  if (!UpdateData(true)) return false;
  // Normalizing comes before the two checks, so that both judge the name that will be stored.
  // Checked earlier, a typed name could pass and then turn into one already taken.
  m_name = NormalizeDesignName(m_name);
  if (std::string fault = ClassNameFault(m_name); !fault.empty()) {
    ShowMessage(fault);
    return false;
  }
  if (FindClassNamed(m_diagram, m_name)) {
    ShowMessage(kMsgNameTaken);
    return false;
  }
  // A cleared "Stereotyp" box means no stereotype, whatever the disabled
  // choice still shows.
  const std::string stereotype = m_hasStereotype ? m_stereotype : std::string();

  auto* c = new CClass;
  m_createdAny = 1;
  const int k = m_classesMade;
  // Only the first class looks for a place. Later ones are offset from it, so m_position must not
  // change during the run.
  if (k == 0 && !m_positionGiven) m_position = FindFreeClassPosition(m_diagram, m_area);
  // Logical y falls towards the bottom, hence the minus sign. With the first class at (1000,
  // 5000), the third has k = 2, dx = 400 and dy = -400, and lands at (1400, 4600).
  const int dx = kStep * k, dy = -kStep * k;
  c->SetName(m_name);
  c->SetDescription(m_description);
  c->SetAbstract(m_abstract);
  c->SetStereotype(stereotype);
  const Rect device = c->GetDeviceRect();
  c->SetDeviceRect(device.left + dx, device.top + dy, device.right + dx, device.bottom + dy);
  // Both corners are the same point: this sets a position with no extent.
  c->SetRect(m_position.x + dx, m_position.y + dy, m_position.x + dx, m_position.y + dy);
  m_diagram.GetClasses().push_back(c);
  c->SetModified(1);
  ++m_classesMade;

  // Outside analysis diagrams a class starts with a constructor, an operation that bears the
  // class's normalized name and has an empty return type.
  if (!m_diagram.IsAnalysis()) {
    auto* constructor = new COperation;
    constructor->SetName(m_name);
    constructor->SetType("");
    c->AddOperation(constructor);
  }
  UpdateProjectViews();
  AddStereotypeName(m_diagram, stereotype);
  return true;
}
