// A whole generation: what stops it before anything is written, what keeps
// it from compiling, the command lines of the compiler and of the run, and
// how failures of the outside programs are reported.
#include <gtest/gtest.h>

#include <fstream>

#include "JavaAppFixture.h"
#include "javaapp/JavaModel.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace {

using namespace javaapp;
using D = TestDesignDiagram;

// Runs whole generations into temporary folders while ScriptedTools stands in for the outside
// programs and records each command it is given. A test builds a diagram, calls Generate and
// compares the messages, the folder's entries and the recorded runs. Generate returns false when
// the application was not written; a compile that is held back or fails still returns true and
// shows in Compiled() and the messages. The messages are joined with a "--" line after each one,
// so a missing, extra or reordered message changes the compared text.
std::string AllMessages(const CJavaApplicationGeneration& g) {
  std::string text;
  for (const auto& m : g.Messages()) text += m + "\n--\n";
  return text;
}

TEST(JavaAppGeneration, PartsThatWouldWriteOneFileStopItBeforeAnythingIsWritten) {
  struct Case {
    const char* diagram;
    std::vector<const char*> classes;
    const char* message;
  };
  // Class files keep the class name as it stands, while dialog and application files use the
  // cleaned identifier. So "Konto_A" and "KontoA" clash only in KontoAGUI.java and
  // KontoALstGUI.java, and the class "MeineBank" clashes with the application "Meine Bank", whose
  // blank is dropped.
  const Case cases[] = {
      {"Bank", {"Konto", "Konto"},
       "Die Anwendung wurde nicht generiert:\n"
       "Konto.java: die Klasse \"Konto\", die Klasse \"Konto\"\n"
       "KontoGUI.java: der Erfassungsdialog der Klasse \"Konto\", der Erfassungsdialog der Klasse \"Konto\"\n"
       "KontoLstGUI.java: der Listendialog der Klasse \"Konto\", der Listendialog der Klasse \"Konto\""},
      {"Bank", {"Konto_A", "KontoA"},
       "Die Anwendung wurde nicht generiert:\n"
       "KontoAGUI.java: der Erfassungsdialog der Klasse \"Konto_A\", der Erfassungsdialog der Klasse \"KontoA\"\n"
       "KontoALstGUI.java: der Listendialog der Klasse \"Konto_A\", der Listendialog der Klasse \"KontoA\""},
      {"Meine Bank", {"MeineBank"},
       "Die Anwendung wurde nicht generiert:\nMeineBank.java: die Klasse \"MeineBank\", die Anwendung \"Meine Bank\""},
      {"Bank", {"Konto", "KontoGUI"},
       "Die Anwendung wurde nicht generiert:\n"
       "KontoGUI.java: die Klasse \"KontoGUI\", der Erfassungsdialog der Klasse \"Konto\""},
      {"Bank", {"../Konto"},
       "Die Anwendung wurde nicht generiert:\nDer Name der Klasse \"../Konto\" taugt nicht als Dateiname."},
  };
  for (const Case& c : cases) {
    D d;
    d.diagram.SetName(c.diagram);
    for (const char* name : c.classes) AddEntity(d, name, {"Name"});
    TempDir dir;
    ScriptedTools tools;
    CJavaApplicationGeneration g(d.diagram, SevenPerChar);
    EXPECT_FALSE(g.Generate(dir.Path(), true)) << c.message;
    EXPECT_EQ(AllMessages(g), std::string(c.message) + "\n--\n");
    EXPECT_TRUE(FolderEntries(dir.Path()).empty()) << c.message;
    EXPECT_TRUE(tools.runs.empty());
    EXPECT_FALSE(g.Compiled());
  }
}

TEST(JavaAppGeneration, NamesAndTypesJavaRefusesAreReportedAndNotCompiled) {
  D d;
  d.diagram.SetName("Bank");
  // AddEntity also adds an operation with the class's name and no type. The expected text holds
  // "Konto-Alt" only once as a name of its own, so this constructor must not be reported a second
  // time.
  CClass& konto = AddEntity(d, "Konto-Alt", {"Nummer"});
  D::Attribute(konto, {"class", "int"});
  D::Attribute(konto, {"Stand", "Waehrung"});
  D::Attribute(konto, {"Eigner", "Kunde"});
  D::Attribute(konto, {"Liste", "Vector"});
  D::Attribute(konto, {"Zeilen", "String[]"});
  // Arrays and qualified names pass, but java..X on the next line has an empty part between its
  // dots and is reported.
  D::Attribute(konto, {"Nummern", "java.util.Hashtable"});
  D::Attribute(konto, {"Kaputt", "java..X"});
  D::Operation(konto, {"Buchen", "bool", kVisibilityPublic, {CParameter("2x", "long double")}});
  AddEntity(d, "Kunde", {});
  // The complaints are the same with and without compiling, and the files are written either way;
  // only the closing line that nothing was compiled depends on the flag.
  for (bool compile : {true, false}) {
    TempDir dir;
    ScriptedTools tools;
    CJavaApplicationGeneration g(d.diagram, SevenPerChar);
    EXPECT_TRUE(g.Generate(dir.Path(), compile));
    std::string expected =
        "Diese Namen erlaubt Java nicht:\nKlasse \"Konto-Alt\"\nAttribut \"Konto-Alt.class\"\n"
        "Parameter \"2x\" von \"Konto-Alt.Buchen\"\n--\n"
        "Diese Typen kennt Java nicht:\nKonto-Alt.Stand : Waehrung\nKonto-Alt.Kaputt : java..X\n"
        "Konto-Alt.Buchen() : bool\nKonto-Alt.Buchen(2x) : long double\n--\n";
    if (compile) expected += "Die Anwendung wurde generiert, aber nicht übersetzt.\n--\n";
    EXPECT_EQ(AllMessages(g), expected);
    EXPECT_TRUE(tools.runs.empty());
    EXPECT_FALSE(g.Compiled());
    EXPECT_TRUE(FileExists(dir.File("Konto-Alt.java")));
  }
}

TEST(JavaAppGeneration, CompileCommandLineInItsOrder) {
  D d;
  d.diagram.SetName("Meine Bank");
  // An abstract class gets no dialogs, so the folder below holds A.java without AGUI.java or
  // ALstGUI.java.
  AddEntity(d, "A", {}).SetAbstract(1);
  AddEntity(d, "B", {"Name"});
  TempDir dir;
  ScriptedTools tools;
  CJavaApplicationGeneration g(d.diagram, SevenPerChar);
  ASSERT_TRUE(g.Generate(dir.Path(), true));
  EXPECT_TRUE(g.Messages().empty()) << AllMessages(g);
  EXPECT_TRUE(g.Compiled());
  EXPECT_EQ(FolderEntries(dir.Path()),
            (std::vector<std::string>{"A.java", "B.java", "BGUI.java", "BLstGUI.java", "MeineBank.java"}));
  ASSERT_EQ(tools.runs.size(), 1u);
  const ToolCommand& c = tools.runs[0].command;
  EXPECT_TRUE(tools.runs[0].waited);
  EXPECT_EQ(c.program, BundledProgram("sj"));
  EXPECT_NE(c.program, "sj");  // the stand-in beside the program
  EXPECT_EQ(c.workingDirectory, dir.Path());
  EXPECT_TRUE(c.captureOutput);
  const std::string p = dir.Path() + "/";
  const std::string ide =
      ";E:\\VisualCafe\\JAVA\\LIB\\;E:\\VisualCafe\\JAVA\\LIB\\SYMCLASS.ZIP;E:\\VisualCafe\\JAVA\\LIB\\CLASSES.ZIP;"
      "E:\\VisualCafe\\JFC\\SWINGALL.JAR;E:\\VisualCafe\\Bin\\COMPONENTS\\SFC.JAR;"
      "E:\\VisualCafe\\Bin\\COMPONENTS\\SYMBEANS.JAR;E:\\VisualCafe\\JAVA\\LIB\\Collections.zip;"
      "E:\\VisualCafe\\JAVA\\LIB\\icebrowserbean.jar;E:\\VisualCafe\\JAVA\\LIB\\jsdk.jar;"
      "E:\\VisualCafe\\JAVA\\LIB\\SYMTOOLS.JAR";
  EXPECT_EQ(ide.size() + 1, 355u);  // with the blank that ended it on one line
  // Dialogs come first, then the classes in the order they were added, then the application. The
  // -cdb name is relative, whereas the sources carry the full folder.
  EXPECT_EQ(c.arguments, (std::vector<std::string>{"-make", "-cdb", "MeineBank.cdb", "-g", "-d", p, "-classpath",
                                                   p + ide, p + "BGUI.java", p + "BLstGUI.java", p + "A.java",
                                                   p + "B.java", p + "MeineBank.java"}));
  const ToolCommand run = g.RunCommand(dir.Path());
  EXPECT_EQ(run.program, "java");
  EXPECT_EQ(run.arguments, std::vector<std::string>{"MeineBank"});
  // RunCommand only builds the command; RunApplication starts it, which adds the second recorded
  // run. It is not waited for, unlike the compiler.
  EXPECT_TRUE(g.RunApplication(dir.Path()));
  ASSERT_EQ(tools.runs.size(), 2u);
  EXPECT_FALSE(tools.runs[1].waited);
  EXPECT_EQ(tools.runs[1].command.arguments, run.arguments);
}

TEST(JavaAppGeneration, AnUnnamedProjectIsAnUnnamedApplication) {
  D d;
  d.diagram.SetName("");
  AddEntity(d, "B", {});
  TempDir dir;
  ScriptedTools tools;
  CJavaApplicationGeneration g(d.diagram, SevenPerChar);
  ASSERT_TRUE(g.Generate(dir.Path(), true));
  EXPECT_TRUE(FileExists(dir.File("UnnamedApp.java")));
  const auto& args = tools.runs.at(0).command.arguments;
  // The empty project name goes into the -cdb value as it is, while the class and its file fall
  // back to UnnamedApp. Index 2 is the value after -cdb.
  EXPECT_EQ(args[2], ".cdb");
  EXPECT_EQ(args.back(), dir.Path() + "/UnnamedApp.java");
  EXPECT_EQ(g.RunCommand(dir.Path()).arguments, std::vector<std::string>{"UnnamedApp"});
}

TEST(JavaAppGeneration, FailuresOfTheToolsAreReportedWithWhatTheyPrinted) {
  struct Case {
    ToolResult result;
    std::string message;
  };
  std::string manyLines;
  for (int i = 1; i <= 40; ++i) manyLines += "Zeile " + std::to_string(i) + "\n";
  // The report keeps 30 lines of output. Each line here ends with a line break, so the "..." added
  // to the expected text stands on a line of its own.
  std::string first30;
  for (int i = 1; i <= 30; ++i) first30 += "Zeile " + std::to_string(i) + "\n";
  // A false first flag means not started, a true second flag means broken off even with code 0,
  // and otherwise the exit code is reported. The line break at the end of the output is dropped
  // from the message.
  const Case cases[] = {
      {{true, false, 1, "/x/B.java:3: error: ';' expected\n1 error\n"},
       "Die Anwendung wurde generiert, aber nicht übersetzt:\nFehler: Das Programm \"sj\" endete mit dem Code 1 !\n\n"
       "/x/B.java:3: error: ';' expected\n1 error"},
      {{false, false, 0, ""},
       "Die Anwendung wurde generiert, aber nicht übersetzt:\nFehler: Das Programm \"sj\" konnte nicht gestartet "
       "werden !"},
      {{true, true, 0, ""},
       "Die Anwendung wurde generiert, aber nicht übersetzt:\nFehler: Das Programm \"sj\" wurde abgebrochen !"},
      {{true, false, 1, manyLines},
       "Die Anwendung wurde generiert, aber nicht übersetzt:\nFehler: Das Programm \"sj\" endete mit dem Code 1 !\n\n" +
           first30 + "..."},
  };
  for (const Case& c : cases) {
    D d;
    AddEntity(d, "B", {});
    TempDir dir;
    ScriptedTools tools;
    tools.Answer(c.result);
    CJavaApplicationGeneration g(d.diagram, SevenPerChar);
    EXPECT_TRUE(g.Generate(dir.Path(), true));
    EXPECT_FALSE(g.Compiled());
    ASSERT_EQ(g.Messages().size(), 1u);
    EXPECT_EQ(g.Messages()[0], c.message);
  }
  // "java" cannot be started.
  D d;
  AddEntity(d, "B", {});
  ScriptedTools tools;
  tools.fallback = {false, false, 0};
  CJavaApplicationGeneration g(d.diagram, SevenPerChar);
  // No Generate comes first: the run command needs only the diagram and a folder, and the failed
  // start is then the only message.
  EXPECT_FALSE(g.RunApplication("/tmp"));
  EXPECT_EQ(AllMessages(g), "Fehler: Das Programm \"java\" konnte nicht gestartet werden !\n--\n");
}

TEST(JavaAppGeneration, AFolderThatCannotBeWrittenGetsNoFile) {
  D d;
  BuildBank(d);
  TempDir dir;
  // A plain file takes the place of the target folder, so no file can be created below it. The
  // temporary stream is closed at the end of this statement, before Generate starts.
  std::ofstream(dir.File("datei")) << "kein Ordner";
  ScriptedTools tools;
  CJavaApplicationGeneration g(d.diagram, SevenPerChar);
  EXPECT_FALSE(g.Generate(dir.File("datei"), true));
  ASSERT_EQ(g.Messages().size(), 1u);
  // rfind with position 0 matches only at the start; the rest, from the file name on, is left
  // open.
  EXPECT_EQ(g.Messages()[0].rfind("Die Anwendung wurde nicht generiert:\nFehler: Die Datei \"" + dir.File("datei/"), 0),
            0u)
      << g.Messages()[0];
  EXPECT_TRUE(tools.runs.empty());
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"datei"});
}

}  // namespace
