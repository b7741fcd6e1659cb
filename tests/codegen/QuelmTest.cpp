// The stand-in model compiler on damaged VXM files: the first error with
// its line in "tmrx.log" and a non-zero exit code, and its command line.
#include <gtest/gtest.h>

#include "codegen/vxm/VxmWriter.h"
#include "platform/core/Codec1252.h"
#include "platform/core/TextWriter.h"
#include "platform/qt/QtToolService.h"
#include "support/DesignFixture.h"
#include "support/TempDir.h"

namespace {

using D = TestDesignDiagram;

// The writer's text of two associated classes, "\n" line ends.
std::string Valid() {
  // The model is small but yields each kind of line that the damage table quotes: an attribute, an
  // operation with a parameter and a relationship in both directions. The start role is left
  // unset, and the relationship line then names its inverse "to_A". A change here can alter the
  // quoted lines.
  D d;
  d.diagram.SetName("Bank");
  CClass& a = d.Class("A");
  CClass& b = d.Class("B");
  D::Attribute(a, {"Nummer", "int"});
  D::Operation(a, {"Buchen", "void", kVisibilityPublic, {CParameter("betrag", "int")}});
  CConnection& k = d.Connect(a, b, kConnectionAssociation);
  k.SetStartMultiplicity("1");
  k.SetEndRole("konten");
  k.SetEndMultiplicity("0..*");
  return vxm::BuildVxm({&d.diagram});
}

// Returns the number, counted from 1, of the first line that equals the given one, or -1. The line
// feed put in front lets the first line match too, and it makes the position found equal to the
// line's offset in the text itself. In "a\nb\n" the line "b" is found at 2, with one line feed
// before it, so the result is 2.
int LineOf(const std::string& text, const std::string& line) {
  const std::size_t at = ("\n" + text).find("\n" + line + "\n");
  if (at == std::string::npos) return -1;
  return 1 + int(std::count(text.begin(), text.begin() + at, '\n'));
}

struct CompilerRun {
  ToolResult result;
  std::string log;
};

// Writes the text as Bank.vxm, replacing that of an earlier call, and puts its path behind the
// switches as the last argument.
CompilerRun Compile(TempDir& dir, const std::string& text, std::vector<std::string> arguments = {"-umfc", "-etmrx"}) {
  const std::string file = dir.File("Bank.vxm");
  const auto bytes = EncodeTextFile(text);
  EXPECT_TRUE(bytes && WriteFileAtomically(file, *bytes));
  arguments.push_back(file);
  QtToolService tools;
  // Braced initialisers are evaluated from left to right, so the log is read only after the tool
  // has ended.
  CompilerRun run{tools.RunAndWait({KAVOR_QUELM, arguments, dir.Path()}), ReadFileText(dir.File("tmrx.log"))};
  return run;
}

TEST(Quelm, ADamagedFileIsReportedWithTheLineOfItsFirstError) {
  const std::string valid = Valid();
  struct Case {
    const char* line;         // the line that is damaged
    const char* replacement;  // what stands there instead (may add lines)
    const char* message;      // part of the error text
    const char* at = nullptr; // the line the error is reported for, when not the damaged one
  };
  // Two cases need care. Without its forward line, B is reported only at its definition, whose
  // line has no semicolon; whole-line matching keeps the two apart. The KEY case inserts a line,
  // which takes over the number of the ERGNAME line it pushes down.
  const Case cases[] = {
      {"  ERGNAME \"Bank\"", "  ERGNAME \"Bank", "nicht abgeschlossen"},
      {"  ERGNAME \"Bank\"", "  ERGNAME \"Bank\" und mehr", "folgt noch"},
      {"MODULE Bank", "MODULE Bank Nord", "MODULE und ein Name"},
      {"\tINTERFACE B;", "\t// INTERFACE B;", "Das Interface B ist nicht vorausdeklariert.", "\tINTERFACE B"},
      {"\tINTERFACE A;", "\tINTERFACE A-1;", "\"A-1\" ist kein gültiger Bezeichner"},
      {"\t  ERGNAME \"A\"", "\t  KEY Name\n\t  ERGNAME \"A\"", "Der Schlüssel Name ist kein Attribut von A."},
      {"\t  ABSTRACT FALSE", "\t  ABSTRACT NEIN", "ABSTRACT erwartet TRUE oder FALSE."},
      {"\t):PERSISTENT", "\t)", "Unbekannte Angabe \")\" in INTERFACE A."},
      {"\t\tATTRIBUTE SHORT Nummer", "\t\tATTRIBUTE Konto Nummer", "Der Typ Konto ist kein Interface des Moduls."},
      {"\t\t  PRIMARY FALSE", "\t\t  GEHEIM FALSE", "Unbekannte Angabe \"GEHEIM\""},
      {"\t\t  CLASSGLOBAL FALSE", "\t\t  PERSISTENT FALSE", "Die Angabe PERSISTENT steht in ATTRIBUTE Nummer doppelt."},
      {"\t\tRELATIONSHIP LIST<B> konten INVERSE B::to_A", "\t\tRELATIONSHIP LIST<C> konten INVERSE C::to_A",
       "Das Ziel C ist kein Interface des Moduls."},
      // Both sides disagree; the first in line order is reported.
      {"\t\tRELATIONSHIP LIST<B> konten INVERSE B::to_A", "\t\tRELATIONSHIP LIST<B> kunden INVERSE B::to_A",
       "führt nicht zurück zu A::kunden"},
      {"\t\t  CARDINALITY [0,N]", "\t\t  CARDINALITY [0,5]", "CARDINALITY erwartet"},
      {"\t\t  PATHTYPE ASSOC ", "\t\t  PATHTYPE BOTH", "PATHTYPE erwartet"},
      {"\t\tvoid Buchen(IN int betrag )", "\t\tvoid Buchen(int betrag )", "Ein Parameter beginnt mit IN."},
      {"\t\tvoid Buchen(IN int betrag )", "\t\tBuchen", "Erwartet wird ATTRIBUTE, RELATIONSHIP, eine Operation"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    // The number is taken from the undamaged text. It still holds after the change because nothing
    // before the replaced line moves.
    const int line = LineOf(valid, c.at ? c.at : c.line);
    // Stops the test when the writer no longer produces the quoted line, as the replacement below
    // needs a valid position.
    ASSERT_GT(line, 0) << c.line;
    std::string damaged = valid;
    const std::size_t at = ("\n" + damaged).find("\n" + std::string(c.line) + "\n");
    damaged.replace(at, std::string(c.line).size(), c.replacement);
    const CompilerRun run = Compile(dir, damaged);
    EXPECT_TRUE(run.result.started);
    EXPECT_EQ(run.result.exitCode, 1) << c.replacement;
    const std::string expected = "Fehler in Zeile " + std::to_string(line) + ": ";
    EXPECT_NE(run.log.find(expected), std::string::npos) << c.replacement << "\n" << run.log;
    // The log holds Windows-1252 bytes, so the UTF-8 message is converted before the search.
    EXPECT_NE(run.log.find(Utf8ToCp1252(c.message).value_or("?")), std::string::npos)
        << c.replacement << "\n" << run.log;
  }
}

TEST(Quelm, AFileThatEndsEarlyOrHoldsNoModule) {
  TempDir dir;
  const std::string valid = Valid();
  // The cut falls just before a line, so the text ends with a line feed. The count of line feeds
  // is then the number of the last complete line, and the early end is reported there.
  const std::string cut = valid.substr(0, valid.find("\t\t  UIRELEVANT TRUE\n"));
  const int lines = int(std::count(cut.begin(), cut.end(), '\n'));
  CompilerRun run = Compile(dir, cut);
  EXPECT_EQ(run.result.exitCode, 1);
  EXPECT_NE(run.log.find("Fehler in Zeile " + std::to_string(lines) + ": Unerwartetes Dateiende"),
            std::string::npos)
      << run.log;
  run = Compile(dir, "");
  EXPECT_EQ(run.result.exitCode, 1);
  EXPECT_NE(run.log.find("Fehler in Zeile 1: Die Datei enth\xE4lt keine MODULE-Definition."), std::string::npos)
      << run.log;
}

TEST(Quelm, CommandLine) {
  TempDir dir;
  QtToolService tools;
  // Exit code 2 stands for a wrong command line, here a missing file name or an unknown switch,
  // while errors in or with the file give 1.
  EXPECT_EQ(tools.RunAndWait({KAVOR_QUELM, {"-umfc", "-etmrx"}, dir.Path()}).exitCode, 2);
  EXPECT_EQ(tools.RunAndWait({KAVOR_QUELM, {"-x", dir.File("a.vxm")}, dir.Path()}).exitCode, 2);
  // A file that is not there is an error of its own, logged beside it.
  const ToolResult missing = tools.RunAndWait({KAVOR_QUELM, {"-umfc", "-etmrx", dir.File("fehlt.vxm")}, "/"});
  EXPECT_EQ(missing.exitCode, 1);
  // The tool was started in "/", so a log in this folder shows that its place follows the path of
  // the model file and not the working directory.
  EXPECT_NE(ReadFileText(dir.File("tmrx.log")).find("kann nicht gelesen werden"), std::string::npos);
  // The second run checks again and writes no log.
  std::remove(dir.File("tmrx.log").c_str());
  const CompilerRun second = Compile(dir, Valid(), {"-r", "-umfc"});
  EXPECT_TRUE(second.result.Succeeded());
  // Means something only because the log of the run before was removed first.
  EXPECT_FALSE(FileExists(dir.File("tmrx.log")));
}

}  // namespace
