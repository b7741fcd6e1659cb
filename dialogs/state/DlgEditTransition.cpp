/*
 * Edits the trigger of a transition. The fields are loaded from the working event when the dialog
 * opens, and OK writes them back in one go as a named trigger. The argument list runs itself
 * through a helper part bound to four of the controls, so this class only fills it, has it checked
 * and collects its entries.
 */
#include "dialogs/state/DlgEditTransition.h"

#include "model/ElementEvent.h"
#include "views/StateViewRequests.h"

using namespace transitiondialog;

DialogTemplate EditTransitionTemplate() {
  using K = ControlKind;
  return {CDlgEditTransition::kTemplateId,
          "Transition",
          {
              {kIdStatic, K::Label, "&Ereignis"},
              {kEvent, K::Edit, "", 0, 0, 220},
              {kIdStatic, K::Label, "&Argumente"},
              {kArgument, K::Edit},
              {kArguments, K::ListBox, "", 0, 0, 220, 80},
              {kAdd, K::PushButton, "&Hinzufügen"},
              {kRemove, K::PushButton, "&Entfernen"},
              {kIdStatic, K::Label, "&Bedingung"},
              {kCondition, K::Edit},
              {kIdStatic, K::Label, "A&ktion"},
              {kAction, K::ComboBox, "", 0, kSorted},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditTransition::CDlgEditTransition(EditTransitionRequest& request, QWidget* parent)
    : CDlgBase(EditTransitionTemplate(), parent),
      m_working(request.working),
      m_ownerClass(FindOwnerClass(request.working)),
      m_arguments(*this, kArguments, kArgument, kAdd, kRemove) {}

void CDlgEditTransition::DoDataExchange(CDataExchange& dx) {
  dx.Text(kEvent, m_event);
  dx.Text(kArgument, m_argument);
  // The check covers the list's entries, as those are stored; the text of the argument field is
  // only an editing aid.
  m_arguments.CheckEntries(dx);
  dx.Text(kCondition, m_condition);
  dx.Text(kAction, m_action);
}

void CDlgEditTransition::OnInitDialog() {
  m_condition = m_working.GetCondition();
  m_action = m_working.GetAction();
  m_event = m_working.GetName();
  for (const std::string& name : OfferedOperations(m_ownerClass)) AddString(kAction, name);
  UpdateData(false);
  // Must follow UpdateData(false): Fill puts the selected argument into the input field, and the
  // exchange would overwrite it with the still empty m_argument.
  m_arguments.Fill(m_working.GetArguments(), ArgumentsAllowed(m_working));
}

void CDlgEditTransition::OnOK() {
  if (!UpdateData(true)) return;
  // A transition's label is always a named trigger.
  WriteTrigger(m_working, m_event, m_action, m_condition, m_arguments.Entries());
  EndDialog(kIdOk);
}
