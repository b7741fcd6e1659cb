#pragma once
// The code-generation run of one class or of every class of a design class
// diagram: per class the type-list files, the C++ header and implementation
// and the Java class, as the switches ask, each step reported line by line,
// and the javadoc run over the Java files that were written.  Each step's
// files are written all or none; a step that fails is reported with the
// file it could not write and the run goes on.
#include <set>
#include <string>
#include <vector>

class CClass;
class CDiagramClasses;
class CTypeList;

// The target folder and the three switches.  The dialog keeps one set for
// the whole program run (never stored): empty folder, every switch on.
struct CodeGenerationSettings {
  std::string directory;
  int cpp = 1;
  int java = 1;
  int javadoc = 1;
};
CodeGenerationSettings& RememberedCodeGenerationSettings();

// Where the report goes.
class CodeGenerationReport {
 public:
  virtual ~CodeGenerationReport() = default;
  virtual void AddLine(const std::string& line) = 0;
  // The report should show what it has now (before a long step).
  virtual void Refresh() {}
};

class CCodeGenerationRun {
 public:
  // `klass` null: every class of the diagram.  `types` may be null (no
  // type files then, and the report says so).
  CCodeGenerationRun(const CDiagramClasses& diagram, const CClass* klass, const CTypeList* types);

  // Writes into `directory` and reports, from "Starte Codegenerierung....."
  // to "Codegenerierung beendet !!.....".
  void Run(const std::string& directory, const CodeGenerationSettings& settings, CodeGenerationReport& report);

  // The files that the last run wrote, in order.
  const std::vector<std::string>& WrittenFiles() const { return m_written; }

 private:
  // One class's steps.  `javaFile` receives its Java file when that was
  // written.
  void GenerateClass(const CClass& c, bool withJavadoc, std::string* javaFile);
  bool WriteStep(const std::vector<std::pair<std::string, std::string>>& files);
  void RunJavadoc(const std::vector<std::string>& files);

  const CDiagramClasses& m_diagram;
  const CClass* m_class;
  const CTypeList* m_types;
  std::string m_directory;
  CodeGenerationSettings m_settings;
  CodeGenerationReport* m_report = nullptr;
  std::vector<std::string> m_written;
  // The names of the diagram's classes: the types they stand for are
  // these classes, not built-in types of the same names, and the C++ files
  // declare or include the ones they name.
  std::set<std::string> m_ownClasses;
};
