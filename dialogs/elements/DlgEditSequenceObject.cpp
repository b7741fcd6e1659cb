/*
 * Edits the class name and the object name of a role in a sequence diagram. Both are copied from
 * the request into members, shown and read by DoDataExchange, and written back by OnOK once the
 * fields have been read. The request is held by reference and must outlive the dialog.
 */
#include "dialogs/elements/DlgEditSequenceObject.h"

#include "dialogs/elements/ElementDialogSupport.h"

using namespace editrole;

namespace {
DialogTemplate EditRoleTemplate() {
  using K = ControlKind;
  return {CDlgEditSequenceObject::kTemplateId,
          "Objekt",
          {
              {kIdStatic, K::Label, "&Klasse"},
              {kClass, K::ComboBox, "", 0, kSorted, 220},
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, 220},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}
}  // namespace

CDlgEditSequenceObject::CDlgEditSequenceObject(EditRoleRequest& request)
    : CDlgBase(EditRoleTemplate()),
      m_className(request.className),
      m_objectName(request.objectName),
      m_request(request) {}

void CDlgEditSequenceObject::DoDataExchange(CDataExchange& dx) {
  dx.Text(kClass, m_className);
  dx.Text(kName, m_objectName);
}

void CDlgEditSequenceObject::OnInitDialog() {
  // Only the suggestions come from the class diagram; the role's own class name is put into the
  // field by UpdateData(false) below.
  AddClassNames(*this, kClass, m_request.classes);
  UpdateData(false);
}

void CDlgEditSequenceObject::OnOK() {
  if (!UpdateData(true)) return;
  m_request.className = m_className;
  m_request.objectName = m_objectName;
  EndDialog(kIdOk);
}
