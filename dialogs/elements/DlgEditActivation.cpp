/*
 * Edits the message of an activation and the text of its condition or iteration. The constructor
 * copies the three fields of the request into members, and DoDataExchange moves them between
 * members and controls in whichever direction UpdateData asks for. OnOK writes them back, so the
 * request keeps its old values until the fields have been read successfully.
 */
#include "dialogs/elements/DlgEditActivation.h"

#include "model/Class.h"
#include "model/Operation.h"

using namespace editactivation;

namespace {
DialogTemplate EditActivationTemplate() {
  using K = ControlKind;
  return {CDlgEditActivation::kTemplateId,
          "Aktivierung",
          {
              {kIdStatic, K::Label, "&Botschaft"},
              {kMessage, K::ComboBox, "", 0, kSorted, 240},
              {kCondition, K::RadioButton, "B&edingung"},
              {kIteration, K::RadioButton, "W&iederholung"},
              {kConditionText, K::Edit, "", 0, 0, 240},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}
}  // namespace

CDlgEditActivation::CDlgEditActivation(EditActivationRequest& request)
    : CDlgBase(EditActivationTemplate()),
      m_form(request.form),
      m_message(request.message),
      m_condition(request.condition),
      m_request(request) {}

void CDlgEditActivation::DoDataExchange(CDataExchange& dx) {
  // The value is the position of the checked button counted from this one: 0 for "Bedingung", 1
  // for "Wiederholung", as IsCondition() expects.
  dx.Radio(kCondition, m_form);
  dx.Text(kMessage, m_message);
  dx.Text(kConditionText, m_condition);
}

void CDlgEditActivation::OnInitDialog() {
  // Without a receiving class the combo stays empty and the message can still be typed.
  if (const CClass* receiver = m_request.receivingClass)
    for (const COperation* op : receiver->GetOperations())
      // Constructors are named like their class; nobody sends them.
      if (op && !op->IsStereotypeLine() && op->GetName() != receiver->GetName()) AddString(kMessage, op->GetName());
  UpdateData(false);
}

void CDlgEditActivation::OnOK() {
  if (!UpdateData(true)) return;
  m_request.form = m_form;
  m_request.message = m_message;
  m_request.condition = m_condition;
  EndDialog(kIdOk);
}
