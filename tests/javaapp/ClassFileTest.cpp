// The class files of the application: head, comment, members, bodies and
// the members and accessors of associations.
#include <gtest/gtest.h>

#include "JavaAppFixture.h"
#include "javaapp/JavaConversion.h"
#include "javaapp/JavaModel.h"

namespace {

using namespace javaapp;
using D = TestDesignDiagram;

// Each call converts the diagram afresh, so a test can change the diagram and call again to see
// the effect. The text is returned by value because the project, and the class found in it, end
// with this function. An unknown class name gives an empty text.
std::string FileOf(D& d, const std::string& className) {
  const auto project = CreateApplicationModel(d.diagram);
  const CJavaClass* c = project->FindClass(className);
  return c ? c->BuildFile() : std::string();
}

TEST(JavaClassFile, HeadWithoutImportsOfOwnClassesAndTheCommentBlock) {
  D d;
  CClass& x = d.Class("X", "Mehrfach */ geerbt\r\n\r\nmit \\u-Text");
  // Java allows one superclass. The first connection supplies it, here A, and the others follow
  // behind "//" on the same line, so that "B, C" is no code.
  for (const char* s : {"A", "B", "C"}) d.Inherit(x, d.Class(s));
  x.SetAbstract(1);
  // Authors and version are not set, which is why the head shows "unnamed" and "unknown" in front
  // of this date.
  d.diagram.SetCreated("1.2.2024");
  const std::string text = FileOf(d, "X");
  // The superclasses are in the file's own package: no import.
  EXPECT_TRUE(HasLines(text, {"// X.java : Java-Klassen-Datei", "// generiert mit Kavor", "", "import java.util.*;", "",
                              "/**", "\tMehrfach * / geerbt", "\t", "\tmit \\\\u-Text", "",
                              " * @author      unnamed", " * @version     unknown, 1.2.2024", " */", "",
                              "public abstract class X extends A// no multiple inheritence in Java! , B, C", "{",
                              "\tpublic static Vector XListe = new Vector();", ""}))
      << text;
  EXPECT_EQ(text.find("import A"), std::string::npos);
  // An abstract class still gets its default constructor.
  EXPECT_TRUE(HasLines(text, {"\tpublic X()", "\t{", "\t\tXListe.addElement(this);", "\t}", "", "", "};"})) << text;

  // A class without a comment gets no comment block at all: the class line follows the import
  // after one empty line.
  D plain;
  plain.Class("Y");
  EXPECT_TRUE(HasLines(FileOf(plain, "Y"), {"import java.util.*;", "", "public class Y", "{"}));
}

TEST(JavaClassFile, MembersByVisibilityWithAccessorsForEveryAttribute) {
  D d;
  CClass& k = d.Class("Konto");
  // The attributes are added in an order unlike that of the expected fields. The fields come out
  // grouped as public, protected, private and friendly, while the accessors keep the order of the
  // model: Stand, Nummer, Zins, Anzahl. The setters all stand before the getters. Visibility has
  // no influence on the accessors, which are public for a private attribute too.
  D::Attribute(k, {"Stand", "double", kVisibilityPrivate});
  D::Attribute(k, {"Nummer", "String", kVisibilityPublic});
  D::Attribute(k, {"Zins", "float", kVisibilityFriendly});
  D::Attribute(k, {"Anzahl", "int", kVisibilityProtected});
  const std::string text = FileOf(d, "Konto");
  EXPECT_TRUE(HasLines(text, {"\tpublic String Nummer;", "\tprotected int Anzahl;", "\tprivate double Stand;",
                              "\tfloat Zins;", "", "\tpublic void setStand(double Stand) { this.Stand = Stand; }",
                              "\tpublic void setNummer(String Nummer) { this.Nummer = Nummer; }",
                              "\tpublic void setZins(float Zins) { this.Zins = Zins; }",
                              "\tpublic void setAnzahl(int Anzahl) { this.Anzahl = Anzahl; }",
                              "\tpublic double getStand() { return Stand; }",
                              "\tpublic String getNummer() { return Nummer; }",
                              "\tpublic float getZins() { return Zins; }", "\tpublic int getAnzahl() { return Anzahl; }",
                              "", "\tpublic Konto()"}))
      << text;
}

TEST(JavaClassFile, OperationBodiesHoldTheirImplementationOrADefaultReturn) {
  D d;
  CClass& k = d.Class("Konto");
  // After the parameters come the body, the comment, and the flags for abstract and static. The
  // later entries leave out what they do not need.
  D::Operation(k, {"Konto", "", kVisibilityFriendly, {}, "Stand = 0;", "Legt an."});
  D::Operation(k, {"Konto", "", kVisibilityPublic, {CParameter("n", "int")}, "Nummer = n;"});
  // A body of several lines is split at \r\n, and each line is indented by two tabs in the
  // expected block.
  D::Operation(k, {"Buchen", "void", kVisibilityPublic, {CParameter("a", "String"), CParameter("b", "String")},
                   "Stand += 1;\r\nlog(a);"});
  D::Operation(k, {"f", "int", kVisibilityPublic, {CParameter("a", "String"), CParameter("b", "String")}, "", "", 1});
  D::Operation(k, {"g", "", kVisibilityProtected, {}, "", "", 1});
  D::Operation(k, {"Stand", "double"});
  D::Operation(k, {"Gedeckt", "boolean"});
  D::Operation(k, {"Inhaber", "Kunde"});
  D::Operation(k, {"Zeichen", "char", kVisibilityPublic, {}, "", "", 0, 1});
  D::Operation(k, {"Pruefen", ""});
  const std::string text = FileOf(d, "Konto");
  // The constructor without parameters enters the new object in KontoListe before its own body
  // runs; the one with a parameter holds its body alone. Where there is no body, the return type
  // decides on the return line: 0 for numbers and char, false for boolean, null for a class, and
  // no line for void. An operation without a return type is written as void unless it is named
  // like the class.
  const std::vector<std::vector<std::string>> expected = {
      // The constructor without parameters, friendly: a tab and a blank.
      {"", "\t/**", "\tLegt an.", "\t*/", "\t Konto()", "\t{", "\t\tKontoListe.addElement(this);", "",
       "\t\t// Implementierung : ", "\t\tStand = 0;", "\t", "\t}"},
      {"", "\tpublic  Konto(int n)", "\t{", "\t\t// Implementierung : ", "\t\tNummer = n;", "\t}"},
      {"", "\tpublic void Buchen(String a, String b)", "\t{", "\t\t// Implementierung : ", "\t\tStand += 1;",
       "\t\tlog(a);", "\t}"},
      // Abstract in a class that is not: an ordinary method, so that the
      // class compiles and its objects can be made.
      {"", "\tpublic int f(String a, String b)", "\t{", "\t\treturn 0;", "\t}"},
      // Not named like the class: no constructor but a method.
      {"", "\tprotected void g()", "\t{", "\t}"},
      {"", "\tpublic double Stand()", "\t{", "\t\treturn 0;", "\t}"},
      {"", "\tpublic boolean Gedeckt()", "\t{", "\t\treturn false;", "\t}"},
      {"", "\tpublic Kunde Inhaber()", "\t{", "\t\treturn null;", "\t}"},
      {"", "\tpublic static char Zeichen()", "\t{", "\t\treturn 0;", "\t}"},
      {"", "\tpublic void Pruefen()", "\t{", "\t}"},
  };
  // The second line of a block names it in the failure message, since the first is empty or opens
  // a comment in these blocks.
  for (const auto& block : expected) EXPECT_TRUE(HasLines(text, block)) << block[1] << "\n" << text;
  // A constructor without parameters was written: no default one.
  EXPECT_EQ(text.find("\tpublic Konto()"), std::string::npos) << text;

  // In an abstract class they stay abstract.
  k.SetAbstract(1);
  // The model is built again from the changed diagram; text still holds the file of the class that
  // was not abstract. The same two operations now end in a semicolon and have no braces.
  const std::string abstractText = FileOf(d, "Konto");
  EXPECT_TRUE(HasLines(abstractText, {"", "\tpublic abstract int f(String a, String b);", ""})) << abstractText;
  EXPECT_TRUE(HasLines(abstractText, {"", "\tprotected abstract void g();"})) << abstractText;
}

// The set and get methods of the attributes are written once: an
// operation of the model with such a name is left to them.
TEST(JavaClassFile, OperationsNamedLikeAnAccessorAreLeftToIt) {
  // Stand is the one attribute, so getStand and setStand are taken. The parameter of the setStand
  // operation is called s, which shows that the name of the operation decides and not its
  // parameters. There is no attribute Zins, so getZins is written as an ordinary method.
  D d;
  CClass& k = d.Class("Konto");
  D::Attribute(k, {"Stand", "String", kVisibilityPrivate});
  D::Operation(k, {"getStand", "String"});
  D::Operation(k, {"setStand", "void", kVisibilityPublic, {CParameter("s", "String")}});
  D::Operation(k, {"getZins", "double"});
  const std::string text = FileOf(d, "Konto");
  // The blank in front and the bracket behind limit the search to the whole method name.
  for (const char* once : {" getStand(", " setStand("}) {
    const std::size_t first = text.find(once);
    ASSERT_NE(first, std::string::npos) << once << text;
    // Searching on from the character after the first hit finds a second declaration, if there is
    // one.
    EXPECT_EQ(text.find(once, first + 1), std::string::npos) << once << text;
  }
  EXPECT_TRUE(HasLines(text, {"\tpublic String getStand() { return Stand; }"})) << text;
  EXPECT_TRUE(HasLines(text, {"\tpublic double getZins()", "\t{", "\t\treturn 0;", "\t}"})) << text;
}

TEST(JavaClassFile, ConstructorsAreNeverAbstractOrStaticAndParametersNeedTheDefaultOne) {
  D d;
  CClass& k = d.Class("Konto");
  // The last two values ask for abstract and static, neither of which Java allows on a
  // constructor, and the expected head has neither word. As this constructor takes a parameter,
  // the one without parameters is added as well. The generated code relies on it to enter objects
  // in KontoListe.
  D::Operation(k, {"Konto", "", kVisibilityPublic, {CParameter("n", "int")}, "", "", 1, 1});
  const std::string text = FileOf(d, "Konto");
  EXPECT_TRUE(HasLines(text, {"\tpublic  Konto(int n)", "\t{", "\t}"})) << text;
  EXPECT_TRUE(HasLines(text, {"\tpublic Konto()", "\t{", "\t\tKontoListe.addElement(this);", "\t}"})) << text;
}

TEST(JavaClassFile, AssociationMembersAndAccessorsOnBothSides) {
  // Association and composition must give the same Java code, so both run through the same
  // expectations.
  for (int kind : {kConnectionAssociation, kConnectionComposition}) {
    D d;
    CClass& a = d.Class("A");
    CClass& b = d.Class("B");
    CConnection& k = d.Connect(a, b, kind);
    // The multiplicity at one end shapes the member in the class at the other end. "1" at A gives
    // B the single reference the_A, and "*" at B gives A the Vector the_B.
    k.SetStartMultiplicity("1");
    k.SetEndMultiplicity("*");
    // addthe_B sets the field of the other object directly and does not call its setthe_A. That
    // one in turn writes directly into the_B. If the two called each other, they would never come
    // to an end. Removing clears the reference on the far side, so that both ends agree.
    EXPECT_TRUE(HasLines(FileOf(d, "A"), {"\tpublic Vector the_B = new Vector(); // Type: B",
                                         "\tpublic void addthe_B(B domObject)", "\t\t{",
                                         "\t\t\tthe_B.addElement(domObject);", "\t\t\tdomObject.the_A = this;",
                                         "\t\t}", "\tpublic void removethe_B(B domObject)", "\t\t{",
                                         "\t\t\tthe_B.removeElement(domObject);", "\t\t\tdomObject.the_A = null;",
                                         "\t\t}", "", "};"}))
        << kind << FileOf(d, "A");
    // The side with a single reference has set and get, where the Vector side has add and remove.
    EXPECT_TRUE(HasLines(FileOf(d, "B"), {"\tpublic A the_A;", "\tpublic void setthe_A(A domObject)", "\t\t{",
                                         "\t\t\tthe_A = domObject;", "\t\t\tdomObject.the_B.addElement(this);",
                                         "\t\t}", "\tpublic A getthe_A() { return the_A; }", "", "};"}))
        << kind << FileOf(d, "B");
  }
  // Many to many: both Vectors, both adding and removing the other side.
  D d;
  CClass& a = d.Class("A");
  CClass& b = d.Class("B");
  CConnection& k = d.Connect(a, b, kConnectionAssociation);
  // The lower bounds 0 and 1 make no difference to the code; the asterisk behind them makes both
  // sides Vectors.
  k.SetStartMultiplicity("0..*");
  k.SetEndMultiplicity("1..*");
  // With Vectors on both sides the far end must also drop this object from its list, where in the
  // case above it set a reference to null.
  EXPECT_TRUE(HasLines(FileOf(d, "B"), {"\tpublic Vector the_A = new Vector(); // Type: A",
                                       "\tpublic void addthe_A(A domObject)", "\t\t{",
                                       "\t\t\tthe_A.addElement(domObject);", "\t\t\tdomObject.the_B.addElement(this);",
                                       "\t\t}", "\tpublic void removethe_A(A domObject)", "\t\t{",
                                       "\t\t\tthe_A.removeElement(domObject);",
                                       "\t\t\tdomObject.the_B.removeElement(this);", "\t\t}"}));
}

TEST(JavaClassFile, AReflexiveAssociationAddsNothing) {
  D d;
  CClass& k = d.Class("Kunde");
  // The file is taken before the connection exists and compared as a whole afterwards, so any
  // added line would show. The model itself does hold such an association, with both roles in the
  // class; it is the class file that leaves it out.
  const std::string before = FileOf(d, "Kunde");
  d.Connect(k, k, kConnectionAssociation).SetEndMultiplicity("*");
  EXPECT_EQ(FileOf(d, "Kunde"), before);
}

}  // namespace
