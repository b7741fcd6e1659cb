/*
 * Generates C++ and Java sources for one class or a whole class diagram and logs the progress in a
 * report. Run sets up the state of the run and calls GenerateClass, which builds the texts in
 * memory and passes them to WriteStep for writing. A step that fails is reported, and the run goes
 * on with the next one. Javadoc is started only after the Java files it is to document have been
 * written.
 */
#include "codegen/CodeGeneration.h"

#include <cstdio>

#include "codegen/ClassWriterSupport.h"
#include "codegen/GeneratedFiles.h"
#include "codegen/cpp/CppClassWriter.h"
#include "codegen/java/JavaClassWriter.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/NameNormalize.h"
#include "model/TypeList.h"
#include "platform/core/TextWriter.h"

namespace {
const char kDone[] = "Fertiggestellt !";

// Plain text replacement, not printf: only the first "%s" is filled in, and percent signs in a
// class name have no effect. A pattern without "%s" comes back unchanged.
std::string WithName(const char* pattern, const std::string& name) {
  std::string text = pattern;
  const auto at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return text;
}
}  // namespace

CodeGenerationSettings& RememberedCodeGenerationSettings() {
  // Made on the first call and kept until the program ends. Callers get a reference, so what they
  // change is there at the next call.
  static CodeGenerationSettings settings;
  return settings;
}

CCodeGenerationRun::CCodeGenerationRun(const CDiagramClasses& diagram, const CClass* klass, const CTypeList* types)
    : m_diagram(diagram), m_class(klass), m_types(types) {}

void CCodeGenerationRun::Run(const std::string& directory, const CodeGenerationSettings& settings,
                             CodeGenerationReport& report) {
  m_directory = directory;
  m_settings = settings;
  m_report = &report;
  // Both collections are cleared because the same object can run again, and results of the earlier
  // run must not mix with the new ones.
  m_written.clear();
  m_ownClasses.clear();
  // The names of all the diagram's classes are collected even when only one class is generated,
  // since its members may refer to the others.
  for (const CClass* c : m_diagram.GetClasses())
    if (c) m_ownClasses.insert(c->GetName());
  report.AddLine("Starte Codegenerierung.....");
  report.AddLine(std::string(50, '-'));
  report.AddLine("");
  if (m_class) {
    // A single class gets its javadoc run inside GenerateClass. In a whole-diagram run that is
    // switched off, and the paths are collected through javaFile instead.
    GenerateClass(*m_class, m_settings.javadoc != 0, nullptr);
  } else {
    std::vector<std::string> javaFiles;
    for (const CClass* c : m_diagram.GetClasses()) {
      if (!c) continue;
      std::string javaFile;
      GenerateClass(*c, false, &javaFile);
      if (!javaFile.empty()) javaFiles.push_back(javaFile);
    }
    // One javadoc run documents every Java file of this run together.
    if (m_settings.java && m_settings.javadoc && !javaFiles.empty()) RunJavadoc(javaFiles);
  }
  report.AddLine(std::string(51, '-'));
  report.AddLine("Codegenerierung beendet !!.....");
  // The report belongs to the caller, so the pointer is valid only during Run. GenerateClass,
  // WriteStep and RunJavadoc use it without a test and must not be called outside it.
  m_report = nullptr;
}

void CCodeGenerationRun::GenerateClass(const CClass& c, bool withJavadoc, std::string* javaFile) {
  // A rejected class is skipped whole and leaves javaFile empty, so it is not handed to javadoc
  // either.
  const std::string& name = c.GetName();
  // The name becomes a file name: it must not lead out of the folder.
  if (!IsPlainFileName(NormalizeDesignName(name))) {
    m_report->AddLine("Fehler: Die Klasse \"" + name + "\" wird übersprungen, ihr Name taugt nicht als Dateiname !");
    m_report->AddLine("");
    return;
  }
  // This is only a notice: the class is still generated, without the nameless members.
  if ((m_settings.cpp || m_settings.java) && codegen::HasUnnamedMembers(c)) {
    m_report->AddLine("Fehler: Attribute und Operationen der Klasse \"" + name +
                      "\" ohne Namen werden nicht geschrieben !");
    m_report->AddLine("");
  }
  if (m_settings.cpp) {
    m_report->AddLine("Erstelle C++ TypenListe.......");
    if (!m_types) {
      m_report->AddLine("Fehler: Es ist keine Typenliste geladen !");
    } else {
      std::string header, implementation;
      // The type files belong to the whole run but are built again for each class. With three
      // classes and no failures, m_written holds their two paths three times.
      m_types->BuildTypeFiles(header, implementation, m_ownClasses);
      if (WriteStep({{kTypeHeaderFile, header}, {kTypeImplementationFile, implementation}})) m_report->AddLine(kDone);
    }
    m_report->AddLine("");
    m_report->AddLine(WithName("Erstelle C++ Header für Klasse : %s......", name));
    if (WriteStep({{cppgen::HeaderFileName(c), cppgen::BuildHeader(c, m_ownClasses)}})) m_report->AddLine(kDone);
    m_report->AddLine("");
    m_report->AddLine(WithName("Erstelle C++ Implementierung für Klasse : %s......", name));
    if (WriteStep({{cppgen::ImplementationFileName(c), cppgen::BuildImplementation(c, m_ownClasses)}})) m_report->AddLine(kDone);
    m_report->AddLine("");
  }
  if (m_settings.java) {
    m_report->AddLine(WithName("Erstelle Java Implementierung für Klasse : %s......", name));
    const bool written = WriteStep({{javagen::JavaFileName(c), javagen::BuildJavaClass(c, m_diagram, m_ownClasses)}});
    m_report->Refresh();
    // When writing failed, WriteStep has already reported it; then no path is handed on, and
    // javadoc does not run on the file.
    if (written) {
      const std::string path = JoinPath(m_directory, javagen::JavaFileName(c));
      if (javaFile) *javaFile = path;
      if (withJavadoc) RunJavadoc({path});
      m_report->AddLine(kDone);
    }
    m_report->AddLine("");
  }
}

// Files passed together count as one step: at a failure one message is logged, and none of their
// paths enters m_written.
bool CCodeGenerationRun::WriteStep(const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<GeneratedFile> generated;
  for (const auto& [name, text] : files) generated.push_back({JoinPath(m_directory, name), text});
  if (auto failure = WriteGeneratedFiles(generated)) {
    m_report->AddLine(failure->Describe());
    return false;
  }
  for (const auto& f : generated) m_written.push_back(f.path);
  return true;
}

void CCodeGenerationRun::RunJavadoc(const std::vector<std::string>& files) {
  const ToolCommand command = javagen::JavadocCommand(m_directory, files);
  m_report->Refresh();
  const ToolResult result = RunToolAndWait(command.program, command.arguments, command.workingDirectory);
  // An empty text means success. A javadoc failure adds a line to the report but does not undo the
  // sources, which stay listed as written.
  const std::string failure = DescribeToolFailure(command.program, result);
  if (!failure.empty()) m_report->AddLine(failure);
  m_report->Refresh();
}
