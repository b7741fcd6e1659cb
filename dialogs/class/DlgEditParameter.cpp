/*
 * Edits one parameter of an operation or adds a new one. SetOperation decides which of the two
 * applies, opening fills the fields from an existing parameter, and only OK changes the operation.
 */
#include "dialogs/class/DlgEditParameter.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "model/ClassDialogRequests.h"
#include "model/Operation.h"

using namespace parameterdialog;

DialogTemplate EditParameterTemplate() {
  using K = ControlKind;
  return {CDlgEditParameter::kTemplateId,
          "Dialog",
          {
              {kIdStatic, K::Label, "&Parametername"},
              {kName, K::Edit, "", 0, 0, 200},
              {kIdStatic, K::Label, "&Typ"},
              {kType, K::ComboBox, "", 0, kSorted},
              {kIdStatic, K::Label, "&Initwert"},
              {kInitialValue, K::Edit},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditParameter::CDlgEditParameter(QWidget* parent) : CDlgBase(EditParameterTemplate(), parent) {}

CDlgEditParameter::CDlgEditParameter(EditParameterRequest& request) : CDlgEditParameter() {
  SetOperation(request.operation, request.index);
  SetTypeList(request.types);
}

// Index -1 means adding and leaves m_parameter null; index 0 edits the first parameter. A null
// operation gives neither, so OK then just closes the dialog.
void CDlgEditParameter::SetOperation(COperation* op, int index) {
  m_operation = op;
  m_adding = index == -1;
  m_parameter = op && !m_adding ? op->GetParameter(index) : nullptr;
}

void CDlgEditParameter::DoDataExchange(CDataExchange& dx) {
  dx.Text(kName, m_name);
  dx.Text(kInitialValue, m_initialValue);
  dx.Text(kType, m_type);
}

void CDlgEditParameter::OnInitDialog() {
  // The choices are added before UpdateData shows the current type in the box.
  for (const auto& t : TypeChoicesOf(m_types)) AddString(kType, t);
  if (m_parameter) {
    m_name = m_parameter->GetName();
    m_initialValue = m_parameter->GetDefaultValue();
    m_type = m_parameter->GetType();
  }
  UpdateData(false);
}

void CDlgEditParameter::OnOK() {
  if (!UpdateData(true)) return;
  if (m_parameter) {
    m_parameter->SetName(m_name);
    m_parameter->SetInitialValue(m_initialValue);
    m_parameter->SetType(m_type);
  } else if (m_operation && m_adding) {
    // The new parameter is handed to the operation; the dialog keeps no pointer to it and does not
    // delete it.
    m_operation->AddParameter(new CParameter(m_name, m_type, m_initialValue));
  }
  EndDialog(kIdOk);
}
