/*
 * Collects the settings for generating a Java application, runs the generation on OK and offers a
 * function that starts the result. The settings come from a store shared by later dialogs and go
 * back into it in OnOK before the generation begins. OnOK keeps the generation object in
 * m_generation, from which GetApplicationStart builds its function afterwards. Messages are
 * gathered by the generation and shown together when it has finished.
 */
#include "dialogs/generators/DlgApplicationGeneration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>

#include "dialogs/DirectoryDialog.h"
#include "javaapp/ApplicationGeneration.h"
#include "model/DiagramClasses.h"
#include "platform/core/TextWriter.h"

namespace {

using namespace applicationgeneration;

DialogTemplate ApplicationGenerationTemplate() {
  using K = ControlKind;
  return {CDlgApplicationGeneration::kTemplateId,
          "Anwendungsgeneration",
          {
              {kExecution, K::GroupBox, "Ausführung"},
              {kCompile, K::CheckBox, "Übersetzen", kExecution},
              {kRun, K::CheckBox, "Ausführen", kExecution},
              {kIdStatic, K::Label, "&Verzeichnis"},
              {kDirectory, K::Edit, "", 0, kReadOnly, 280},
              {kBrowse, K::PushButton, "..."},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

// The generated dialogs' labels are as wide as the names in the program's
// own user-interface font.
int LabelWidth(const std::string& name) {
  // The width is in pixels and is handed to the generation as a function, which keeps the
  // measuring of fonts on the dialog's side.
  return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(name));
}

// Everything the generation has to say, in one message.
void Report(const javaapp::CJavaApplicationGeneration& generation) {
  std::string text;
  // Messages are separated by a blank line; with none at all no box appears.
  for (const auto& m : generation.Messages()) text += (text.empty() ? "" : "\n\n") + m;
  if (!text.empty()) ShowMessage(text);
}

// Shows the wait cursor for the lifetime of the object. Qt keeps override cursors on a stack, so
// each one set must be restored once; the destructor does this even when the block is left by an
// exception.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CDlgApplicationGeneration::CDlgApplicationGeneration(const CDiagramClasses* diagram, std::string projectPath,
                                                     QWidget* parent)
    : CDlgBase(ApplicationGenerationTemplate(), parent), m_diagram(diagram), m_projectPath(std::move(projectPath)) {
  // A reference to the shared settings: the project's folder, filled in when none is remembered,
  // is thereby remembered as well.
  auto& remembered = javaapp::RememberedApplicationGenerationSettings();
  if (remembered.directory.empty()) remembered.directory = ParentFolder(m_projectPath);
  m_directory = remembered.directory;
  m_compile = remembered.compile;
  m_run = remembered.run;
  OnClicked(kCompile, [this] { OnCompileClicked(); });
  OnClicked(kBrowse, [this] { OnBrowse(); });
}

CDlgApplicationGeneration::~CDlgApplicationGeneration() = default;

void CDlgApplicationGeneration::DoDataExchange(CDataExchange& dx) {
  dx.Check(kCompile, m_compile);
  dx.Check(kRun, m_run);
  dx.Text(kDirectory, m_directory);
}

void CDlgApplicationGeneration::OnInitDialog() {
  UpdateData(false);
  // Reads the check box itself, so it must follow UpdateData(false), which sets it.
  ApplyEnablingRule();
}

void CDlgApplicationGeneration::ApplyEnablingRule() {
  auto* compile = GetItem<QAbstractButton>(kCompile);
  // The rule enables or disables "Ausführen" and leaves m_run alone, which is why
  // GetApplicationStart tests both switches.
  EnableItem(kRun, compile && compile->isChecked());
}

void CDlgApplicationGeneration::OnBrowse() {
  CDirectoryDialog chooser(m_directory);
  if (chooser.DoModal() != kIdOk) return;
  // Reads the check boxes into the members before the new folder is set. Without it
  // UpdateData(false) would put their old state back; done after the assignment it would overwrite
  // the new folder with the old one from the field.
  if (!UpdateData(true)) return;
  m_directory = chooser.GetDirectory();
  UpdateData(false);
}

void CDlgApplicationGeneration::OnOK() {
  if (m_projectPath.empty()) {
    ShowMessage("Bitte speichern Sie das Projekt,\nbevor Sie die Sourcecodeerstellung starten !!");
    return;
  }
  if (!UpdateData(true)) return;
  const std::string target = m_directory.empty() ? ParentFolder(m_projectPath) : m_directory;
  javaapp::RememberedApplicationGenerationSettings() = {m_directory, m_compile, m_run};
  if (m_diagram) {
    m_generation = std::make_shared<javaapp::CJavaApplicationGeneration>(*m_diagram, LabelWidth);
    {
      // The inner block ends before Report, so the normal cursor is back when the message box
      // opens.
      WaitCursor wait;
      m_generation->Generate(target, m_compile != 0);
    }
    Report(*m_generation);
    m_outputDirectory = target;
  }
  CDlgBase::OnOK();
}

std::function<void()> CDlgApplicationGeneration::GetApplicationStart() const {
  // An empty function tells the caller that there is nothing to start.
  if (!m_generation || !m_compile || !m_run || !m_generation->Compiled()) return {};
  // The function shares ownership of the generation and holds its own copy of the folder, so it
  // can be called after the dialog is gone.
  return [generation = m_generation, directory = m_outputDirectory] {
    bool started = false;
    {
      WaitCursor wait;
      started = generation->RunApplication(directory);
    }
    if (!started) ShowMessage(generation->Messages().back());
  };
}
