/*
 * Joins three pages around one working copy of the project's options and registers the runner that
 * opens them as a sheet.
 */
#include "dialogs/options/DlgOptionsSheet.h"

#include "dialogs/options/OptionsSheetRequest.h"

CDlgOptionsSheet::CDlgOptionsSheet(CProjectSettings& project, const std::string& caption, QWidget* parent,
                                   int startPage)
    : CDlgPropertySheet(caption, parent, startPage),
      m_general(project, m_working),
      m_fonts(project, m_working),
      m_lines(project, m_working) {
  // The pages hold references to m_working and read it only when they are initialised, so filling
  // it after their construction is early enough.
  m_working.CopyFrom(project.GetOptions());
  AddPage(m_general);
  AddPage(m_fonts);
  AddPage(m_lines);
}

void RegisterOptionsSheet() {
  DialogRegistry::Global().Register(OptionsSheetRequest::kTemplateId, [](DialogRequest& r) -> int {
    auto* request = dynamic_cast<OptionsSheetRequest*>(&r);
    if (!request || !request->project) return kIdCancel;
    CDlgOptionsSheet sheet(*request->project);
    const int code = sheet.DoModal();
    // The sheet and its working copy end with this function, so the accepted options are copied
    // into the request.
    if (code == kIdOk) request->options.CopyFrom(sheet.GetOptions());
    return code;
  });
}
