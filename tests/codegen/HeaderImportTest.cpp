// The import of C++ headers: member lines as attributes and operations,
// constructors and destructors left out, the end of a class body, template
// heads, the grid, taken names, Windows-1252 and the listing of a folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "codegen/import/HeaderImport.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "support/TempDir.h"

namespace {

// Feeds header texts to the importer and checks the classes, members and positions that it adds to
// a diagram. The helper passes its texts in turn to one importer and returns the diagram with the
// count and the rename flag. Tests take references into that diagram, so the returned object must
// be kept as long as they are used. Tables of single member lines are wrapped in a small class
// first, while the last test reads real files from a folder.
struct Imported {
  CDiagramClasses diagram;
  int count = 0;
  bool renamed = false;
};

// All texts go through the same importer, so taken names and the count carry over from one text to
// the next. Count and flag are copied out because the importer ends with this function.
std::unique_ptr<Imported> Import(const std::vector<std::string>& texts) {
  auto r = std::make_unique<Imported>();
  headerimport::CHeaderImport import(r->diagram);
  for (const std::string& t : texts) import.ImportText(t);
  r->count = import.ImportedCount();
  r->renamed = import.AnyRenamed();
  return r;
}

// A class with one member line.
std::unique_ptr<Imported> OneMember(const std::string& member) {
  // The label makes the member public, and the line stands alone between line ends, as the
  // importer works on member lines.
  return Import({"class Figur\n{\npublic:\n\t" + member + "\n};\n"});
}

// Writes each parameter as [type|name], so that a missing name stays visible: "(void)" gives
// "[void|]", while "()" gives an empty string.
std::string Parameters(const COperation& o) {
  std::string out;
  for (const CParameter* p : o.GetParameters()) out += "[" + p->GetType() + "|" + p->GetName() + "]";
  return out;
}

TEST(HeaderImport, AttributeLines) {
  struct Case {
    const char* line;
    const char* type;
    const char* name;
    int classScope;
  };
  // After "static" is taken off, the type ends at the first blank or tab and the rest is the name.
  // So "unsigned int n" gives the type "unsigned" and the name "int n", and a single word becomes
  // a name with an empty type.
  const Case cases[] = {
      {"int m_nCount;", "int", "m_nCount", 0},
      {"char* m_pText;", "char*", "m_pText", 0},
      {"unsigned int n;", "unsigned", "int n", 0},
      {"CString\tm_strName;", "CString", "m_strName", 0},
      {"static int s_nInstances;", "int", "s_nInstances", 1},
      {"m_bare;", "", "m_bare", 0},
  };
  for (const Case& c : cases) {
    const auto r = OneMember(c.line);
    ASSERT_EQ(r->count, 1) << c.line;
    const CClass& k = *r->diagram.GetClass(0);
    ASSERT_EQ(k.GetAttributeCount(), 1) << c.line;
    ASSERT_EQ(k.GetOperationCount(), 0) << c.line;
    const CAttribut& a = *k.GetAttribute(0);
    EXPECT_EQ(a.GetType(), c.type) << c.line;
    EXPECT_EQ(a.GetName(), c.name) << c.line;
    EXPECT_EQ(a.IsClassScope(), c.classScope) << c.line;
    EXPECT_EQ(a.GetVisibility(), kVisibilityPublic) << c.line;
  }
}

TEST(HeaderImport, OperationLines) {
  struct Case {
    const char* line;
    const char* name;
    const char* returnType;
    const char* parameters;
    int abstract, classScope;
  };
  // "virtual" alone marks an operation as abstract, with or without "= 0". Leading "virtual",
  // "static" and "afx_msg" do not become part of the return type. Parameters are split at the
  // first blank, so "const Figur& other" has the type "const" and the name "Figur& other".
  const Case cases[] = {
      {"virtual void Draw(CDC* pDC);", "Draw", "void", "[CDC*|pDC]", 1, 0},
      {"int Count(void);", "Count", "int", "[void|]", 0, 0},
      {"int Count();", "Count", "int", "", 0, 0},
      {"afx_msg void OnPaint();", "OnPaint", "void", "", 0, 0},
      {"static Figur* Create(int a, int b);", "Create", "Figur*", "[int|a][int|b]", 0, 1},
      {"virtual BOOL Move(int dx, int dy) = 0;", "Move", "BOOL", "[int|dx][int|dy]", 1, 0},
      {"Figur& operator=(const Figur& other);", "operator=", "Figur&", "[const|Figur& other]", 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = OneMember(c.line);
    ASSERT_EQ(r->count, 1) << c.line;
    const CClass& k = *r->diagram.GetClass(0);
    ASSERT_EQ(k.GetOperationCount(), 1) << c.line;
    ASSERT_EQ(k.GetAttributeCount(), 0) << c.line;
    const COperation& o = *k.GetOperation(0);
    EXPECT_EQ(o.GetName(), c.name) << c.line;
    EXPECT_EQ(o.GetType(), c.returnType) << c.line;
    EXPECT_EQ(Parameters(o), c.parameters) << c.line;
    EXPECT_EQ(o.IsAbstract(), c.abstract) << c.line;
    EXPECT_EQ(o.IsClassScope(), c.classScope) << c.line;
  }
}

TEST(HeaderImport, ConstructorsAndDestructorsAreLeftOutOtherMethodsNamingTheClassAreNot) {
  // The comment behind the attribute contains the word "class" and must not start a second class.
  // The copy constructor has a blank before its parenthesis and must still be recognised.
  auto r = Import({"class Figur : public CObject\n"
                   "{\n"
                   "\tint m_n;   // the count; class members are listed below\n"
                   "public:\n"
                   "\tFigur();\n"
                   "\texplicit Figur(int n);\n"
                   "\tFigur (const Figur& f);\n"
                   "\tvirtual ~Figur();\n"
                   "\tstatic Figur* FromFigur(const Figur& f);\n"
                   "protected:\n"
                   "\tvoid Reset(); private:\n"
                   "};\n"});
  ASSERT_EQ(r->count, 1);
  const CClass& k = *r->diagram.GetClass(0);
  EXPECT_EQ(k.GetName(), "Figur");
  ASSERT_EQ(k.GetAttributeCount(), 1);
  EXPECT_EQ(k.GetAttribute(0)->GetVisibility(), kVisibilityPrivate);  // before any label
  // Of the six methods, three constructors and the destructor are dropped. FromFigur stays,
  // although the class name appears in its name, its return type and its parameter.
  ASSERT_EQ(k.GetOperationCount(), 2);
  EXPECT_EQ(k.GetOperation(0)->GetName(), "FromFigur");
  EXPECT_EQ(k.GetOperation(0)->GetVisibility(), kVisibilityPublic);
  EXPECT_EQ(k.GetOperation(1)->GetName(), "Reset");
  EXPECT_EQ(k.GetOperation(1)->GetVisibility(), kVisibilityPrivate);  // the last label of its line wins
}

TEST(HeaderImport, ClassHeadsAndTheEndsOfTheirBodies) {
  auto r = Import({
      // An indented "};" closes its class.
      "namespace geo {\n"
      "  class Punkt {\n"
      "  public:\n"
      "    int x;\n"
      "  };\n"
      // A template head is passed over, also over two lines.
      "template <class T>\n"
      "class Liste : public Basis<T>\n"
      "{\n"
      "public:\n"
      "  T* m_pFirst;\n"
      "  void Add(T* p) { m_pFirst = p; }\n"
      "  struct Knoten {\n"
      "    Knoten* next;\n"
      "  };\n"
      "  int m_count;\n"
      "};\n"
      "template <class K,\n"
      "          class V> class Karte{\n"
      "  V get(K k);\n"
      "};\n"
      "}\n"
      "class Vorwaerts;\n"
      "// class Kommentar {\n"
      "int frei;\n"
      "class Letzte\n"
      "{\n"
      "  int z;\n"});
  // The nested struct, the forward declaration and the class in a comment add none. For the
  // indented head, removing "  clas" leaves "s Punkt {", whose first word is the "s" expected
  // below.
  ASSERT_EQ(r->count, 4);
  std::vector<std::string> names;
  for (const CClass* c : r->diagram.GetClasses()) names.push_back(c->GetName());
  // "  class Punkt" loses its first six characters, blanks and all.
  EXPECT_EQ(names, (std::vector<std::string>{"s", "Liste", "Karte", "Letzte"}));
  // Only x: the indented "};" has ended this class before the template that follows.
  EXPECT_EQ(r->diagram.GetClass(0)->GetAttributeCount(), 1);
  const CClass& liste = *r->diagram.GetClass(1);
  std::vector<std::string> members;
  for (const CAttribut* a : liste.GetAttributes()) members.push_back(a->GetName());
  // The nested struct's member is listed with the outer class. The struct's own "};" does not end
  // the outer class, or m_count would be missing, and the inline body of Add yields no attribute.
  EXPECT_EQ(members, (std::vector<std::string>{"m_pFirst", "next", "m_count"}));
  // The head runs over two lines and its brace follows the name directly; the name comes out
  // without the brace and the body is still read.
  EXPECT_EQ(r->diagram.GetClass(2)->GetOperationCount(), 1);
  EXPECT_EQ(r->diagram.GetClass(3)->GetAttributeCount(), 1);  // up to the end of the file
}

TEST(HeaderImport, ElevenClassesOnTheGridInsideTheDiagramArea) {
  std::string text;
  for (int i = 1; i <= 11; ++i) text += "class K" + std::to_string(i) + "\n{\n};\n";
  auto r = Import({text});
  ASSERT_EQ(r->count, 11);
  // The n-th class: column n mod 4, row n div 4, cells of 7500.
  const Point expected[] = {{7500, 0},      {15000, 0},     {22500, 0},     {0, -7500},
                            {7500, -7500},  {15000, -7500}, {22500, -7500}, {0, -15000},
                            {7500, -15000}, {15000, -15000}, {22500, -15000}};
  // The class at index i is the n-th with n = i + 1, so the cell at (0, 0) stays free. The
  // eleventh has column 11 mod 4 = 3 and row 11 div 4 = 2, which gives (22500, -15000).
  for (int i = 0; i < 11; ++i) {
    const Rect rect = r->diagram.GetClass(i)->GetRect();
    EXPECT_EQ(rect.left, expected[i].x) << i;
    EXPECT_EQ(rect.top, expected[i].y) << i;
    EXPECT_EQ(rect.right, rect.left + 7500) << i;
    // Rows grow towards negative y, so the bottom is smaller than the top.
    EXPECT_EQ(rect.bottom, rect.top - 7500) << i;
    // The last column starts at 22500 and ends exactly at 30000.
    EXPECT_LE(rect.right, 30000) << i;
  }
}

TEST(HeaderImport, TakenNamesGetTheImportSuffix) {
  // The name is taken once within the same text and once more by a later text, so both ways of
  // meeting it are covered. The second clash adds a number to the suffix.
  auto r = Import({"class Konto\n{\n};\nclass Konto\n{\n\tKonto();\n\tint n;\n};\n", "class Konto {\n};\n"});
  ASSERT_EQ(r->count, 3);
  EXPECT_EQ(r->diagram.GetClass(0)->GetName(), "Konto");
  EXPECT_EQ(r->diagram.GetClass(1)->GetName(), "Konto_Import");
  EXPECT_EQ(r->diagram.GetClass(2)->GetName(), "Konto_Import2");
  // The constructor is known by the name the header gives it.
  EXPECT_EQ(r->diagram.GetClass(1)->GetOperationCount(), 0);
  EXPECT_TRUE(r->renamed);
  EXPECT_FALSE(Import({"class A {\n};\nclass B {\n};\n"})->renamed);
}

TEST(HeaderImport, HeadersInWindows1252WithEitherLineEnd) {
  // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
  // and "e" is one. The first text has CR LF line ends, the second plain LF.
  auto r = Import({"class Gr\xF6\xDF" "e\r\n{\r\npublic:\r\n\tdouble H\xF6he;\r\n\tvoid \xC4ndern(int \xFC);\r\n};\r\n",
                   "class Zweite\n{\n};\n"});
  ASSERT_EQ(r->count, 2);
  const CClass& k = *r->diagram.GetClass(0);
  EXPECT_EQ(k.GetName(), "Größe");
  ASSERT_EQ(k.GetAttributeCount(), 1);
  EXPECT_EQ(k.GetAttribute(0)->GetName(), "Höhe");
  ASSERT_EQ(k.GetOperationCount(), 1);
  EXPECT_EQ(k.GetOperation(0)->GetName(), "Ändern");
  EXPECT_EQ(Parameters(*k.GetOperation(0)), "[int|ü]");
  EXPECT_EQ(r->diagram.GetClass(1)->GetName(), "Zweite");
}

TEST(HeaderImport, TheFolderListsItsHeadersWithoutRegardToCase) {
  TempDir dir;
  // A.H and a.h are two files only where the file system tells case apart. The file beginning with
  // "l" is the one left empty.
  for (const char* name : {"b.h", "A.H", "c.hpp", "d.txt", ".versteckt.h", "a.h", "leer.h"})
    ASSERT_TRUE(WriteFileAtomically(dir.File(name), std::string(name[0] == 'l' ? "" : "class X {\n};\n")));
  std::filesystem::create_directory(dir.File("ordner.h"));
  const std::vector<std::string> names = headerimport::ListHeaderFiles(dir.Path());
  // Extensions other than .h, the hidden file and the folder named like a header are left out. A.H
  // and a.h, equal without case, still have a fixed order.
  EXPECT_EQ(names, (std::vector<std::string>{"A.H", "a.h", "b.h", "leer.h"}));
  EXPECT_TRUE(headerimport::ListHeaderFiles(dir.File("fehlt")).empty());

  // An empty or missing file adds nothing.
  CDiagramClasses diagram;
  headerimport::CHeaderImport import(diagram);
  import.ImportFile(dir.File("leer.h"));
  import.ImportFile(dir.File("fehlt.h"));
  EXPECT_EQ(import.ImportedCount(), 0);
  import.ImportFile(dir.File("b.h"));
  // The same importer goes on after the empty and the missing file, and its count starts to grow
  // only now.
  EXPECT_EQ(import.ImportedCount(), 1);
}

}  // namespace
