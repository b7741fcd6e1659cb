/*
 * Lets the user pick a folder, lists its header files and, on OK, runs them through one importer
 * into the diagram. OnPath produces m_folder and m_files together, and OnOK joins the two again to
 * get each file's path. Opening the dialog and pressing the path button go through the same
 * OnPath.
 */
#include "dialogs/generators/DlgImportHeaders.h"

#include "codegen/import/HeaderImport.h"
#include "dialogs/DirectoryDialog.h"
#include "model/DiagramClasses.h"
#include "model/ImportNames.h"
#include "platform/core/TextWriter.h"

namespace {

using namespace importheaders;

DialogTemplate ImportHeadersTemplate() {
  using K = ControlKind;
  // The list is sorted by the listing itself, in the list box's order.
  return {CDlgImportHeaders::kTemplateId,
          "Header-Dateien",
          {
              {kFiles, K::ListBox, "", 0, 0, 160, 160},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
              {kPath, K::PushButton, "Pfad"},
          }};
}

}  // namespace

CDlgImportHeaders::CDlgImportHeaders(CDiagramClasses* diagram, QWidget* parent)
    : CDlgBase(ImportHeadersTemplate(), parent), m_diagram(diagram) {
  OnClicked(kPath, [this] { OnPath(); });
}

void CDlgImportHeaders::OnInitDialog() {
  ShowMessage(kWarning, MsgButtons::Ok);
  OnPath();
}

void CDlgImportHeaders::OnPath() {
  // List, names and folder are emptied before the browser opens. A cancelled choice therefore
  // leaves nothing listed, and OK then has no file to import.
  ResetContent(kFiles);
  m_files.clear();
  m_folder.clear();
  // The folder browser has no title of its own; the platform's default shows.
  const std::optional<std::string> chosen = FileDialogs().GetDirectory(std::string(), std::string());
  if (!chosen || chosen->empty()) return;
  m_folder = CDirectoryDialog::TrimDirectory(*chosen);
  m_files = headerimport::ListHeaderFiles(m_folder);
  for (const std::string& name : m_files) AddString(kFiles, name);
}

void CDlgImportHeaders::OnOK() {
  if (!UpdateData(true)) return;
  if (m_diagram && !m_diagram->IsAnalysis()) {
    // One importer serves all files, so its count and its renaming flag cover the whole run and
    // the warning is asked for once, after the loop.
    headerimport::CHeaderImport import(*m_diagram);
    for (const std::string& name : m_files) import.ImportFile(JoinPath(m_folder, name));
    m_count += import.ImportedCount();
    if (import.AnyRenamed()) ShowImportRenamedWarning();
  }
  EndDialog(kIdOk);
}
