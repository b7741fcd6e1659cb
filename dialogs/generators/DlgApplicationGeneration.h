#pragma once
// "Anwendungsgeneration": generates the Java application of a design class
// diagram into a folder, compiled ("Übersetzen") and then started
// ("Ausführen") on request.  "Ausführen" can be chosen only while
// "Übersetzen" is.  The folder and both switches are remembered for the
// program run.  What went wrong (names Java refuses, a failed compile) is
// reported before the dialog closes.
#include <functional>
#include <memory>
#include <string>

#include "dialogs/DialogKit.h"

class CDiagramClasses;
namespace javaapp {
class CJavaApplicationGeneration;
}

// The control ids of the application-generation dialog.
namespace applicationgeneration {
enum : int {
  kCompile = 1109,
  kRun = 1098,
  kDirectory = 1219,
  kBrowse = 1235,
  kExecution = 1992,  // the group box "Ausführung" (no id of its own on the screen)
};
}  // namespace applicationgeneration

class CDlgApplicationGeneration : public CDlgBase {
 public:
  static constexpr int kTemplateId = 212;
  // projectPath: the project file, empty when it was never saved.
  CDlgApplicationGeneration(const CDiagramClasses* diagram, std::string projectPath, QWidget* parent = nullptr);
  ~CDlgApplicationGeneration() override;

  // The generation into the chosen folder, or into the project's.
  void OnOK() override;
  void OnBrowse();
  void OnCompileClicked() { ApplyEnablingRule(); }

  bool IsCompileChecked() const { return m_compile != 0; }
  bool IsRunChecked() const { return m_run != 0; }
  const std::string& GetDirectory() const { return m_directory; }
  // The folder the generation wrote into; empty before OK.
  const std::string& GetOutputDirectory() const { return m_outputDirectory; }
  // What starts the application after OK: set when both switches are on
  // and the application was compiled.
  std::function<void()> GetApplicationStart() const;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void ApplyEnablingRule();

  int m_compile;
  int m_run;
  std::string m_directory;
  const CDiagramClasses* m_diagram;
  std::string m_projectPath;
  std::string m_outputDirectory;
  std::shared_ptr<javaapp::CJavaApplicationGeneration> m_generation;
};
