/*
 * Edits the text of a bubble in a single centred field. The text is held in m_text, which the
 * dialog fills from a string or from a request; OnOK reads the field back into it and passes it on
 * to the request, if one was given.
 */
#include "dialogs/elements/DlgEditText.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

using namespace edittext;

namespace {
DialogTemplate EditTextTemplate() {
  using K = ControlKind;
  return {CDlgEditText::kTemplateId,
          "Text",
          {
              {kText, K::MultiLineEdit, "", 0, 0, 260, 120},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}
}  // namespace

CDlgEditText::CDlgEditText(std::string text, QWidget* parent)
    : CDlgBase(EditTextTemplate(), parent), m_text(std::move(text)) {}

CDlgEditText::CDlgEditText(EditTextRequest& request) : CDlgEditText(request.text) { m_request = &request; }

void CDlgEditText::DoDataExchange(CDataExchange& dx) { dx.Text(kText, m_text); }

void CDlgEditText::OnInitDialog() {
  // The bubble shows its text centred, and so does the field.
  if (auto* edit = GetItem<QPlainTextEdit>(kText)) {
    // defaultTextOption() returns a copy, so the changed option has to be set on the document
    // again to take effect. Starting from the present option keeps its other settings.
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    edit->document()->setDefaultTextOption(option);
  }
  UpdateData(false);
}

void CDlgEditText::OnOK() {
  if (!UpdateData(true)) return;
  if (m_request) m_request->text = m_text;
  EndDialog(kIdOk);
}
