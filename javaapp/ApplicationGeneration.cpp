/*
 * Turns a class diagram into the Java files of an application and, on request, compiles and starts
 * it. The constructor builds the class model once; Generate makes the dialogs anew from it, checks
 * the file names, builds all texts in memory and hands them over for writing in one call. Only
 * then does it check names and types, which decide whether the compiler runs. FileProblems and
 * both command lines read m_application, so CreateDialogs has to come before them. Trouble is
 * collected as text in m_messages, while the result of Generate only tells whether files were
 * written.
 */
#include "javaapp/ApplicationGeneration.h"

#include <map>
#include <set>

#include "codegen/GeneratedFiles.h"
#include "javaapp/ApplicationFrame.h"
#include "javaapp/JavaConversion.h"
#include "javaapp/JavaIdentifier.h"
#include "javaapp/JavaModel.h"
#include "model/DiagramClasses.h"
#include "platform/core/TextWriter.h"

namespace javaapp {

namespace {

// What the outside IDE's compiler was given after the target folder; sj
// keeps only the entries that exist.
const char kIdeClassPath[] =
    ";E:\\VisualCafe\\JAVA\\LIB\\;E:\\VisualCafe\\JAVA\\LIB\\SYMCLASS.ZIP;E:\\VisualCafe\\JAVA\\LIB\\CLASSES.ZIP;"
    "E:\\VisualCafe\\JFC\\SWINGALL.JAR;E:\\VisualCafe\\Bin\\COMPONENTS\\SFC.JAR;"
    "E:\\VisualCafe\\Bin\\COMPONENTS\\SYMBEANS.JAR;E:\\VisualCafe\\JAVA\\LIB\\Collections.zip;"
    "E:\\VisualCafe\\JAVA\\LIB\\icebrowserbean.jar;E:\\VisualCafe\\JAVA\\LIB\\jsdk.jar;"
    "E:\\VisualCafe\\JAVA\\LIB\\SYMTOOLS.JAR";

// The text field control takes 8 pixels for a character, so 25 gives a field 200 pixels wide.
constexpr int kTextFieldChars = 25;
// Of a long compiler report the message shows the beginning.
constexpr int kReportLines = 30;

// The types a class file can name without an import: the primitive types
// and those of java.lang and java.util, which it imports.
const std::set<std::string>& StandardTypes() {
  // TypeProblems strips array brackets before it looks here, so no entry needs an array form.
  static const std::set<std::string> types = {
      "boolean", "byte", "char", "short", "int", "long", "float", "double", "void",
      // java.lang
      "Boolean", "Byte", "Character", "Class", "Double", "Float", "Integer", "Long", "Math", "Number", "Object",
      "Short", "String", "StringBuffer", "StringBuilder", "Thread", "Runnable", "Exception", "RuntimeException",
      // java.util
      "ArrayList", "BitSet", "Calendar", "Collection", "Date", "Enumeration", "GregorianCalendar", "HashMap",
      "HashSet", "Hashtable", "Iterator", "LinkedList", "List", "Locale", "Map", "Properties", "Random", "Set",
      "Stack", "TimeZone", "TreeMap", "TreeSet", "Vector"};
  return types;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Each line is put after a line break, so the text ends without one.
std::string Listed(const std::string& head, const std::vector<std::string>& lines) {
  std::string text = head;
  for (const auto& l : lines) text += "\n" + l;
  return text;
}

// The beginning of what the compiler printed.
std::string Shortened(const std::string& output) {
  std::string text;
  int lines = 0;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = output.find('\n', start);
    const std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Tested before the line is added: a report of exactly 30 lines passes whole, a 31st line is
    // replaced by "..." on a line of its own.
    if (lines == kReportLines) return text + "...";
    text += line + "\n";
    ++lines;
    // The last line has no line break. Without this exit end + 1 would wrap round to 0 and the
    // report would be read again from its start.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

// The reference leads to one static object, so what a caller changes in it is what the next caller
// finds.
ApplicationGenerationSettings& RememberedApplicationGenerationSettings() {
  static ApplicationGenerationSettings settings;
  return settings;
}

// The empty application lets Application() return something before CreateDialogs has run.
CJavaApplicationGeneration::CJavaApplicationGeneration(const CDiagramClasses& diagram, LabelMeasure measure)
    : m_project(CreateApplicationModel(diagram)),
      m_application(std::make_unique<CJavaApplication>()),
      m_measure(std::move(measure)) {}

// Defaulted here because the header only declares the project and application classes, and
// unique_ptr needs their definitions to delete them.
CJavaApplicationGeneration::~CJavaApplicationGeneration() = default;

// ---------------------------------------------------------------- dialogs

void CJavaApplicationGeneration::CreateDialogs() {
  // A fresh application drops the dialogs of an earlier run, so a second Generate does not double
  // them. Pointers to the old dialogs become invalid.
  m_application = std::make_unique<CJavaApplication>();
  m_application->SetName(m_project->GetName());
  for (const auto& c : m_project->GetClasses()) {
    // Only the dialogs are left out; the class file of an abstract class is still checked and
    // written.
    if (c->IsAbstract()) continue;
    CreateEntryDialog(*c);
    CreateListDialog(*c);
  }
}

namespace {
// Adds one field per String attribute, in attribute order. With Name (String), Alter (int) and Ort
// (String) the controls 0 and 1 are Name and Ort.
template <class Dialog>
void AddTextFields(Dialog& dialog, const CJavaClass& c, const LabelMeasure& measure) {
  for (const auto& a : c.GetAttributes()) {
    // The generated code passes the text of a field to the setter without conversion, which only
    // fits a String.
    if (a->GetType()->GetTypeName() != "String") continue;
    auto field = std::make_unique<CJavaTextFieldControl>();
    field->SetName(a->GetName());
    field->SetFieldWidthChars(kTextFieldChars);
    field->SetLabelPixelWidth(measure && !a->GetName().empty() ? measure(a->GetName()) : 0);
    dialog.AddControl(std::move(field));
  }
}
}  // namespace

// The order counts: the text fields come first because tables use their positions as column
// numbers, and the layout comes last because it has to place every control.
void CJavaApplicationGeneration::CreateEntryDialog(const CJavaClass& c) {
  CJavaEntryDialog* dialog = m_application->AddEntryDialog(std::make_unique<CJavaEntryDialog>(c.GetName()));
  AddTextFields(*dialog, c, m_measure);
  // A reflexive association has no members in the class file to edit.
  for (const CJavaRole* r : c.GetRoles())
    if (!r->IsReflexive()) r->AddDialogControl(*dialog);
  dialog->AddOkCancelButtons();
  dialog->LayoutControls();
}

// A list dialog gets the same text fields but no controls for the roles.
void CJavaApplicationGeneration::CreateListDialog(const CJavaClass& c) {
  CJavaListDialog* dialog = m_application->AddListDialog(std::make_unique<CJavaListDialog>(c.GetName()));
  AddTextFields(*dialog, c, m_measure);
  dialog->AddOkCancelButtons();
  dialog->LayoutControls();
}

// ---------------------------------------------------------------- checks

std::vector<std::string> CJavaApplicationGeneration::FileProblems() const {
  std::vector<std::string> problems;
  std::map<std::string, std::vector<std::string>> owners;  // file -> who writes it, in order
  std::vector<std::string> order;
  // Notes who writes a file. The first claim also enters the file in `order`, so problems are
  // listed in the order of the claims and not sorted by name as in the map.
  auto claim = [&](const std::string& file, const std::string& owner) {
    auto& list = owners[file];
    if (list.empty()) order.push_back(file);
    list.push_back(owner);
  };
  for (const auto& c : m_project->GetClasses()) {
    // A class with an unusable name claims no file of its own, but its dialogs still make their
    // claims below.
    if (!IsPlainFileName(c->GetName()))
      problems.push_back("Der Name der Klasse " + Quoted(c->GetName()) + " taugt nicht als Dateiname.");
    else
      claim(c->GetFileName(), "die Klasse " + Quoted(c->GetName()));
  }
  for (const auto& d : m_application->GetEntryDialogs())
    claim(d->GetFileName(), "der Erfassungsdialog der Klasse " + Quoted(d->GetName()));
  for (const auto& d : m_application->GetListDialogs())
    claim(d->GetFileName(), "der Listendialog der Klasse " + Quoted(d->GetName()));
  claim(m_application->GetFileName(), "die Anwendung " + Quoted(m_application->GetName()));
  for (const auto& file : order) {
    const auto& list = owners[file];
    // A file with one owner is fine. A class "Bank" in an application "Bank" gives: Bank.java: die
    // Klasse "Bank", die Anwendung "Bank".
    if (list.size() < 2) continue;
    std::string line = file + ": ";
    for (std::size_t i = 0; i < list.size(); ++i) line += (i ? ", " : "") + list[i];
    problems.push_back(line);
  }
  return problems;
}

// These problems do not stop the writing, only the compiling. Each entry shows the place as well,
// for example Attribut "Konto.mein Saldo" for a name with a blank.
std::vector<std::string> CJavaApplicationGeneration::NameProblems() const {
  std::vector<std::string> problems;
  for (const auto& c : m_project->GetClasses()) {
    const std::string cn = c->GetName();
    if (!IsJavaIdentifier(cn, true)) problems.push_back("Klasse " + Quoted(cn));
    for (const auto& a : c->GetAttributes())
      if (!IsJavaIdentifier(a->GetName())) problems.push_back("Attribut " + Quoted(cn + "." + a->GetName()));
    for (const auto& o : c->GetOperations()) {
      // A constructor is named like its class, which is reported already.
      if (!o->IsConstructor() && !IsJavaIdentifier(o->GetName())) problems.push_back("Operation " + Quoted(cn + "." + o->GetName()));
      for (const auto& p : o->GetParameters())
        if (!IsJavaIdentifier(p->GetName()))
          problems.push_back("Parameter " + Quoted(p->GetName()) + " von " + Quoted(cn + "." + o->GetName()));
    }
  }
  return problems;
}

std::vector<std::string> CJavaApplicationGeneration::TypeProblems() const {
  std::set<std::string> classes;
  // All class names are collected before the first check, so a class may use one that comes later
  // in the project.
  for (const auto& c : m_project->GetClasses()) classes.insert(c->GetName());
  // Works on a copy, since the brackets are cut off: "int[][]" becomes "int[]", then "int". The
  // message still shows the type as it was written.
  auto known = [&](std::string type) {
    while (type.size() > 2 && type.compare(type.size() - 2, 2, "[]") == 0) type.resize(type.size() - 2);
    if (StandardTypes().count(type) || classes.count(type)) return true;
    // A qualified name is the compiler's to check.
    if (type.find('.') == std::string::npos) return false;
    // Only the form is tested here: of "java.sql.Date" the parts "java", "sql" and "Date" must
    // each be an identifier.
    std::size_t start = 0;
    // With <= the loop also reaches the empty part after a closing dot: "a." hands over "a" and
    // then an empty text.
    for (std::size_t dot = type.find('.'); start <= type.size(); dot = type.find('.', start)) {
      const std::size_t end = dot == std::string::npos ? type.size() : dot;
      if (!IsJavaIdentifier(std::string_view(type).substr(start, end - start))) return false;
      start = end + 1;
    }
    return true;
  };
  std::vector<std::string> problems;
  auto check = [&](const std::string& where, const CJavaType* type) {
    // A missing type and an empty type name are both passed over without a report.
    const std::string name = type ? type->GetTypeName() : std::string();
    if (!name.empty() && !known(name)) problems.push_back(where + " : " + name);
  };
  for (const auto& c : m_project->GetClasses()) {
    const std::string cn = c->GetName();
    for (const auto& a : c->GetAttributes()) check(cn + "." + a->GetName(), a->GetType());
    for (const auto& o : c->GetOperations()) {
      check(cn + "." + o->GetName() + "()", o->GetReturnType());
      for (const auto& p : o->GetParameters()) check(cn + "." + o->GetName() + "(" + p->GetName() + ")", p->GetType());
    }
  }
  return problems;
}

// ---------------------------------------------------------------- generation

bool CJavaApplicationGeneration::Generate(const std::string& directory, bool compile) {
  m_messages.clear();
  m_compiled = false;
  // Has to come before FileProblems, which compares the file names of the dialogs too.
  CreateDialogs();
  if (const auto problems = FileProblems(); !problems.empty()) {
    m_messages.push_back(Listed("Die Anwendung wurde nicht generiert:", problems));
    return false;
  }
  // The dialogs must be complete by now, because BuildFile of one dialog may look up another.
  std::vector<GeneratedFile> files;
  for (const auto& c : m_project->GetClasses()) files.push_back({JoinPath(directory, c->GetFileName()), c->BuildFile()});
  files.push_back({JoinPath(directory, m_application->GetFileName()), m_application->BuildFile()});
  for (const auto& d : m_application->GetEntryDialogs())
    files.push_back({JoinPath(directory, d->GetFileName()), d->BuildFile()});
  for (const auto& d : m_application->GetListDialogs())
    files.push_back({JoinPath(directory, d->GetFileName()), d->BuildFile()});
  if (const auto failure = WriteGeneratedFiles(files)) {
    m_messages.push_back("Die Anwendung wurde nicht generiert:\n" + failure->Describe());
    return false;
  }

  // From here on the files are written, so each return below is true, even when the compiler
  // fails; Compiled() tells the difference.
  const auto names = NameProblems();
  const auto types = TypeProblems();
  if (!names.empty()) m_messages.push_back(Listed("Diese Namen erlaubt Java nicht:", names));
  if (!types.empty()) m_messages.push_back(Listed("Diese Typen kennt Java nicht:", types));
  if (!compile) return true;
  if (!names.empty() || !types.empty()) {
    m_messages.push_back("Die Anwendung wurde generiert, aber nicht übersetzt.");
    return true;
  }
  const ToolResult result = RunToolAndWait(CompileCommand(directory));
  if (result.Succeeded()) {
    m_compiled = true;
    return true;
  }
  std::string text = "Die Anwendung wurde generiert, aber nicht übersetzt:\n" + DescribeToolFailure("sj", result);
  // The compiler's own words follow after a blank line, if it printed any.
  if (!result.output.empty()) text += "\n\n" + Shortened(result.output);
  m_messages.push_back(text);
  return true;
}

ToolCommand CJavaApplicationGeneration::CompileCommand(const std::string& directory) const {
  // p is put directly before file names below, so it has to end with a separator. The IDE class
  // path starts with a semicolon and can therefore follow p directly.
  const std::string p = JoinPath(directory, "");
  ToolCommand command{BundledProgram("sj"),
                      {"-make", "-cdb", MakeJavaIdentifier(m_project->GetName()) + ".cdb", "-g", "-d", p,
                       "-classpath", p + kIdeClassPath},
                      directory,
                      true};
  // Names the same files that Generate writes: dialogs, classes, frame. A further kind of file has
  // to be added in both places.
  for (auto& f : m_application->GetDialogFileList(p)) command.arguments.push_back(f);
  for (const auto& c : m_project->GetClasses()) command.arguments.push_back(p + c->GetFileName());
  command.arguments.push_back(p + m_application->GetFileName());
  return command;
}

// Java is given the name of the frame class, not its file name, so there is no ".java" here.
ToolCommand CJavaApplicationGeneration::RunCommand(const std::string& directory) const {
  return {"java", {m_application->GetIdentifier()}, directory};
}

bool CJavaApplicationGeneration::RunApplication(const std::string& directory) {
  if (StartTool(RunCommand(directory))) return true;
  // Added to the messages of the last Generate, which are not cleared. There is no tool result to
  // describe, so an empty one is passed.
  m_messages.push_back(DescribeToolFailure("java", ToolResult{}));
  return false;
}

}  // namespace javaapp
