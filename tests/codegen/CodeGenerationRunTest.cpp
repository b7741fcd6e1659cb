// The code-generation run: its report for one class and for a whole
// diagram, the switches, the javadoc run, and what it does when files
// cannot be written, a tool fails or a class name cannot be a file name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/DesignFixture.h"
#include "codegen/CodeGeneration.h"
#include "model/TypeList.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the generation run against a temporary folder and compares its report lines, written
// files and tool calls with expected values. The fixture holds a diagram of three classes, and its
// Run helper builds a new run object and report for each call. Diagram, type list, folder and
// scripted tools are shared by the runs of one test, so files and recorded tool calls add up and
// later checks count on what earlier runs left. Expected reports are joined from a start block,
// blocks per class and an end block, in the order the run writes them.
class RecordedReport : public CodeGenerationReport {
 public:
  void AddLine(const std::string& line) override { lines.push_back(line); }
  void Refresh() override { ++refreshes; }
  Lines lines;
  int refreshes = 0;
};

// Three entries, so the title of the first step has index 3 in a report. Checks that pick single
// lines count from there.
const Lines kStart = {"Starte Codegenerierung.....", std::string(50, '-'), ""};
// The closing rule has 51 dashes against 50 in the opening one, and the comparison is exact.
const Lines kEnd = {std::string(51, '-'), "Codegenerierung beendet !!....."};

// Each step takes three lines: title, result, blank. The type list step is repeated for each
// class, also when a whole diagram is generated.
Lines CppLines(const std::string& name) {
  return {"Erstelle C++ TypenListe.......",
          "Fertiggestellt !",
          "",
          "Erstelle C++ Header für Klasse : " + name + "......",
          "Fertiggestellt !",
          "",
          "Erstelle C++ Implementierung für Klasse : " + name + "......",
          "Fertiggestellt !",
          ""};
}
Lines JavaLines(const std::string& name) {
  return {"Erstelle Java Implementierung für Klasse : " + name + "......", "Fertiggestellt !", ""};
}
Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// googletest builds a new fixture for each TEST_F, so every test starts with an empty folder and
// no recorded tool runs. The run is not handed the scripted tools, yet its calls end up in them,
// so they must be alive while it works.
class CodeGenerationRun : public ::testing::Test {
 protected:
  CodeGenerationRun() {
    d.Class("Konto");
    d.Class("Kunde");
    d.Class("Bank");
  }
  // A null class stands for the whole diagram, and an empty folder argument for the fixture's own
  // folder. The list of written files goes into the member, since the run object ends with this
  // function; the next call overwrites it.
  RecordedReport Run(const CClass* klass, int cpp, int java, int javadoc, const std::string& folder = {}) {
    RecordedReport report;
    CCodeGenerationRun run(d.diagram, klass, &types);
    const std::string target = folder.empty() ? dir.Path() : folder;
    run.Run(target, {target, cpp, java, javadoc}, report);
    written = run.WrittenFiles();
    return report;
  }
  std::string At(const std::string& name) const { return dir.File(name); }

  TestDesignDiagram d;
  CTypeList types;
  TempDir dir;
  ScriptedTools tools;
  std::vector<std::string> written;
};

TEST_F(CodeGenerationRun, OneClassWithJavadocOnAndOff) {
  CClass* konto = d.diagram.GetClass(0);
  bool javaWrittenFirst = false;
  // Looks at the disk at the moment the tool is called. A check after the run could not tell
  // whether the Java file was there before javadoc started.
  tools.onRun = [&](const ToolCommand&) { javaWrittenFirst = FileExists(At("Konto.java")); };
  RecordedReport report = Run(konto, 1, 1, 1);
  EXPECT_EQ(report.lines, Join({kStart, CppLines("Konto"), JavaLines("Konto"), kEnd}));
  ASSERT_EQ(tools.runs.size(), 1u);
  EXPECT_TRUE(tools.runs[0].waited);
  EXPECT_EQ(tools.runs[0].command.program, "javadoc");
  EXPECT_EQ(tools.runs[0].command.workingDirectory, dir.Path());
  EXPECT_EQ(tools.runs[0].command.arguments.back(), At("Konto.java"));
  EXPECT_TRUE(javaWrittenFirst);
  EXPECT_GE(report.refreshes, 2);  // the report is shown before and after the wait
  EXPECT_EQ(FolderEntries(dir.Path()),
            (Lines{"Konto.cpp", "Konto.h", "Konto.java", "__TYPE__.cpp", "__TYPE__.h"}));
  // This is the order of writing, with the type files first and each header before its
  // implementation, unlike the sorted folder listing above.
  EXPECT_EQ(written, (Lines{At("__TYPE__.h"), At("__TYPE__.cpp"), At("Konto.h"), At("Konto.cpp"), At("Konto.java")}));

  report = Run(konto, 1, 1, 0);
  EXPECT_EQ(report.lines, Join({kStart, CppLines("Konto"), JavaLines("Konto"), kEnd}));
  // Still the one call of the first run, as the record is not cleared between runs.
  EXPECT_EQ(tools.runs.size(), 1u);

  // Java alone, and C++ alone.
  EXPECT_EQ(Run(konto, 0, 1, 0).lines, Join({kStart, JavaLines("Konto"), kEnd}));
  EXPECT_EQ(Run(konto, 1, 0, 1).lines, Join({kStart, CppLines("Konto"), kEnd}));
  // The last run had Javadoc on but Java off, which leaves nothing for the tool to read.
  EXPECT_EQ(tools.runs.size(), 1u);
}

TEST_F(CodeGenerationRun, WholeDiagramRunsJavadocOnceAfterTheLastClass) {
  RecordedReport report = Run(nullptr, 1, 1, 1);
  EXPECT_EQ(report.lines, Join({kStart, CppLines("Konto"), JavaLines("Konto"), CppLines("Kunde"), JavaLines("Kunde"),
                                CppLines("Bank"), JavaLines("Bank"), kEnd}));
  ASSERT_EQ(tools.runs.size(), 1u);
  const Lines& args = tools.runs[0].command.arguments;
  // Stops the test here if there are fewer arguments, because end() - 3 would then point before
  // the start of the list.
  ASSERT_GE(args.size(), 3u);
  EXPECT_EQ(Lines(args.end() - 3, args.end()), (Lines{At("Konto.java"), At("Kunde.java"), At("Bank.java")}));
  // Two type files and three files for each of three classes, 11 in all. The type files are
  // written once per class under the same names and so count once.
  EXPECT_EQ(FolderEntries(dir.Path()).size(), 2u + 3 * 3);

  // Java off with Javadoc ticked: no javadoc.
  TempDir other;
  // A folder of its own, so that the count below sees only the C++ files of this run: 2 + 3 * 2 =
  // 8.
  report = Run(nullptr, 1, 0, 1, other.Path());
  EXPECT_EQ(report.lines, Join({kStart, CppLines("Konto"), CppLines("Kunde"), CppLines("Bank"), kEnd}));
  EXPECT_EQ(tools.runs.size(), 1u);
  EXPECT_EQ(FolderEntries(other.Path()).size(), 2u + 3 * 2);
}

TEST_F(CodeGenerationRun, DiagramWithoutClassesWritesAndRunsNothing) {
  TestDesignDiagram empty;
  RecordedReport report;
  // Built by hand because the helper is tied to the fixture's diagram. Even the type files are
  // absent afterwards, since their step belongs to the steps of a class.
  CCodeGenerationRun run(empty.diagram, nullptr, &types);
  run.Run(dir.Path(), {dir.Path(), 1, 1, 1}, report);
  EXPECT_EQ(report.lines, Join({kStart, kEnd}));
  EXPECT_TRUE(FolderEntries(dir.Path()).empty());
  EXPECT_TRUE(tools.runs.empty());
}

TEST_F(CodeGenerationRun, FilesThatCannotBeWrittenAreNamedAndTheRunGoesOn) {
  // The folder is never created, and the run does not create it either, so each of the four steps
  // fails and still reports its own file.
  const std::string missing = dir.File("fehlt");
  RecordedReport report = Run(d.diagram.GetClass(0), 1, 1, 1, missing);
  auto failed = [&](const std::string& file) {
    return "Fehler: Die Datei \"" + missing + "/" + file + "\" konnte nicht geschrieben werden !";
  };
  EXPECT_EQ(report.lines, Join({kStart,
                                {"Erstelle C++ TypenListe.......", failed("__TYPE__.h"), "",
                                 "Erstelle C++ Header für Klasse : Konto......", failed("Konto.h"), "",
                                 "Erstelle C++ Implementierung für Klasse : Konto......", failed("Konto.cpp"), "",
                                 "Erstelle Java Implementierung für Klasse : Konto......", failed("Konto.java"), ""},
                                kEnd}));
  // No file was written, so there is nothing to document.
  EXPECT_TRUE(tools.runs.empty());
  EXPECT_TRUE(written.empty());

  // One file in the way: only its step fails.
  std::filesystem::create_directory(At("Konto.h"));
  report = Run(nullptr, 1, 1, 1);
  // After the three start lines come three of the type list step, so the header step has its title
  // at 6 and its result at 7; the implementation's result is at 10.
  EXPECT_EQ(report.lines[3 + 3], "Erstelle C++ Header für Klasse : Konto......");
  EXPECT_EQ(report.lines[3 + 4], "Fehler: Die Datei \"" + At("Konto.h") + "\" konnte nicht geschrieben werden !");
  EXPECT_EQ(report.lines[3 + 7], "Fertiggestellt !");
  EXPECT_TRUE(FileExists(At("Konto.cpp")));
  // The earlier run into the missing folder started no tool, so this one call comes from the
  // second run. A failed C++ header does not hold back javadoc.
  ASSERT_EQ(tools.runs.size(), 1u);
}

TEST_F(CodeGenerationRun, AToolThatFailsIsReported) {
  struct Case {
    ToolResult result;
    const char* line;
  };
  const Case cases[] = {
      {{false, false, 0}, "Fehler: Das Programm \"javadoc\" konnte nicht gestartet werden !"},
      {{true, false, 3}, "Fehler: Das Programm \"javadoc\" endete mit dem Code 3 !"},
  };
  for (const Case& c : cases) {
    tools.Answer(c.result);
    RecordedReport report = Run(d.diagram.GetClass(1), 0, 1, 1);
    // For a single class the tool's error stands inside the Java step, between its title and the
    // closing result line, and the step still ends as finished.
    EXPECT_EQ(report.lines, Join({kStart,
                                  {"Erstelle Java Implementierung für Klasse : Kunde......", c.line,
                                   "Fertiggestellt !", ""},
                                  kEnd}));
    tools.Answer(c.result);
    report = Run(nullptr, 0, 1, 1);
    // For a whole diagram javadoc comes after the last class, so its error is the line just before
    // the two end lines.
    EXPECT_EQ(report.lines[report.lines.size() - 3], c.line);
  }
}

TEST_F(CodeGenerationRun, ClassNamesThatCannotBeFileNamesAreSkipped) {
  d.diagram.GetClass(0)->SetName("../../Boese");
  d.diagram.GetClass(1)->SetName("ordner/Kunde");
  const RecordedReport report = Run(nullptr, 1, 1, 1);
  // A skipped class leaves one error and a blank line, without even a type list step. The
  // remaining class is generated as usual.
  EXPECT_EQ(report.lines,
            Join({kStart,
                  {"Fehler: Die Klasse \"../../Boese\" wird übersprungen, ihr Name taugt nicht als Dateiname !", "",
                   "Fehler: Die Klasse \"ordner/Kunde\" wird übersprungen, ihr Name taugt nicht als Dateiname !", ""},
                  CppLines("Bank"), JavaLines("Bank"), kEnd}));
  EXPECT_EQ(FolderEntries(dir.Path()), (Lines{"Bank.cpp", "Bank.h", "Bank.java", "__TYPE__.cpp", "__TYPE__.h"}));
  // This path leads out of the temporary folder, so the listing above could not show such a file.
  EXPECT_FALSE(FileExists(dir.File("../../Boese.h")));
  EXPECT_FALSE(FileExists(dir.File("ordner")));
  ASSERT_EQ(tools.runs.size(), 1u);
  EXPECT_EQ(tools.runs[0].command.arguments.back(), At("Bank.java"));
}

}  // namespace
