/*
 * Shows a single edit field filled from m_name, which starts as the proposed text; the exchange
 * brings the typed text back into m_name for GetName to return.
 */
#include "dialogs/project/DlgRename.h"

using namespace renamedlg;

namespace {
DialogTemplate RenameTemplate() {
  using K = ControlKind;
  return {CDlgRename::kTemplateId,
          "Neue Bezeichnung",
          {
              {kName, K::Edit, "", 0, 0, 260},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}
}  // namespace

CDlgRename::CDlgRename(std::string proposed, QWidget* parent)
    : CDlgBase(RenameTemplate(), parent), m_name(std::move(proposed)) {}

void CDlgRename::DoDataExchange(CDataExchange& dx) { dx.Text(kName, m_name); }
