#pragma once
// The generation of a complete Java application from a design class
// diagram: per class its class file, per non-abstract class an entry and a
// list dialog, and the frame that opens them; on request compiled with the
// stand-in compiler "sj" and started with the Java runtime "java".
//
// Before anything is written the generation looks for what would break the
// application: two parts that would write one file (two classes of one
// name, "Konto_A" and "KontoA" with the same dialogs, a class named like
// the application) and class names that cannot be file names stop it; names
// that Java refuses and types that Java does not know are reported and keep
// the application from being compiled.  All files are written or none.
// A failed compile is reported with what the compiler printed.
#include <memory>
#include <string>
#include <vector>

#include "javaapp/GuiModel.h"
#include "platform/core/ToolRun.h"

class CDiagramClasses;

namespace javaapp {

class CJavaApplication;
class CJavaClass;
class CJavaProject;

// The switches and the folder of the generation dialog, kept for the
// program run (never stored): no folder, compile and run on.
struct ApplicationGenerationSettings {
  std::string directory;
  int compile = 1;
  int run = 1;
};
ApplicationGenerationSettings& RememberedApplicationGenerationSettings();

class CJavaApplicationGeneration {
 public:
  // Builds the generator model of the diagram; `measure` gives the widths
  // of the dialogs' labels.
  CJavaApplicationGeneration(const CDiagramClasses& diagram, LabelMeasure measure);
  ~CJavaApplicationGeneration();

  // Writes every file into `directory` and, when asked, compiles them.
  // False when nothing was written.  Messages() says what went wrong.
  bool Generate(const std::string& directory, bool compile);
  // Compiled without an error in the last Generate.
  bool Compiled() const { return m_compiled; }
  // What the user is told, one text per message.
  const std::vector<std::string>& Messages() const { return m_messages; }

  // Starts the application compiled in `directory` and does not wait for
  // it; false (with a message) when "java" cannot be started.
  bool RunApplication(const std::string& directory);

  // The command lines, for a target folder.
  ToolCommand CompileCommand(const std::string& directory) const;
  ToolCommand RunCommand(const std::string& directory) const;

  const CJavaProject& Project() const { return *m_project; }
  const CJavaApplication& Application() const { return *m_application; }

  // The application and its dialogs, named and filled from the project
  // (Generate does it first).
  void CreateDialogs();

 private:
  void CreateEntryDialog(const CJavaClass& c);
  void CreateListDialog(const CJavaClass& c);
  // Parts that would write one file, and classes without a file name.
  std::vector<std::string> FileProblems() const;
  // Names Java refuses, types Java does not know.
  std::vector<std::string> NameProblems() const;
  std::vector<std::string> TypeProblems() const;

  std::unique_ptr<CJavaProject> m_project;
  std::unique_ptr<CJavaApplication> m_application;
  LabelMeasure m_measure;
  bool m_compiled = false;
  std::vector<std::string> m_messages;
};

}  // namespace javaapp
