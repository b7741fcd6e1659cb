/*
 * Fills a list box with the request's captions and exchanges the chosen position directly with the
 * caller's request, which must therefore outlive the dialog.
 */
#include "dialogs/DlgSelectWindow.h"

#include "dialogs/SmallDialogRequests.h"

namespace {

constexpr int kList = 1000;

DialogTemplate SelectWindowTemplate() {
  using K = ControlKind;
  return {SelectWindowRequest::kTemplateId,
          "Fenster auswählen",
          {
              {kList, K::ListBox},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

}  // namespace

CDlgSelectWindow::CDlgSelectWindow(SelectWindowRequest& request, QWidget* parent)
    : CDlgBase(SelectWindowTemplate(), parent), m_request(request) {
  // A double click closes like OK, after reading the selection.
  OnDoubleClicked(kList, [this] {
    if (UpdateData(true)) EndDialog(kIdOk);
  });
}

void CDlgSelectWindow::OnInitDialog() {
  // Entries come first so that a preselected position finds its entry.
  for (const std::string& caption : m_request.captions) AddString(kList, caption);
  UpdateData(false);
}

void CDlgSelectWindow::DoDataExchange(CDataExchange& dx) { dx.Index(kList, m_request.selected); }
