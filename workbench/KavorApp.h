#pragma once
// The application object: start-up, the one open project, the printable
// page of the printer, the recent-file list and the application commands.
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workbench/AppProject.h"
#include "workbench/FrameCommands.h"

class CMainFrame;
class CQtPrintService;
class QPrinterInfo;

// The command line: a project file to open or print, and the switches.
struct CommandLineInfo {
  enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing };
  ShellCommand command = FileNew;
  std::string fileName;
  std::string printerName, driverName, portName;
  bool runEmbedded = false;
  bool runAutomation = false;
  bool showSplash = true;
  static CommandLineInfo Parse(const QStringList& arguments);  // without the program name
};

// Dialogs of the application commands that are not run through
// RunModalDialog; each returns nothing on Cancel.
struct AppDialogs {
  std::function<void()> about;  // dialog 100
};

class CKavorApp {
 public:
  static constexpr int kProgramVersion = 1;
  static constexpr int kProgramRevision = 1;
  static constexpr int kRecentFiles = 4;
  static constexpr const char* kFilterExtension = ".txp";
  static constexpr const char* kFileFilter = "Dateityp Object (*.txp)|*.txp|Alle Dateien (*.*)|*.*||";

  CKavorApp();
  ~CKavorApp();
  static CKavorApp* Instance();

  void SetProjectFactory(CProjectFactory* factory) { m_factory = factory; }
  // The dialogs of the application commands that are no registered dialogs.
  // New project, project properties, new diagram and the tree's rename and
  // diagram properties run through RunModalDialog.
  AppDialogs& Dialogs() { return m_dialogs; }
  // The application's commands, last on the command route.
  CFrameCommands& Commands() { return m_commands; }

  // Start-up; false ends the program, with ExitCode() as its status.
  bool InitInstance(const QStringList& arguments);
  int ExitCode() const { return m_exitCode; }
  // Print jobs, the print preview and the program's printer.
  CQtPrintService& PrintService() { return *m_printService; }
  CMainFrame* MainFrame() const { return m_mainFrame.get(); }

  CAppProject* GetCurrentProject() const { return m_project.get(); }
  // Opens a project file: after the save question the file is loaded into
  // a new document, and only when that succeeded the open project closes.
  // A file that is no project file (".txp") or cannot be read is reported
  // and the open project stays.  Returns the open project after the call,
  // or null when the file was not opened.
  CAppProject* OpenDocumentFile(const std::string& path);
  // Closes the open project after the save question; false when the user keeps it.
  bool CloseProject();

  struct PageSize {
    int width = 11000, height = -15000;
  };
  PageSize GetPrintablePageSize() const { return m_page; }
  // From the program's printer; 11000 by -15000 without a printer.
  void UpdatePrintablePageSize();
  // The printable area of a printer in twips (height negative); the
  // fallback page for a null printer.
  static PageSize PrintablePageOf(const QPrinterInfo& printer);
  static PageSize PageFromDeviceMetrics(int widthPixels, int heightPixels, int dpiX, int dpiY);

  std::vector<std::string> RecentFiles() const { return m_recent; }
  void AddToRecentFileList(const std::string& path);

  // Application commands.
  void OnNewProject();
  void OnOpen();
  void OnAddDiagram();
  void OnProjectProperties();
  void OnRunModelCompiler();
  void OnPrintSetup();
  void OnAppAbout();

  // Loads the German translations of the platform's own dialogs and buttons.
  static void InstallTranslations();

 private:
  void BindCommands();
  void ProjectChanged();
  // Makes the project the open one (its windows, the bars, the tree).
  void Adopt(std::unique_ptr<CAppProject> project);
  // Closes the open project without asking.
  void DiscardProject();
  // The diagram a printout from the command line shows: the general analysis
  // class diagram, else the first one; it opens in its window.
  void OpenFirstDiagram();
  // The command line's print switches: the project's diagram windows go to
  // the printer (the default or the named one); false when that failed.
  bool PrintFromCommandLine(const CommandLineInfo& info);
  void LoadRecentFiles();
  void SaveRecentFiles();
  void RemoveFromRecentFileList(const std::string& path);

  CProjectFactory* m_factory = nullptr;
  AppDialogs m_dialogs;
  CFrameCommands m_commands;
  std::unique_ptr<CMainFrame> m_mainFrame;
  std::unique_ptr<CAppProject> m_project;
  std::unique_ptr<CQtPrintService> m_printService;
  PageSize m_page;
  int m_exitCode = 0;
  std::vector<std::string> m_recent;
};
