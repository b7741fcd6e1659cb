/*
 * Fills a combo box with the names of a diagram's classes and keeps the chosen or typed text in
 * m_className, which the data exchange moves between the control and the object.
 */
#include "dialogs/class/DlgChooseClass.h"

#include "model/Class.h"
#include "model/DiagramClasses.h"

namespace {

constexpr int kClassName = 1225;

DialogTemplate ChooseClassTemplate() {
  using K = ControlKind;
  return {CDlgChooseClass::kTemplateId,
          "Klasse auswählen",
          {
              {kIdStatic, K::Label, "Welche Klasse soll verwendet werden"},
              {kClassName, K::SimpleComboBox, "", 0, kSorted},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

}  // namespace

CDlgChooseClass::CDlgChooseClass(const CDiagramClasses* diagram, QWidget* parent)
    : CDlgBase(ChooseClassTemplate(), parent), m_diagram(diagram) {}

void CDlgChooseClass::DoDataExchange(CDataExchange& dx) { dx.Text(kClassName, m_className); }

void CDlgChooseClass::OnInitDialog() {
  // Without a diagram the list stays empty, but a name can still be typed.
  if (m_diagram)
    for (const CClass* c : m_diagram->GetClasses())
      if (c) AddString(kClassName, c->GetName());
  UpdateData(false);
}
