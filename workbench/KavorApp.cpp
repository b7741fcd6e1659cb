/*
 * Runs the application from start to end: it reads the command line, builds the main frame,
 * connects commands to handlers, and opens, replaces, saves or prints the one open project. The
 * shared state is m_project: OpenDocumentFile and OnNewProject hand a new project to Adopt,
 * DiscardProject lets go of the old one, and ProjectChanged then brings frame, tool bar, workspace
 * tree and current-project pointer in line. InitInstance has to come first, because it creates the
 * frame and binds the commands. The recent-file list is kept in m_recent and written to the
 * profile whenever a file is added or removed.
 */
#include "workbench/KavorApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QLibraryInfo>
#include <QScreen>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "dialogs/DirectoryDialog.h"
#include "dialogs/project/ProjectDialogRequests.h"
#include "model/ProjectDiagrams.h"
#include "model/ProjectServices.h"
#include "model/Strings.h"
#include "platform/core/Profile.h"
#include "platform/core/Ui.h"
#include "model/DiagramBase.h"
#include "res/CommandTable.h"
#include "res/ResourcePictures.h"
#include "views/ViewBase.h"
#include "workbench/ChildFrame.h"
#include "workbench/MainFrame.h"
#include "workbench/MainToolBar.h"
#include "workbench/PrintService.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/WorkspaceBar.h"

namespace {
CKavorApp* g_app = nullptr;
const char* const kRecentSection = "Recent File List";
constexpr int kIdsUntitled = 61443;
const char* const kNotAProjectFile =
    "%1\nist keine Projektdatei und kann nicht als Projekt geöffnet werden.\n"
    "Projektdateien haben die Endung \".txp\".";

// Works byte by byte; the unsigned char parameter matters because tolower is undefined for
// negative values, which non-ASCII bytes would give where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}
}  // namespace

// Walks the arguments once. Switches set the command, the first plain argument becomes the file
// name, and later plain arguments are ignored unless "/pt" still waits for its three values.
CommandLineInfo CommandLineInfo::Parse(const QStringList& arguments) {
  CommandLineInfo info;
  int printToArgs = 0;  // printer, driver and port follow "/pt"
  for (const QString& arg : arguments) {
    // "/" starts a switch only for the switch names themselves: on Linux
    // every absolute path starts with it.
    static const QStringList kSwitches = {"p", "pt", "dde", "embedding", "automation", "regserver", "unregserver",
                                          "unregister"};
    const bool flag = arg.size() > 1 && (arg[0] == '-' || (arg[0] == '/' && kSwitches.contains(arg.mid(1).toLower())));
    // "/pt" is followed by the file, then printer, driver and port.
    if (!flag && printToArgs > 0 && !info.fileName.empty()) {
      // The countdown picks the field: after "/pt a.txp Laser drv LPT1", 3 stores "Laser" as
      // printer, 2 "drv" as driver and 1 "LPT1" as port. The file itself does not count, since
      // fileName is still empty when it arrives.
      std::string& target = printToArgs == 3 ? info.printerName : printToArgs == 2 ? info.driverName : info.portName;
      target = arg.toStdString();
      --printToArgs;
      continue;
    }
    if (flag) {
      const QString name = arg.mid(1).toLower();
      if (name == QLatin1String("pt")) {
        info.command = FilePrintTo;
        printToArgs = 3;
      } else if (name == QLatin1String("p")) {
        info.command = FilePrint;
      } else if (name == QLatin1String("embedding")) {
        info.runEmbedded = true;
        info.showSplash = false;
      } else if (name == QLatin1String("automation")) {
        info.runAutomation = true;
        info.showSplash = false;
      }
      continue;  // other switches ("/dde" and the like) ask nothing of this program
    }
    if (info.fileName.empty()) {
      info.fileName = arg.toStdString();
      // Only the default command turns into opening, so "/p a.txp" stays a print command.
      if (info.command == FileNew) info.command = FileOpen;
    }
  }
  return info;
}

CKavorApp::CKavorApp() : m_printService(std::make_unique<CQtPrintService>()) {
  g_app = this;
  SetPrintService(m_printService.get());
  // A text already registered under this id is kept.
  if (LoadString(kIdsUntitled).empty()) RegisterString(kIdsUntitled, "Unbenannt");
}

// The order matters: the workspace tree lets go of the diagrams before the project deletes them,
// and the frame outlives the project, whose destruction can still reach windows. The print service
// is unregistered only if it is still this object's own, as is the global instance pointer.
CKavorApp::~CKavorApp() {
  if (m_mainFrame && m_mainFrame->GetWorkspaceBar()) m_mainFrame->GetWorkspaceBar()->Rebuild(nullptr);
  m_project.reset();
  SetCurrentProject(nullptr);
  m_mainFrame.reset();
  if (GetPrintService() == m_printService.get()) SetPrintService(nullptr);
  if (g_app == this) g_app = nullptr;
}

CKavorApp* CKavorApp::Instance() { return g_app; }

// Needs an existing QApplication, which becomes the translator's parent. The static pointer makes
// later calls return at once, even when the Qt texts could not be loaded; the German default
// locale is set in either case.
void CKavorApp::InstallTranslations() {
  static QTranslator* translator = nullptr;
  if (translator) return;
  translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Returns true when the event loop should run. False means either that the frame could not be
// created or that a print command is already finished; for the latter m_exitCode holds 0 on
// success and 1 on failure.
bool CKavorApp::InitInstance(const QStringList& arguments) {
  RegisterWorkbenchStrings();
  CommandLineInfo info = CommandLineInfo::Parse(arguments);
  CStartSplash::EnableSplashScreen(info.showSplash);
  UpdatePrintablePageSize();
  if (QCoreApplication::organizationName().isEmpty()) QCoreApplication::setOrganizationName("Zorvan");
  RegisterResourcePictures();
  LoadRecentFiles();

  m_mainFrame = std::make_unique<CMainFrame>();
  if (!m_mainFrame->Create()) return false;
  BindCommands();
  m_mainFrame->SetAppTarget(&m_commands);
  m_mainFrame->SetRecentFiles(m_recent);
  // Asked before the main window closes. A running print job refuses the close outright, because
  // it still uses the project's diagrams; otherwise the save question in CloseProject decides.
  m_mainFrame->canClose = [this] {
    if (m_project && m_project->IsPrintRunActive()) {
      ShowMessage(LoadString(32901));
      return false;
    }
    return CloseProject();
  };
  m_mainFrame->openFile = [this](const std::string& path) { OpenDocumentFile(path); };
  CWorkspaceBar::Hooks hooks;
  hooks.askName = [](const std::string& name) -> std::optional<std::string> {
    RenameRequest request(name);
    if (RunModalDialog(request) != kIdOk) return std::nullopt;
    return request.name;
  };
  hooks.editProperties = [](CDiagramBase* d) {
    DiagramPropertiesRequest request(d);
    RunModalDialog(request);
  };
  hooks.canRename = [] { return CanRunDialog(RenameRequest::kTemplateId); };
  hooks.canEditProperties = [] { return CanRunDialog(DiagramPropertiesRequest::kTemplateId); };
  // Commands started from the tree may change what is enabled, so the states are refreshed right
  // after the command has run.
  hooks.runCommand = [](int id) {
    ExecuteCommand(id);
    RefreshCommandStates();
  };
  hooks.commandState = [](int id) { return RouteState(id); };
  m_mainFrame->GetWorkspaceBar()->SetHooks(std::move(hooks));

  // A start without a file opens no project.
  if (info.command == CommandLineInfo::FileNew) info.command = CommandLineInfo::FileNothing;
  // No project exists yet, so this puts the frame, caption and tool bar into their empty state
  // before anything is shown.
  ProjectChanged();
  if (info.command == CommandLineInfo::FilePrint || info.command == CommandLineInfo::FilePrintTo) {
    // Printing from the shell prints and ends the program.
    m_exitCode = PrintFromCommandLine(info) ? 0 : 1;
    return false;
  }
  // The window is shown first, so that the diagram windows opened later
  // take their size from the real document area.
  // Without a window manager nothing maximises the window: it takes the
  // screen's free area itself, and its layout is settled at once.
  if (QScreen* screen = m_mainFrame->screen()) m_mainFrame->setGeometry(screen->availableGeometry());
  m_mainFrame->showMaximized();
  if (QLayout* layout = m_mainFrame->layout()) layout->activate();
  // A file that does not open has been reported; the program runs on without a project.
  if (info.command == CommandLineInfo::FileOpen) OpenDocumentFile(info.fileName);
  return true;
}

// The handlers capture this and test m_project again when they run, since it is replaced or
// emptied during the program's life. The update functions are evaluated on each query, so no
// rebinding is needed when a project opens or closes.
void CKavorApp::BindCommands() {
  CFrameCommands& c = m_commands;
  auto open = [this] { return CommandState{m_project != nullptr, std::nullopt}; };
  c.Bind(cmd::kNew, [this] { OnNewProject(); },
         [] { return CommandState{CanRunDialog(NewProjectRequest::kTemplateId), std::nullopt}; });
  c.Bind(cmd::kOpen, [this] { OnOpen(); });
  c.Bind(
      cmd::kSave,
      [this] {
        // The path is tested as well as the result, so that a project without a file name never
        // enters the recent list.
        if (m_project && m_project->DoFileSave() && !m_project->GetPathName().empty())
          AddToRecentFileList(m_project->GetPathName());
      },
      open);
  c.Bind(
      cmd::kSaveAs,
      [this] {
        if (m_project && m_project->DoSaveAs()) AddToRecentFileList(m_project->GetPathName());
      },
      open);
  c.Bind(cmd::kClose, [this] { CloseProject(); }, open);
  // Commands whose dialog does not exist stay disabled rather than do nothing.
  auto openWith = [this](int templateId) {
    return [this, templateId] { return CommandState{m_project != nullptr && CanRunDialog(templateId), std::nullopt}; };
  };
  c.Bind(cmd::kAddDiagram, [this] { OnAddDiagram(); }, openWith(NewDiagramRequest::kTemplateId));
  c.Bind(cmd::kProjectProperties, [this] { OnProjectProperties(); }, openWith(ProjectPropertiesRequest::kTemplateId));
  c.Bind(cmd::kSettings, [this] { if (m_project) m_project->OnSettings(); },
         [this] { return CommandState{m_project != nullptr && m_project->HasSettingsDialog(), std::nullopt}; });
  c.Bind(cmd::kImportPartModel, [this] { if (m_project) m_project->ImportPartModel(); }, open);
  // Enabled by the class view while a class is selected.
  c.Bind(cmd::kExportPartModel, [this] { if (m_project) m_project->ExportPartModel(); },
         [] { return CommandState{false, std::nullopt}; });
  c.Bind(cmd::kPrintSetup, [this] { OnPrintSetup(); });
  c.Bind(cmd::kAbout, [this] { OnAppAbout(); });
  c.Bind(cmd::kWriteVxm, [this] { if (m_project) m_project->SaveVxm(); }, open);
  c.Bind(cmd::kRunModelCompiler, [this] { OnRunModelCompiler(); }, open);
  for (int i = 0; i < kRecentFiles; ++i) {
    c.Bind(cmd::kRecentFirst + i, [this, i] {
      // All slots are bound once, whatever the list holds: with two recent files, slot 2 and those
      // after it do nothing.
      if (i >= int(m_recent.size())) return;
      // A copy is needed, because opening the file reorders m_recent and would change the entry
      // under a reference.
      const std::string path = m_recent[i];
      if (!OpenDocumentFile(path)) RemoveFromRecentFileList(path);
    });
  }
}

// Call this after m_project was set or emptied. It tolerates a missing frame, in which case only
// the current-project pointer is updated.
void CKavorApp::ProjectChanged() {
  SetCurrentProject(m_project ? m_project->GetProjectServices() : nullptr);
  if (!m_mainFrame) return;
  m_mainFrame->SetDocumentTarget(m_project ? m_project->GetCommandTarget() : nullptr);
  m_mainFrame->SetProjectOpen(m_project != nullptr);
  m_mainFrame->UpdateFrameTitle(m_project ? m_project->GetTitle() : std::string());
  if (CWorkspaceBar* bar = m_mainFrame->GetWorkspaceBar()) {
    bar->Rebuild(m_project.get());
    m_mainFrame->ShowWorkspace(m_project != nullptr);
  }
  if (!m_project) {
    m_mainFrame->SetPaletteKind(0);
    m_mainFrame->GetMainToolBar()->SetViewState(0, 100, nullptr);
    m_mainFrame->SetStatusText("Bereit");  // no class of a closed project stays named
  }
  m_mainFrame->UpdateCommandUI();
}

// Drops the project without asking; the save question belongs to the callers. It leaves the
// frame's caption and tool bar as they are, so ProjectChanged has to follow, directly or through
// Adopt.
void CKavorApp::DiscardProject() {
  if (!m_project) return;
  // Nothing may point into the project while it goes.
  if (m_mainFrame && m_mainFrame->GetWorkspaceBar()) m_mainFrame->GetWorkspaceBar()->Rebuild(nullptr);
  if (m_mainFrame) m_mainFrame->SetDocumentTarget(nullptr);
  SetCurrentProject(nullptr);
  // Moving the pointer out first makes m_project null while the destructor runs, so code called
  // back from there finds no half-destroyed project.
  std::unique_ptr<CAppProject> closing = std::move(m_project);
  closing.reset();
}

// Expects a non-null project and that the previous one has gone through DiscardProject; otherwise
// the assignment would delete it while the tree and the command route still point into it.
void CKavorApp::Adopt(std::unique_ptr<CAppProject> project) {
  m_project = std::move(project);
  m_project->Activate();
  ProjectChanged();
}

// True means that no project is open afterwards, including when there was none before. False means
// the user cancelled or saving failed, and the project stays open untouched.
bool CKavorApp::CloseProject() {
  if (!m_project) return true;
  if (!m_project->SaveModified()) return false;
  DiscardProject();
  ProjectChanged();
  return true;
}

// Returns null when the file was refused or could not be loaded. The extension is compared in
// lower case, so "PLAN.TXP" is accepted like "plan.txp".
CAppProject* CKavorApp::OpenDocumentFile(const std::string& path) {
  const std::string extension = Lower(std::filesystem::path(path).extension().string());
  if (extension != kFilterExtension) {
    ShowMessage(FormatMessage(kNotAProjectFile, path), MsgButtons::Ok, MsgIcon::Exclamation);
    return nullptr;
  }
  // A cancelled save question returns the project that stays open, not null, so the recent-file
  // command does not take it for a broken file and drop the entry. Asking before loading also
  // means that reopening the project's own file reads what was just saved.
  if (m_project && !m_project->SaveModified()) return m_project.get();
  if (!m_factory) return nullptr;
  // Loaded beside the open project, which stays when the file is damaged
  // (the document has reported why).
  std::unique_ptr<CAppProject> project = m_factory->OpenProject(path);
  if (!project) return nullptr;
  DiscardProject();
  Adopt(std::move(project));
  // The project opens with its hidden frame and the workspace tree; its
  // diagrams open from the tree.
  AddToRecentFileList(path);
  return m_project.get();
}

void CKavorApp::OnOpen() {
  if (auto path = FileDialogs().GetOpenFileName("Öffnen", kFileFilter, "txp", "")) OpenDocumentFile(*path);
}

// The open project is closed before the dialog appears, so cancelling the dialog leaves the
// program without a project.
void CKavorApp::OnNewProject() {
  if (m_project && !CloseProject()) return;
  NewProjectRequest request;
  if (RunModalDialog(request) != kIdOk || !m_factory) return;
  std::unique_ptr<CAppProject> project = m_factory->NewProject();
  if (!project) return;
  Adopt(std::move(project));
  const ProjectTexts& texts = request.texts;
  m_project->SetTitle(texts.name);
  m_project->SetDescription(texts.description);
  m_project->SetAuthors(texts.authors);
  m_project->SetVersion(texts.version);
  // Adopt ran before the texts were set, so the frame is brought up to date a second time with the
  // new title.
  ProjectChanged();
  // The two calls take their arguments in different order: MakeDiagramName wants kind, then model,
  // CreateDiagram model first. Both mean a diagram of kind 0 in the analysis model (1), at the top
  // level.
  const std::string name = m_project->MakeDiagramName(0, 1);
  m_project->CreateDiagram(1, name, 0, nullptr);
}

void CKavorApp::OnAddDiagram() {
  if (!m_project) return;
  NewDiagramRequest request(m_project->GetProjectDiagrams());
  if (RunModalDialog(request) == kIdOk)
    m_project->CreateDiagram(request.analysis, request.name, request.kind, request.parent);
}

void CKavorApp::OnProjectProperties() {
  if (!m_project) return;
  ProjectPropertiesRequest request(m_project->GetProjectDiagrams(),
                                   {m_project->GetTitle(), m_project->GetDescription(), m_project->GetAuthors(),
                                    m_project->GetVersion()});
  if (RunModalDialog(request) != kIdOk) return;
  // The texts are project data and mark the project modified when they
  // change; the title alone does not.
  const ProjectTexts& texts = request.texts;
  m_project->SetDescription(texts.description);
  m_project->SetAuthors(texts.authors);
  m_project->SetTitle(texts.name);
  m_project->SetVersion(texts.version);
  if (m_mainFrame) m_mainFrame->UpdateFrameTitle(m_project->GetTitle());
}

void CKavorApp::OnRunModelCompiler() {
  CDirectoryDialog chooser;
  // The project is tested after the modal dialog has ended, just before it is used.
  if (chooser.DoModal() == kIdOk && m_project) m_project->RunModelCompiler(chooser.GetDirectory());
}

void CKavorApp::OnPrintSetup() {
  // A different printer or paper changes the printable area, so the views' page size is computed
  // anew once the setup was accepted.
  if (m_printService->RunPrinterSetup()) UpdatePrintablePageSize();
}

// Prefers the general class diagram of the analysis model and falls back to the first diagram of
// the list; an empty list opens nothing. The caller must make sure that a project is open.
void CKavorApp::OpenFirstDiagram() {
  const std::vector<CDiagramBase*> diagrams = m_project->GetDiagramList();
  CDiagramBase* first = diagrams.empty() ? nullptr : diagrams.front();
  for (CDiagramBase* d : diagrams)
    if (d->IsClassDiagram() && d->IsGeneral() && d->IsAnalysis()) {
      first = d;
      break;
    }
  if (first) m_project->OpenDiagramView(first);
}

// Printer problems are reported before the project is loaded. The page size is set before any view
// exists, so the views opened below start with the chosen printer's page.
bool CKavorApp::PrintFromCommandLine(const CommandLineInfo& info) {
  if (info.command == CommandLineInfo::FilePrintTo && !m_printService->SelectPrinter(info.printerName)) {
    ShowMessage(FormatMessage("Der Drucker \"%1\" ist nicht vorhanden.", info.printerName));
    return false;
  }
  UpdatePrintablePageSize();
  if (!m_printService->UsablePrinter()) {
    ShowMessage(CQtPrintService::kNoPrinter);
    return false;
  }
  if (!OpenDocumentFile(info.fileName)) return false;
  OpenFirstDiagram();
  bool ok = true;
  for (CChildFrame* frame : m_mainFrame->ChildFrames()) {
    auto* host = dynamic_cast<CViewHost*>(frame->widget());
    // Print stands left of "&&", so the remaining windows are still printed after one has failed;
    // results of true, false, true print three times and give false.
    if (host && host->View() && host->View()->GetBaseDiagram())
      ok = m_printService->Print(*host->View(), PrintCommand::PrintDirect) && ok;
  }
  CloseProject();
  return ok;
}

void CKavorApp::OnAppAbout() {
  // A registered about dialog takes precedence over the plain Qt message box.
  if (m_dialogs.about) {
    m_dialogs.about();
    return;
  }
  QMessageBox::about(m_mainFrame.get(), QStringLiteral("Info über Kavor"),
                     QStringLiteral("<b>Kavor</b><br>Version %1.%2<br><br>"
                                    "Werkbank für objektorientierte Analyse und Entwurf.<br>"
                                    "Entwickelt mit Qt %3.")
                         .arg(kProgramVersion)
                         .arg(kProgramRevision)
                         .arg(QString::fromLatin1(qVersion())));
}

// Converts device pixels to 1/1440 inch: 4800 by 6600 pixels at 600 dpi give 11520 and -15840. The
// height is negative because y runs upwards in these units. The products are formed in 64 bits,
// and a zero or negative input yields the default PageSize instead of a division by zero.
CKavorApp::PageSize CKavorApp::PageFromDeviceMetrics(int widthPixels, int heightPixels, int dpiX, int dpiY) {
  if (widthPixels <= 0 || heightPixels <= 0 || dpiX <= 0 || dpiY <= 0) return {};
  return {int(static_cast<long long>(widthPixels) * 1440 / dpiX),
          int(static_cast<long long>(heightPixels) * -1440 / dpiY)};
}

// Pixels and dpi come from the same QPrinter, so the resolution mode cancels out except for
// rounding. A null or invalid printer gives the default PageSize.
CKavorApp::PageSize CKavorApp::PrintablePageOf(const QPrinterInfo& info) {
  if (info.isNull()) return {};
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid()) return {};
  return PageFromDeviceMetrics(printer.width(), printer.height(), printer.logicalDpiX(), printer.logicalDpiY());
}

// Has to run after each change of printer; without a usable one, the views receive the default
// PageSize.
void CKavorApp::UpdatePrintablePageSize() {
  const QPrinter* printer = m_printService->UsablePrinter();
  m_page = printer ? PageFromDeviceMetrics(printer->width(), printer->height(), printer->logicalDpiX(),
                                           printer->logicalDpiY())
                   : PageSize{};
  CViewBase::SetPrintablePageSize(Size{m_page.width, m_page.height});
}

// Empty entries are skipped, which closes gaps: with File1 and File3 set but File2 empty, the list
// holds two paths.
void CKavorApp::LoadRecentFiles() {
  m_recent.clear();
  for (int i = 1; i <= kRecentFiles; ++i) {
    const std::string path = AppProfile().GetString(kRecentSection, "File" + std::to_string(i), "");
    if (!path.empty()) m_recent.push_back(path);
  }
}

void CKavorApp::SaveRecentFiles() {
  // Writes the unused places as empty strings too, so that an entry which dropped out of a shorter
  // list does not come back at the next start.
  for (int i = 1; i <= kRecentFiles; ++i)
    AppProfile().WriteString(kRecentSection, "File" + std::to_string(i),
                             i <= int(m_recent.size()) ? m_recent[i - 1] : std::string());
  if (m_mainFrame) m_mainFrame->SetRecentFiles(m_recent);
}

void CKavorApp::AddToRecentFileList(const std::string& path) {
  if (path.empty()) return;
  // The path is made absolute before comparing, so a file opened by a relative path is not listed
  // twice. Erasing before inserting moves a known file to the front: a, b, c becomes c, a, b when
  // c is opened.
  const std::string full = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
  m_recent.erase(std::remove(m_recent.begin(), m_recent.end(), full), m_recent.end());
  m_recent.insert(m_recent.begin(), full);
  if (int(m_recent.size()) > kRecentFiles) m_recent.resize(kRecentFiles);
  SaveRecentFiles();
}

// Compares the text exactly and does not make it absolute, so pass the path as it stands in the
// list.
void CKavorApp::RemoveFromRecentFileList(const std::string& path) {
  m_recent.erase(std::remove(m_recent.begin(), m_recent.end(), path), m_recent.end());
  SaveRecentFiles();
}
