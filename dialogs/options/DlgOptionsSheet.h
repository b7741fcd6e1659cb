#pragma once
// "Einstellungen": the property sheet of the presentation options and the
// view settings of the open project.  It edits a working copy of the
// project's options; its pages hand it (and the view settings) to the
// project when the sheet applies.
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/options/DlgOptionsFonts.h"
#include "dialogs/options/DlgOptionsGeneral.h"
#include "dialogs/options/DlgOptionsLines.h"
#include "model/Options.h"

class CProjectSettings;

class CDlgOptionsSheet : public CDlgPropertySheet {
 public:
  CDlgOptionsSheet(CProjectSettings& project, const std::string& caption = "Einstellungen", QWidget* parent = nullptr,
                   int startPage = 0);

  // The working copy.
  COptions& GetOptions() { return m_working; }
  CDlgOptionsGeneral& GeneralPage() { return m_general; }
  CDlgOptionsFonts& FontsPage() { return m_fonts; }
  CDlgOptionsLines& LinesPage() { return m_lines; }

 private:
  COptions m_working;
  CDlgOptionsGeneral m_general;
  CDlgOptionsFonts m_fonts;
  CDlgOptionsLines m_lines;
};
