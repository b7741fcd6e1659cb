// The texts of the C++ header, the C++ implementation and the Java class of
// one design class: the parts that the golden files do not show.
#include <gtest/gtest.h>

#include "codegen/ClassWriterSupport.h"
#include "support/DesignFixture.h"
#include "codegen/cpp/CppClassWriter.h"
#include "codegen/java/JavaClassWriter.h"

namespace {

using D = TestDesignDiagram;

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

struct Texts {
  std::string header, implementation, java;
};
Texts Generate(const CClass& c, const CDiagramBase& d) {
  return {cppgen::BuildHeader(c), cppgen::BuildImplementation(c), javagen::BuildJavaClass(c, d)};
}

#define EXPECT_HAS(text, piece) EXPECT_NE((text).find(piece), std::string::npos) << "missing: " << (piece) << "\nin:\n" << (text)
#define EXPECT_LACKS(text, piece) EXPECT_EQ((text).find(piece), std::string::npos) << "found: " << (piece) << "\nin:\n" << (text)

TEST(CppHeader, ABareClassHasItsGuardTypeIncludeAndFourSections) {
  D d;
  CClass& c = d.Class("Leer");
  EXPECT_EQ(cppgen::BuildHeader(c),
            "// Leer.H : Header-Datei\n// generiert mit Kavor\n\n"
            "#ifndef Tamrix__Leer__\n#define Tamrix__Leer__\n\n"
            "#include \"__TYPE__.h\"\n\n" +
                std::string(52, '/') +
                "\n/* Beschreibung von Klasse : Leer\n\n*/\n\n"
                "class Leer\n{"
                "\n\tpublic:\n\n\t\t//Operationen\n\n\t\t//Attribute\n"
                "\n\tprotected:\n\n\t\t//Operationen\n\n\t\t//Attribute\n"
                "\n\tprivate:\n\n\t\t//Operationen\n\n\t\t//Attribute\n"
                "\n\n\t\t//Operationen\n\n\t\t//Attribute\n"
                "\n};\n#endif // Tamrix__Leer__\n");
  EXPECT_EQ(cppgen::BuildImplementation(c),
            "// Leer.cpp : Implementierungsdatei-Datei\n// generiert mit Kavor\n\n#include \"Leer.h\"\n\n" +
                std::string(52, '/') + "\n// Implementierung von Klasse : Leer\n\n/* Attribut Restriktionen : \n*/\n");
}

TEST(ClassWriters, SuperclassesInHeadIncludesAndJava) {
  D d;
  CClass& a = d.Class("Basis");
  CClass& b = d.Class("Zweite");
  CClass& c = d.Class("Dritte");
  CClass& sub = d.Class("Abgeleitet");
  d.Inherit(sub, a, 0);
  d.Inherit(sub, b, 1);
  d.Inherit(sub, c, 0);
  const Texts t = Generate(sub, d.diagram);
  EXPECT_HAS(t.header, "#include \"__TYPE__.h\"\n#include \"Basis.h\"\n#include \"Zweite.h\"\n#include \"Dritte.h\"\n\n");
  EXPECT_HAS(t.header, "class Abgeleitet : public Basis, private Zweite, public Dritte\n{");
  EXPECT_HAS(t.java, "public class Abgeleitet extends Basis// no multiple inheritence in Java! , Zweite, Dritte\n{");
  // Classes of the project share the unnamed package: nothing to import.
  EXPECT_LACKS(t.java, "import");
  EXPECT_HAS(t.java, "// generiert mit Kavor\n\n\n/**\n");
  // The superclass itself names no base.
  EXPECT_HAS(cppgen::BuildHeader(a), "class Basis\n{");

  CClass& self = d.Class("Selbst");
  d.Inherit(self, self);
  const std::string header = cppgen::BuildHeader(self);
  EXPECT_LACKS(header, "#include \"Selbst.h\"");
  EXPECT_HAS(header, "class Selbst : public Selbst\n{");
}

TEST(ClassWriters, OneDestructorHoweverManyConstructors) {
  D d;
  CClass& c = d.Class("Punkt");
  d.Inherit(c, d.Class("Basis"));
  D::Operation(c, {"Punkt", "", kVisibilityPublic});
  D::Operation(c, {"Punkt", "", kVisibilityPublic, {CParameter("x", "int", "0")}});
  D::Operation(c, {"Punkt", "", kVisibilityProtected, {CParameter("p", "double")}});
  const Texts t = Generate(c, d.diagram);
  EXPECT_EQ(Count(t.header, "~Punkt();"), 1u);
  EXPECT_HAS(t.header, "\t\t Punkt();\n\t\t~Punkt();\n\t\t Punkt(int x = 0);\n\n\t\t//Attribute");
  EXPECT_HAS(t.header, "\n\tprotected:\n\n\t\t//Operationen\n\t\t Punkt(double p);\n\n");
  EXPECT_EQ(Count(t.implementation, "Punkt::~Punkt()"), 1u);
  // The destructor follows the first constructor; a class whose only
  // connection is an inheritance writes an empty line in place of the comment.
  EXPECT_HAS(t.implementation,
             "Punkt::Punkt()\n{\n\n}\n\nPunkt::~Punkt()\n{\n\t// Verbindungen trennen \n}\n\n"
             "Punkt::Punkt(int x)\n{\n\n}\n\nPunkt::Punkt(double p)\n{\n\n}\n\n");
  EXPECT_EQ(Count(t.java, "public  Punkt("), 2u);
  EXPECT_HAS(t.java, "\tprotected  Punkt(double p)\n\t{\n\t}\n");

  // Without connections the destructor's body is empty.
  CClass& alone = d.Class("Allein");
  D::Operation(alone, {"Allein", ""});
  EXPECT_HAS(cppgen::BuildImplementation(alone), "Allein::Allein()\n{\n}\n\nAllein::~Allein()\n{\n}\n\n");
}

TEST(ClassWriters, ModelTextsCannotEndAGeneratedComment) {
  D d;
  CClass& c = d.Class("Text", "Klasse */ Ende");
  D::Attribute(c, {"Wert", "int", kVisibilityPublic, "", "Attribut */ Ende", "Regel */ Ende"});
  D::Operation(c, {"Text", "", kVisibilityPublic, {}, "Start */ Ende"});
  D::Operation(c, {"Rechnen", "int", kVisibilityPublic, {}, "Pseudo */ Ende", "Funktion */ Ende"});
  CClass& other = d.Class("Anderes");
  CConnection& k = d.Connect(c, other, kConnectionAssociation);
  k.SetEndArrow(1);
  k.SetName("Name */ Ende");
  k.SetEndRole("Rolle */ Ende");
  d.diagram.SetAuthors("Autor */ Ende");
  const Texts t = Generate(c, d.diagram);
  for (const std::string* text : {&t.header, &t.implementation}) EXPECT_LACKS(*text, "*/ Ende");
  for (const char* piece : {"Klasse * / Ende", "Attribut * / Ende"}) EXPECT_HAS(t.header, piece);
  for (const char* piece : {"Regel * / Ende", "Pseudo * / Ende", "Funktion * / Ende", "Name * / Ende",
                            "Rolle * / Ende", "Start * / Ende"})
    EXPECT_HAS(t.implementation, piece);
  for (const char* piece : {"Klasse * / Ende", "Attribut * / Ende", "Funktion * / Ende", "Autor * / Ende",
                            "Name * / Ende"})
    EXPECT_HAS(t.java, piece);
  // In Java the implementation is code, not a comment: it stays as written.
  EXPECT_HAS(t.java, "\t\tPseudo */ Ende\n");
}

// Java reads "\u" as the start of a Unicode escape even inside a comment,
// so a path in a description would break the compile of the whole file.
TEST(ClassWriters, JavaCommentsCannotStartAUnicodeEscape) {
  D d;
  CClass& c = d.Class("Pfad", "Liegt unter C:\\users");
  D::Attribute(c, {"Wert", "int", kVisibilityPublic, "", "aus D:\\user\\daten"});
  D::Operation(c, {"Pfad", ""});
  D::Operation(c, {"Lesen", "int", kVisibilityPublic, {}, "", "liest \\u00e4"});
  CClass& other = d.Class("Ablage");
  CConnection& k = d.Connect(c, other, kConnectionAssociation);
  k.SetEndArrow(1);
  k.SetName("\\ueber");
  k.SetEndRole("Rolle\\u");
  d.diagram.SetAuthors("M\\user");
  d.diagram.SetVersion("\\u1");
  d.diagram.SetCreated("1.2.2024 \\u");
  const std::string java = javagen::BuildJavaClass(c, d.diagram);
  for (const char* piece : {"C:\\\\users", "D:\\\\user\\daten", "liest \\\\u00e4", "\\\\ueber", "Rolle\\\\u",
                            "M\\\\user", "\\\\u1, 1.2.2024 \\\\u"})
    EXPECT_HAS(java, piece);
  // The C++ files keep the text as written: C++ reads no escapes in comments.
  EXPECT_HAS(cppgen::BuildHeader(c), "\tLiegt unter C:\\users\n");
  EXPECT_HAS(cppgen::BuildImplementation(c), "Ablage[\\ueber], Kardinalität : , Rollenname : Rolle\\u\n");
}

TEST(ClassWriters, TextLinesDropOnlyACarriageReturnBeforeALineFeed) {
  D d;
  CClass& c = d.Class("Zeilen", "erste\nzweite\r\ndritte");
  const Texts t = Generate(c, d.diagram);
  EXPECT_HAS(t.header, "\terste\n\tzweite\n\tdritte\n*/\n");
  EXPECT_HAS(t.java, "/**\n\terste\n\tzweite\n\tdritte\n\n * @author");
}

TEST(ClassWriters, StereotypeLinesAreNeverWritten) {
  D d;
  CClass& c = d.Class("Gruppe");
  D::Attribute(c, {"Daten", "int", kVisibilityPublic, "7", "", "", 0, 1});
  D::Operation(c, {"Dienste", "void", kVisibilityPublic, {}, "", "", 0, 0, 1});
  D::Operation(c, {"Gruppe", ""});
  const Texts t = Generate(c, d.diagram);
  for (const std::string* text : {&t.header, &t.implementation, &t.java}) {
    EXPECT_LACKS(*text, "Daten");
    EXPECT_LACKS(*text, "Dienste");
  }
}

// A member without a name cannot be declared: it is left out, with its
// accessors; a nameless operation without a type is no constructor.
TEST(ClassWriters, MembersWithoutANameAreNeverWritten) {
  D d;
  CClass& c = d.Class("Gruppe");
  D::Attribute(c, {"", "double", kVisibilityPublic, "7"});
  D::Attribute(c, {"Wert", "int", kVisibilityPublic});
  D::Operation(c, {"", "void", kVisibilityPublic});
  D::Operation(c, {"", ""});
  const Texts t = Generate(c, d.diagram);
  EXPECT_LACKS(t.header, "double");
  EXPECT_LACKS(t.header, "set(");
  EXPECT_LACKS(t.header, "~");
  EXPECT_LACKS(t.header, " ();");
  EXPECT_LACKS(t.implementation, "double");
  EXPECT_LACKS(t.implementation, "Gruppe::(");
  EXPECT_LACKS(t.implementation, " = 7;");
  EXPECT_LACKS(t.java, "double");
  EXPECT_LACKS(t.java, " ()");
  EXPECT_HAS(t.header, "\t\tint Wert;\n");
  EXPECT_HAS(t.java, "\tpublic int getWert() { return Wert; }\n");
  EXPECT_TRUE(codegen::HasUnnamedMembers(c));
  c.GetAttribute(0)->SetName("Betrag");
  c.GetOperation(0)->SetName("Tun");
  c.GetOperation(1)->SetStereotypeLine(1);
  EXPECT_FALSE(codegen::HasUnnamedMembers(c));
}

TEST(ClassWriters, AttributesByScopeStartValueAndType) {
  D d;
  CClass& c = d.Class("Zaehler");
  D::Attribute(c, {"Anzahl", "int", kVisibilityPublic, "", "", "", 1});
  D::Attribute(c, {"Start", "int", kVisibilityProtected, "5", "", "", 1});
  D::Attribute(c, {"Wert", "long", kVisibilityPrivate, "3"});
  D::Attribute(c, {"Ohne", "", kVisibilityFriendly});
  D::Operation(c, {"Zaehler", ""});
  const Texts t = Generate(c, d.diagram);
  EXPECT_HAS(t.header, "\t\t//Attribute\n\t\tstatic int Anzahl;\n");
  // Without a type an attribute is an int, in C++ as in Java.
  EXPECT_HAS(t.header, "\t\tint Ohne;\n");
  EXPECT_HAS(t.header, "\t\tvoid setOhne(int Init);\n\t\tint getAnzahl();\n");
  EXPECT_HAS(t.header, "\t\tint getOhne();\n");
  EXPECT_HAS(t.implementation, "#include \"Zaehler.h\"\n\nint Zaehler::Anzahl;\n\nint Zaehler::Start = 5;\n\n////");
  // Only instance attributes are set in the constructor.
  EXPECT_HAS(t.implementation, "Zaehler::Zaehler()\n{\n\tWert = 3;\n}\n\n");
  EXPECT_HAS(t.implementation, "void Zaehler::setOhne(int Init)\n{\n\tOhne = Init;\n}\n\n");
  EXPECT_HAS(t.implementation, "\nint Zaehler::getOhne()\n{\n\treturn Ohne;\n}\n\n");
  EXPECT_HAS(t.java, "\n\tpublic static int Anzahl;\n");
  EXPECT_HAS(t.java, "\n\tprotected static int Start;\n");
  EXPECT_HAS(t.java, "\n\tprivate long Wert = 3;\n");
  EXPECT_HAS(t.java, "\n\tint Ohne;\n");
  EXPECT_HAS(t.java, "\tpublic void setOhne(int Ohne) { this.Ohne = Ohne; }\n");
  EXPECT_HAS(t.java, "\tpublic int getOhne() { return Ohne; }\n");
}

TEST(ClassWriters, OperationsAbstractStaticAndWithoutImplementation) {
  D d;
  CClass& c = d.Class("Form");
  c.SetAbstract(1);
  D::Operation(c, {"Flaeche", "double", kVisibilityPublic, {CParameter("a", ""), CParameter("b", "int", "2")}, "",
                   "", 1});
  D::Operation(c, {"Anzahl", "int", kVisibilityPrivate, {}, "", "Zählt.", 0, 1});
  const Texts t = Generate(c, d.diagram);
  // A parameter without a type is an int.
  EXPECT_HAS(t.header, "\t\tvirtual double Flaeche(int a, int b = 2);\n");
  EXPECT_HAS(t.header, "\t\tstatic int Anzahl();\n");
  EXPECT_HAS(t.implementation, "double Form::Flaeche(int a, int b)\n{\n\n}\n\n");
  EXPECT_HAS(t.implementation, "/* Beschreibung der Funktion : Anzahl\nZählt.\n*/\nint Form::Anzahl()\n{\n\n}\n\n");
  EXPECT_HAS(t.java, "public abstract class Form\n{");
  EXPECT_HAS(t.java, "\n\tpublic abstract double Flaeche(int a, int b);\n");
  // Without an implementation a Java method still returns a value.
  EXPECT_HAS(t.java, "\n\t/**\n\tZählt.\n\t*/\n\tprivate static int Anzahl()\n\t{\n\t\treturn 0;\n\t}\n");
  EXPECT_HAS(t.java, " * @author      unnamed\n * @version     unknown, \n");

  // Java has abstract methods in abstract classes only: in a class that is
  // not, the operation is an ordinary method; C++ keeps it virtual.
  c.SetAbstract(0);
  const Texts concrete = Generate(c, d.diagram);
  EXPECT_HAS(concrete.header, "\t\tvirtual double Flaeche(int a, int b = 2);\n");
  EXPECT_HAS(concrete.java, "public class Form\n{");
  EXPECT_HAS(concrete.java, "\n\tpublic double Flaeche(int a, int b)\n\t{\n\t\treturn 0;\n\t}\n");
}

// The type list's built-in names that Java lacks get the nearest Java type
// in the class file, and a method without an implementation returns the
// default of its type, so that javac takes the file.
TEST(ClassWriters, JavaTypesAndReturnsOfMethodsNotYetImplemented) {
  struct Case {
    const char* type;      // the model's type
    const char* javaType;  // in the class file
    const char* returned;  // by the method without implementation, or null
  };
  const Case cases[] = {
      {"void", "void", nullptr},     {"String", "String", "null"},        {"int", "int", "0"},
      {"Uint", "int", "0"},          {"float", "float", "0"},             {"double", "double", "0"},
      {"fixed", "double", "0"},      {"boolean", "boolean", "false"},     {"Date", "java.util.Date", "null"},
      {"Time", "java.util.Date", "null"}, {"Kunde", "Kunde", "null"},     {"long", "long", "0"},
  };
  for (const Case& k : cases) {
    D d;
    CClass& c = d.Class("Werte");
    D::Attribute(c, {"Wert", k.type, kVisibilityPrivate});
    D::Operation(c, {"Lesen", k.type, kVisibilityPublic, {CParameter("neu", k.type)}});
    D::Operation(c, {"Fertig", k.type, kVisibilityPublic, {}, "tuWas();"});
    const std::string java = javagen::BuildJavaClass(c, d.diagram);
    const std::string t = k.javaType;
    EXPECT_HAS(java, "\tprivate " + t + " Wert;\n");
    EXPECT_HAS(java, "\tpublic void setWert(" + t + " Wert) { this.Wert = Wert; }\n");
    EXPECT_HAS(java, "\tpublic " + t + " getWert() { return Wert; }\n");
    EXPECT_HAS(java, "\tpublic " + t + " Lesen(" + t + " neu)\n\t{\n" +
                         (k.returned ? "\t\treturn " + std::string(k.returned) + ";\n" : std::string()) + "\t}\n");
    // With an implementation the method is the user's code.
    EXPECT_HAS(java, "\tpublic " + t + " Fertig()\n\t{\n\t\t// Implementierung : \n\t\ttuWas();\n\t}\n");
    // The C++ files keep the model's names, which "__TYPE__.h" defines.
    EXPECT_HAS(cppgen::BuildHeader(c), std::string("\t\t") + k.type + " Wert;\n");
  }
}

// An accessor that the class declares as an operation of its own (as the
// headers Kavor wrote bring them back through the header import) is not
// written a second time.
TEST(ClassWriters, AccessorsTheClassDeclaresItselfAreNotWrittenTwice) {
  D d;
  CClass& c = d.Class("Konto");
  D::Attribute(c, {"Stand", "double", kVisibilityPrivate});
  D::Attribute(c, {"Nummer", "int", kVisibilityPrivate});
  D::Operation(c, {"getStand", "double", kVisibilityPublic, {}, "return Stand * 100;"});
  D::Operation(c, {"setNummer", "void", kVisibilityPublic, {CParameter("Init", "int")}});
  const Texts t = Generate(c, d.diagram);
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(t.header, "getStand("), 1);
  EXPECT_EQ(count(t.header, "setNummer("), 1);
  EXPECT_EQ(count(t.implementation, "Konto::getStand("), 1);
  EXPECT_EQ(count(t.implementation, "Konto::setNummer("), 1);
  EXPECT_EQ(count(t.java, " getStand("), 1);
  EXPECT_EQ(count(t.java, " setNummer("), 1);
  // The others are there as ever.
  EXPECT_HAS(t.header, "\t\tvoid setStand(double Init);\n");
  EXPECT_HAS(t.header, "\t\tint getNummer();\n");
  EXPECT_HAS(t.java, "\tpublic void setStand(double Stand) { this.Stand = Stand; }\n");
  EXPECT_HAS(t.java, "\tpublic int getNummer() { return Nummer; }\n");
}

// Java needs every parameter named; C++ leaves a nameless one as it is.
// C's "(void)" of an imported header is an empty list in Java.
TEST(ClassWriters, ParametersWithoutANameInJava) {
  D d;
  CClass& c = d.Class("Rechner");
  D::Operation(c, {"Teilen", "double", kVisibilityPublic, {CParameter("a", "double"), CParameter("", "double")}});
  D::Operation(c, {"Leeren", "void", kVisibilityPublic, {CParameter("", "void")}});
  D::Operation(c, {"Nehmen", "void", kVisibilityPublic, {CParameter("", "")}});
  const Texts t = Generate(c, d.diagram);
  EXPECT_HAS(t.java, "\tpublic double Teilen(double a, double p2)\n");
  EXPECT_HAS(t.java, "\tpublic void Leeren()\n");
  EXPECT_HAS(t.java, "\tpublic void Nehmen(int p1)\n");
  EXPECT_HAS(t.header, "\t\tdouble Teilen(double a, double );\n");
  EXPECT_HAS(t.header, "\t\tvoid Leeren(void );\n");
}

// The lines of a constructor's connection comment, seen from the class.
TEST(ClassWriters, ConnectionCommentOfTheConstructor) {
  struct Case {
    const char* what;
    int kind;
    bool classIsEnd1;
    bool towardsOther;  // navigation arrow at the other end
    int startDiamond, endDiamond, readingToStart, readingToEnd, startOrdered, endOrdered;
    const char* line;  // empty: nothing is listed, the comment is still opened
  };
  const Case cases[] = {
      {"association from end 1", kConnectionAssociation, true, true, 0, 0, 0, 1, 0, 1,
       "\tAssoziation : Anderes[<--hat], Kardinalität : 0..*(Ordered), Rollenname : Teil\n"},
      {"association from end 2", kConnectionAssociation, false, true, 0, 0, 0, 1, 1, 0,
       "\tAssoziation : Anderes [-->hat], Kardinalität : 1(Ordered), Rollenname : Ganzes\n"},
      {"aggregation, diamond at the other end", kConnectionAssociation, true, true, 0, 1, 1, 0, 0, 0,
       "\tAggregation : Anderes[-->hat], Kardinalität : 0..*, Rollenname : Teil, Ist Aggregat !\n"},
      {"aggregation, diamond at this end", kConnectionAssociation, false, true, 0, 1, 0, 0, 0, 0,
       "\tAggregation : Anderes [hat], Kardinalität : 1, Rollenname : Ganzes\n"},
      {"composition", kConnectionComposition, false, true, 1, 0, 0, 0, 0, 0,
       "\tKomposition : Anderes [hat], Kardinalität : 1, Rollenname : Ganzes, Ist Aggregat !\n"},
      {"not navigable towards the other", kConnectionAssociation, true, false, 0, 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    D d;
    CClass& self = d.Class("Selbst");
    CClass& other = d.Class("Anderes");
    D::Operation(self, {"Selbst", ""});
    CConnection& k = c.classIsEnd1 ? d.Connect(self, other, c.kind) : d.Connect(other, self, c.kind);
    k.SetName("hat");
    k.SetStartMultiplicity("1");
    k.SetEndMultiplicity("0..*");
    k.SetStartRole("Ganzes");
    k.SetEndRole("Teil");
    (c.classIsEnd1 ? k.SetStartArrow(!c.towardsOther) : k.SetEndArrow(!c.towardsOther));
    (c.classIsEnd1 ? k.SetEndArrow(c.towardsOther) : k.SetStartArrow(c.towardsOther));
    k.SetStartDiamond(c.startDiamond);
    k.SetEndDiamond(c.endDiamond);
    k.SetReadingToStart(c.readingToStart);
    k.SetReadingToEnd(c.readingToEnd);
    k.SetStartOrdered(c.startOrdered);
    k.SetEndOrdered(c.endOrdered);
    const Texts t = Generate(self, d.diagram);
    EXPECT_HAS(t.implementation, "Selbst::Selbst()\n{\n\t/* Verbindungen aufbauen: \n" + std::string(c.line) +
                                     "\t*/\n}\n\n")
        << c.what;
    EXPECT_HAS(t.java, "\t{\n\t\t/* Verbindungen aufbauen: \n" + ("\t" + std::string(c.line)).substr(*c.line ? 0 : 1) +
                           "\t\t*/\n\t}\n")
        << c.what;
  }
}

TEST(ClassWriters, LinkClassAndInheritanceInTheConnectionComment) {
  D d;
  CClass& kunde = d.Class("Kunde");
  CClass& bank = d.Class("Bank");
  CClass& vertrag = d.Class("Vertrag");
  CConnection& association = d.Connect(kunde, bank, kConnectionAssociation);
  d.Connect(vertrag, association, kConnectionLinkClass);
  d.Inherit(vertrag, d.Class("Dokument"));
  D::Operation(vertrag, {"Vertrag", "", kVisibilityPublic, {}, "anlegen();"});
  const Texts t = Generate(vertrag, d.diagram);
  EXPECT_HAS(t.implementation,
             "Vertrag::Vertrag()\n{\n\t/* Verbindungen aufbauen: \n\tLinkklasse von Verbindung : Kunde <----> Bank\n"
             "\t*/\n\n\t/* Pseudocode : \n\tanlegen();\n\t*/\n}\n\n");
  EXPECT_HAS(t.java,
             "\tpublic  Vertrag()\n\t{\n\t\t/* Verbindungen aufbauen: \n\t\tLinkklasse von Verbindung : Kunde <----> Bank\n"
             "\t\t*/\n\n\t\t// Implementierung : \n\t\tanlegen();\n\t\n\t}\n");
  // A class whose only connection is an inheritance: no comment in Java.
  CClass& sub = d.Class("Sub");
  d.Inherit(sub, kunde);
  D::Operation(sub, {"Sub", ""});
  EXPECT_HAS(javagen::BuildJavaClass(sub, d.diagram), "\tpublic  Sub()\n\t{\n\t}\n");
}

TEST(JavadocCommand, FolderEncodingAndFilesAsSeparateArguments) {
  const ToolCommand c = javagen::JavadocCommand("/tmp/mein ziel", {"/tmp/mein ziel/A.java", "/tmp/mein ziel/B.java"});
  EXPECT_EQ(c.program, "javadoc");
  EXPECT_EQ(c.arguments, (std::vector<std::string>{"-package", "-version", "-author", "-d", "/tmp/mein ziel",
                                                   "-encoding", "windows-1252", "-Xdoclint:none", "/tmp/mein ziel/A.java",
                                                   "/tmp/mein ziel/B.java"}));
  EXPECT_EQ(c.workingDirectory, "/tmp/mein ziel");
}

}  // namespace
