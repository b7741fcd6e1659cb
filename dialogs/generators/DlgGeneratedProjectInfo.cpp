/*
 * Shows two strings in read-only fields built from a fixed template. The setters only store the
 * strings, so the caller must set them before the dialog opens; OnInitDialog then starts the
 * transfer that puts them on the screen.
 */
#include "dialogs/generators/DlgGeneratedProjectInfo.h"

#include <QPlainTextEdit>

namespace {

using namespace generatedprojectinfo;

DialogTemplate GeneratedProjectInfoTemplate() {
  using K = ControlKind;
  return {CDlgGeneratedProjectInfo::kTemplateId,
          "Info über generiertes Projekt",
          {
              {kIdStatic, K::Label, "Quelm hat im Verzeichnis"},
              {kDirectory, K::Edit, "", 0, kReadOnly},
              {kIdStatic, K::Label, "ein C++-Projekt generiert."},
              {kIdStatic, K::Label, "Dabei traten die folgenden Meldungen auf"},
              {kLog, K::MultiLineEdit, "", 0, kReadOnly, 560, 260},
              {kIdOk, K::PushButton, "Ausführen"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

}  // namespace

CDlgGeneratedProjectInfo::CDlgGeneratedProjectInfo(QWidget* parent)
    : CDlgBase(GeneratedProjectInfoTemplate(), parent) {}

void CDlgGeneratedProjectInfo::DoDataExchange(CDataExchange& dx) {
  dx.Text(kDirectory, m_directory);
  dx.Text(kLog, m_logText);
}

// The wrap mode is set before the transfer, so the log text arrives in a field that already keeps
// long lines whole.
void CDlgGeneratedProjectInfo::OnInitDialog() {
  // A log keeps its lines: both scroll bars instead of wrapping.
  if (auto* log = GetItem<QPlainTextEdit>(kLog)) log->setLineWrapMode(QPlainTextEdit::NoWrap);
  UpdateData(false);
}
