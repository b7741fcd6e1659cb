// The generated sources with the real tools: g++ checks the C++ files,
// javac compiles the Java files, and the run's javadoc documents them.  The
// tools are installed by the set-up; these tests do not skip.
#include <gtest/gtest.h>

#include "support/DesignFixture.h"
#include "codegen/CodeGeneration.h"
#include "model/TypeList.h"
#include "platform/core/TextWriter.h"
#include "platform/qt/QtToolService.h"
#include "support/TempDir.h"

namespace {

using D = TestDesignDiagram;

// Collects what a run reports, in order. One Report may serve several runs: the lines pile up, so
// a single check of Errors() at the end covers them all.
class Report : public CodeGenerationReport {
 public:
  void AddLine(const std::string& line) override { lines.push_back(line); }
  std::string Errors() const {
    std::string out;
    // rfind with position 0 is a prefix test, so a line that mentions "Fehler" further in is not
    // taken. With no such line the result is "", which the tests compare with; otherwise the
    // failure prints the messages themselves.
    for (const auto& l : lines)
      if (l.rfind("Fehler", 0) == 0) out += l + "\n";
    return out;
  }
  std::vector<std::string> lines;
};

// Accounts, a current account that inherits from both an account and a
// product, customers with a composition of addresses and a link class.
void BuildBank(D& d) {
  // AddKonto has to leave a class "Kunde" in the diagram too, since the result of FindClass is
  // dereferenced at once.
  CClass& konto = AddKonto(d);
  CClass& kunde = *d.diagram.FindClass("Kunde");
  D::Attribute(konto, {"Anzahl", "int", kVisibilityProtected, "0", "Wie viele Konten es gibt", "", 1});
  // The suffix f is needed for Java, where the double literal 1.5 cannot initialise a float. C++
  // would take both.
  D::Attribute(konto, {"Zins", "float", kVisibilityFriendly, "1.5f"});
  // An operation named like its class with an empty return type is a constructor. The
  // implementation text has to be valid in both languages, as one diagram feeds both generators.
  D::Operation(konto, {"Konto", "", kVisibilityPublic, {CParameter("nummer", "int")}, "Nummer = nummer;"});
  D::Operation(konto, {"Buchen", "void", kVisibilityProtected, {}, "", "Ohne Rückgabe."});
  D::Operation(konto, {"Zaehlen", "int", kVisibilityPrivate, {}, "return Anzahl;", "", 0, 1});

  CClass& produkt = d.Class("Produkt", "Ein Produkt der Bank.\r\nUnterlagen unter C:\\users\\bank.");
  D::Operation(produkt, {"Produkt", ""});
  CClass& giro = d.Class("Girokonto", "Ein Konto mit Dispo.");
  D::Attribute(giro, {"Dispo", "double", kVisibilityPrivate, "500.0"});
  D::Operation(giro, {"Girokonto", ""});
  D::Operation(giro, {"Abheben", "double", kVisibilityPublic, {CParameter("Betrag", "double")},
                      "Dispo = Dispo - Betrag;\r\nreturn Dispo;"});
  // Java allows a class one superclass only, C++ several, so Girokonto with its two bases cannot
  // be written the same way in both languages.
  d.Inherit(giro, konto);
  d.Inherit(giro, produkt, 1);

  CClass& adresse = d.Class("Adresse");
  // The quotes belong to the value: an initial value is source text, not the contents of the
  // string. The ß also makes the encoding of the written file matter.
  D::Attribute(adresse, {"Strasse", "String", kVisibilityPublic, "\"Hauptstraße 1\""});
  // Every built-in type of the type list, and methods not implemented yet.
  const char* const builtins[] = {"void", "String", "int", "Uint", "float", "double", "fixed", "boolean", "Date", "Time"};
  // Ten types give ten operations but nine attributes, because no variable can be void. "int"
  // yields Wert_int and Lies_int(int p); "void" yields only Lies_void(int p).
  for (const char* type : builtins) {
    const std::string name = std::string("Wert_") + type;
    if (std::string(type) != "void") D::Attribute(adresse, {name, type, kVisibilityProtected});
    // The std::string makes this a comparison of text; two const char* would be compared by
    // address. No implementation text is given, yet a Java method that returns a value must not
    // run off its end, so the generated bodies have to satisfy javac as well.
    D::Operation(adresse, {"Lies_" + std::string(type), type, kVisibilityPublic, {CParameter("p", type == std::string("void") ? "int" : type)}});
  }
  D::Operation(adresse, {"Adresse", ""});
  CConnection& wohnt = d.Connect(kunde, adresse, kConnectionComposition);
  wohnt.SetName("wohnt");
  wohnt.SetEndArrow(1);
  wohnt.SetStartDiamond(1);
  wohnt.SetEndMultiplicity("1..*");
  D::Operation(kunde, {"Kunde", ""});

  CClass& vollmacht = d.Class("Vollmacht");
  D::Operation(vollmacht, {"Vollmacht", ""});
  // The second end of a link class is a connection, not a class. It is picked by index, so it
  // depends on the order in which connections enter the diagram.
  d.Connect(vollmacht, *d.diagram.GetConnection(0), kConnectionLinkClass);
}

// Gives each test its own diagram, type list and folder. The tests may therefore change the
// classes and generate files without touching one another.
class RealTools : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service is registered by address and is a member of the fixture, so TearDown has to
    // unregister it before the fixture is destroyed.
    SetToolService(&service);
    d.diagram.SetAuthors("Ä. Müller (D:\\user)");
    d.diagram.SetVersion("2.1");
    d.diagram.SetCreated("01.02.2024");
    BuildBank(d);
    auto waehrung = std::make_unique<CEnum>();
    waehrung->SetName("Waehrung");
    waehrung->GetValues() = {"EUR", "CHF"};
    types.AddEnum(std::move(waehrung));
    auto punkt = std::make_unique<CElementaryClass>();
    punkt->SetName("Punkt");
    punkt->GetAttributes() = {"int x"};
    types.AddElementaryClass(std::move(punkt));
  }
  void TearDown() override { SetToolService(nullptr); }

  ToolResult Run(const std::string& program, std::vector<std::string> args) {
    return RunToolAndWait(program, args, dir.Path());
  }

  QtToolService service;
  D d;
  CTypeList types;
  TempDir dir;
};

TEST_F(RealTools, TheWholeDiagramCompilesAndIsDocumented) {
  Report report;
  CCodeGenerationRun run(d.diagram, nullptr, &types);
  // The three switches select the C++ files, the Java files and the documentation. The null class
  // given to the run means the whole diagram; a class in its place limits the run to that one.
  run.Run(dir.Path(), {dir.Path(), 1, 1, 1}, report);
  EXPECT_EQ(report.Errors(), "");
  EXPECT_TRUE(FileExists(dir.File("index.html"))) << "javadoc wrote no documentation";
  EXPECT_TRUE(FileExists(dir.File("Girokonto.html")));

  // The generated "__TYPE__.h" is all the C++ files need.
  for (const CClass* c : d.diagram.GetClasses()) {
    // Each file is checked in a g++ call of its own, so an include missing in one cannot be hidden
    // by another. -fsyntax-only reports errors without writing object files.
    EXPECT_TRUE(Run("g++", {"-std=c++17", "-fsyntax-only", "-I", dir.Path(), dir.File(c->GetName() + ".cpp")})
                    .Succeeded())
        << c->GetName() << ".cpp";
  }
  // No -I is needed here: an include in quotes is looked up first in the folder of the including
  // file.
  EXPECT_TRUE(Run("g++", {"-std=c++17", "-fsyntax-only", dir.File("__TYPE__.cpp")}).Succeeded());

  std::vector<std::string> javac = {"-encoding", "windows-1252", "-d", dir.File("classes")};
  // All Java files go into one call, because the classes refer to each other.
  for (const CClass* c : d.diagram.GetClasses()) javac.push_back(dir.File(c->GetName() + ".java"));
  EXPECT_TRUE(Run("javac", javac).Succeeded());
  EXPECT_TRUE(FileExists(dir.File("classes/Girokonto.class")));
}

// A class of the diagram named like a built-in type ("Date") is that class
// in both languages: "__TYPE__.h" leaves its name free and the Java files
// do not read it as java.util's Date; the built-in "Time" stays a date.
TEST_F(RealTools, AClassNamedLikeABuiltinTypeIsTheDiagramsOwn) {
  CClass& date = d.Class("Date");
  D::Attribute(date, {"Tag", "int", kVisibilityPublic});
  D::Operation(date, {"Date", ""});
  CClass& termin = d.Class("Termin");
  D::Attribute(termin, {"Am", "Date", kVisibilityPublic});
  D::Attribute(termin, {"Um", "Time", kVisibilityPublic});
  D::Operation(termin, {"Verschieben", "Date", kVisibilityPublic, {CParameter("neu", "Date")}});
  // This line compiles only if Am has the diagram's class as its type: std::time_t has no members,
  // and java.util.Date has no Tag.
  D::Operation(termin, {"Termin", "", kVisibilityPublic, {}, "Am.Tag = 1;"});
  Report report;
  CCodeGenerationRun run(d.diagram, nullptr, &types);
  run.Run(dir.Path(), {dir.Path(), 1, 1, 0}, report);
  EXPECT_EQ(report.Errors(), "");
  const std::string header = ReadFileText(dir.File("__TYPE__.h"));
  // A typedef for the built-in type would end in " Date;", as the one for Time ends in " Time;".
  // It would clash with the class Date.
  EXPECT_EQ(header.find(" Date;"), std::string::npos) << header;
  EXPECT_NE(header.find("typedef std::time_t Time;"), std::string::npos) << header;
  const std::string java = ReadFileText(dir.File("Termin.java"));
  EXPECT_NE(java.find("\tpublic Date Am;"), std::string::npos) << java;
  EXPECT_NE(java.find("\tpublic java.util.Date Um;"), std::string::npos) << java;
  EXPECT_NE(java.find("\tpublic Date Verschieben(Date neu)"), std::string::npos) << java;

  EXPECT_TRUE(Run("g++", {"-std=c++17", "-fsyntax-only", "-I", dir.Path(), dir.File("Termin.cpp")}).Succeeded());
  EXPECT_TRUE(Run("g++", {"-std=c++17", "-fsyntax-only", "-I", dir.Path(), dir.File("Date.cpp")}).Succeeded());
  EXPECT_TRUE(Run("javac", {"-encoding", "windows-1252", "-d", dir.File("classes"), dir.File("Date.java"),
                            dir.File("Termin.java")})
                  .Succeeded());
}

// Members typed with other classes of the diagram, by pointer, by
// reference and by value, each way round: every header and implementation
// compiles on its own.
TEST_F(RealTools, ClassesThatNameEachOtherCompile) {
  CClass& konto = *d.diagram.FindClass("Konto");
  CClass& kunde = *d.diagram.FindClass("Kunde");
  D::Attribute(konto, {"Besitzer", "Kunde*", kVisibilityPrivate});
  // A forward declaration of Kunde is enough for Konto.h: a pointer, a reference and even a return
  // by value in a mere declaration accept an incomplete type. Only the definition in Konto.cpp
  // needs the whole class, hence its include of Kunde.h.
  D::Operation(konto, {"Hauptkunde", "Kunde", kVisibilityPublic, {CParameter("k", "const Kunde&")}});
  // A member held by value needs the complete type, so Kunde.h must include Konto.h. If Konto.h
  // included Kunde.h in turn, the include guards would leave one of the two classes unknown where
  // it is used.
  D::Attribute(kunde, {"Hauptkonto", "Konto", kVisibilityPublic});
  // "bool" is a C++ name that Java does not have; this test generates C++ only.
  D::Operation(kunde, {"Vergleiche", "bool", kVisibilityPublic, {CParameter("andere", "Kunde*")}});
  Report report;
  CCodeGenerationRun run(d.diagram, nullptr, &types);
  run.Run(dir.Path(), {dir.Path(), 1, 0, 0}, report);
  EXPECT_EQ(report.Errors(), "");
  const std::string header = ReadFileText(dir.File("Konto.h"));
  // The empty line straight after the forward declaration is part of the pattern, so a further
  // include or declaration there would fail the test.
  EXPECT_NE(header.find("#include \"__TYPE__.h\"\r\nclass Kunde;\r\n\r\n"), std::string::npos) << header;
  EXPECT_NE(ReadFileText(dir.File("Kunde.h")).find("#include \"Konto.h\"\r\n"), std::string::npos);
  EXPECT_NE(ReadFileText(dir.File("Konto.cpp")).find("#include \"Konto.h\"\r\n#include \"Kunde.h\"\r\n\r\n"),
            std::string::npos);
  for (const CClass* c : d.diagram.GetClasses()) {
    // Headers are checked alone as well, which shows that each brings in what it needs. -x c++
    // makes g++ read the .h as an ordinary source file.
    for (const std::string file : {c->GetName() + ".cpp", c->GetName() + ".h"})
      EXPECT_TRUE(Run("g++", {"-std=c++17", "-fsyntax-only", "-x", "c++", "-I", dir.Path(), dir.File(file)})
                      .Succeeded())
          << file;
  }
}

TEST_F(RealTools, JavadocOfOneSubclassFindsItsSuperclassInTheFolder) {
  Report report;
  CCodeGenerationRun all(d.diagram, nullptr, &types);
  // The first run writes the Java files of all classes without documentation. The second handles
  // only Girokonto, so javadoc depends on the Konto.java that the first one left in the folder.
  all.Run(dir.Path(), {dir.Path(), 0, 1, 0}, report);
  CCodeGenerationRun one(d.diagram, d.diagram.FindClass("Girokonto"), &types);
  one.Run(dir.Path(), {dir.Path(), 0, 1, 1}, report);
  EXPECT_EQ(report.Errors(), "");
  EXPECT_TRUE(FileExists(dir.File("Girokonto.html")));
}

}  // namespace
