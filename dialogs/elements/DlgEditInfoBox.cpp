/*
 * Edits the text and the frame switch of a note through copies held in members. The dialog opens
 * either from a note, whose caller reads the getters after OK, or from a request, which OnOK fills
 * itself.
 */
#include "dialogs/elements/DlgEditInfoBox.h"

using namespace editinfobox;

namespace {
DialogTemplate EditInfoBoxTemplate() {
  using K = ControlKind;
  return {CDlgEditInfoBox::kTemplateId,
          "Information",
          {
              {kIdStatic, K::Label, "&Text"},
              {kText, K::MultiLineEdit, "", 0, 0, 300, 140},
              {kShowFrame, K::CheckBox, "Rahmen anzeigen"},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}
}  // namespace

CDlgEditInfoBox::CDlgEditInfoBox(const CElementInfoBox* box, QWidget* parent)
    : CDlgBase(EditInfoBoxTemplate(), parent) {
  if (box) {
    m_text = box->GetText();
    m_showFrame = box->HasFrame();
  }
}

// The delegated constructor gets no note and leaves both members at their defaults; the request's
// values then replace them.
CDlgEditInfoBox::CDlgEditInfoBox(EditInfoBoxRequest& request) : CDlgEditInfoBox() {
  m_text = request.text;
  m_showFrame = request.showFrame;
  m_request = &request;
}

void CDlgEditInfoBox::DoDataExchange(CDataExchange& dx) {
  dx.Text(kText, m_text);
  dx.Check(kShowFrame, m_showFrame);
}

void CDlgEditInfoBox::OnOK() {
  if (!UpdateData(true)) return;
  // The pointer is null when the dialog was opened from a note; the result then stays in the
  // members.
  if (m_request) {
    m_request->text = m_text;
    m_request->showFrame = m_showFrame;
  }
  EndDialog(kIdOk);
}
