/*
 * Checks a list of enumerations and elementary classes along three paths: its binary record, the
 * list file it loads and saves, and the C++ header and implementation text generated from it.
 * Small builders make the sample types, and Store turns a list into bytes, so two states can be
 * compared as whole records. Tests that touch the disk work in a temporary folder, and the list
 * tests run against an in-memory profile that the fixture swaps in. Expected failures are counted
 * through scripted messages, whose total grows over the calls of one test, so the order of calls
 * matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "model/TypeList.h"
#include "platform/core/FileIo.h"
#include "platform/core/Profile.h"
#include "support/Fakes.h"

namespace fs = std::filesystem;

namespace {
// A fresh directory for one test, removed afterwards.
class TempDir {
 public:
  // mkdtemp fills in the X characters within its argument, so the template has to be a writable
  // local array and not a pointer to a literal.
  TempDir() {
    char tmpl[] = "/tmp/kavor-typelist-XXXXXX";
    m_path = mkdtemp(tmpl);
  }
  // remove_all deletes symbolic links themselves and does not follow them, so a folder that holds
  // links into another TempDir can be removed in either order.
  ~TempDir() { fs::remove_all(m_path); }
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// A file that cannot be read gives the same empty vector as a file of zero length. A test that has
// to tell the two apart must also ask FileExists.
std::vector<std::uint8_t> ReadBytes(const std::string& path) { return ReadWholeFile(path).value_or(std::vector<std::uint8_t>{}); }
std::string ReadText(const std::string& path) {
  auto b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}
// ASSERT_TRUE needs a function returning void, hence no result here. On failure it leaves only
// this helper: the test is marked as failed but carries on in the caller.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
}
// Serves to tell a replaced file from an untouched one, which equal content could not show. stat
// follows symbolic links, and 0 stands for a path that cannot be examined.
ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}
// Line ends as the generated files hold them.
std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The input must have bare line feeds: text that already holds "\r\n" would come out as
    // "\r\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The same Serialize writes and reads. An Archive made without bytes collects output, as here; one
// made from bytes is read from. That is why the list is taken by non-const reference.
std::vector<std::uint8_t> Store(CTypeList& list) {
  Archive ar;
  list.Serialize(ar);
  return ar.GetBytes();
}

// The lengths of these strings enter the byte counts expected further down (26 for a list holding
// just this enumeration), so changing a name or value here changes those numbers.
std::unique_ptr<CEnum> Farbe() {
  auto e = std::make_unique<CEnum>();
  e->SetName("Farbe");
  e->GetValues() = {"rot", "gruen"};
  return e;
}

// Only the name is set. The constructor and destructor that the tests find at positions 0 and 1
// come from CElementaryClass itself.
std::unique_ptr<CElementaryClass> Punkt() {
  auto c = std::make_unique<CElementaryClass>();
  c->SetName("Punkt");
  return c;
}

// Each test starts without a stored path and leaves none behind.
class TypeListTest : public ::testing::Test {
 protected:
  // The previous profile is kept by address and put back in TearDown, which runs after the locals
  // of the test body are gone but before the member profile is destroyed. A list in a test body
  // therefore lives and dies with the in-memory profile in place.
  void SetUp() override {
    previous = &AppProfile();
    SetAppProfile(&profile);
  }
  void TearDown() override { SetAppProfile(previous); }
  MemoryProfile profile;
  Profile* previous = nullptr;
};

// The inner block destroys the first list before the profile is read, so the path must have been
// stored by then at the latest. The second list gets it from the profile alone, with no call to
// SetPath.
TEST_F(TypeListTest, PathComesFromTheProfileAndGoesBackToIt) {
  {
    CTypeList list;
    // Without a stored path GetPath returns a text for the user instead of an empty string, so
    // code must ask HasPath before it uses the result as a folder.
    EXPECT_EQ(list.GetPath(), "Bitte Pfad wählen!");
    EXPECT_FALSE(list.HasPath());
    list.SetPath("/opt/typen");
  }
  EXPECT_EQ(profile.GetString("TypeList", "Path", ""), "/opt/typen");
  CTypeList again;
  EXPECT_TRUE(again.HasPath());
  EXPECT_EQ(again.GetFilePath(), "/opt/typen/__TYPE__.lst");
}

TEST_F(TypeListTest, BuiltinNamesAndTypeChoicesInOrder) {
  CTypeList list;
  EXPECT_EQ(list.GetBuiltinTypeName(0), "void");
  EXPECT_EQ(list.GetBuiltinTypeName(9), "Time");
  // Valid indexes run from 0 to 9. One past the end and a negative index give an empty name rather
  // than an out-of-range access.
  EXPECT_EQ(list.GetBuiltinTypeName(10), "");
  EXPECT_EQ(list.GetBuiltinTypeName(-1), "");

  list.AddElementaryClass(Punkt());
  list.AddEnum(Farbe());
  auto e = std::make_unique<CEnum>();
  e->SetName("Form");
  list.AddEnum(std::move(e));
  // Null pointers are accepted and dropped: the choices compared below have no entry for them.
  list.AddEnum(nullptr);
  list.AddElementaryClass(nullptr);

  // The groups come in a fixed order, built-in names, enumerations, classes, with insertion order
  // inside a group. Punkt was added first and still stands last. With true as argument just the
  // classes remain.
  const std::vector<std::string> all = {"void", "String", "int",  "Uint",  "float", "double", "fixed",
                                        "boolean", "Date", "Time", "Farbe", "Form",  "Punkt"};
  EXPECT_EQ(list.GetTypeChoices(false), all);
  EXPECT_EQ(list.GetTypeChoices(true), std::vector<std::string>{"Punkt"});
}

TEST_F(TypeListTest, FindAndRemoveHandOwnershipBack) {
  CTypeList list;
  list.AddEnum(Farbe());
  list.AddElementaryClass(Punkt());
  EXPECT_EQ(list.FindEnum("farbe"), nullptr);  // exact, case-sensitive
  CEnum* farbe = list.FindEnum("Farbe");
  ASSERT_NE(farbe, nullptr);
  // RemoveEnum finds the entry by address and moves its ownership to the caller. The raw pointer
  // stays usable because taken now keeps the object alive.
  std::unique_ptr<CEnum> taken = list.RemoveEnum(farbe);
  EXPECT_EQ(taken.get(), farbe);
  EXPECT_EQ(taken->GetValues().size(), 2u);  // taken out, not deleted
  // The object still exists but is no longer in the list, so a second removal changes nothing and
  // returns null.
  EXPECT_EQ(list.RemoveEnum(farbe), nullptr);
  EXPECT_TRUE(list.GetEnums().empty());

  CElementaryClass* punkt = list.FindElementaryClass("Punkt");
  ASSERT_NE(punkt, nullptr);
  // The returned unique_ptr is a temporary that deletes the class at the end of this statement.
  // From here on punkt must not be dereferenced, so the next check searches by name.
  EXPECT_EQ(list.RemoveElementaryClass(punkt).get(), punkt);
  EXPECT_EQ(list.FindElementaryClass("Punkt"), nullptr);
}

TEST_F(TypeListTest, RecordsOfEmptyListAndOneEnumeration) {
  CTypeList list;
  // An empty list is two 32-bit counts of zero, one for the enumerations and one for the classes.
  EXPECT_EQ(Hex(Store(list)), "00 00 00 00 00 00 00 00");

  list.AddEnum(Farbe());
  const auto bytes = Store(list);
  // Count 4, "Farbe" with its length byte 6, value count 2, "rot" 4, "gruen" 6, class count 4:
  // together 26 bytes. The counts are little-endian, so 01 00 00 00 is one enumeration and 02 00
  // is two values.
  EXPECT_EQ(bytes.size(), 26u);
  EXPECT_EQ(Hex(bytes),
            "01 00 00 00 05 46 61 72 62 65 02 00 03 72 6F 74 05 67 72 75 65 6E "
            "00 00 00 00");
}

// Sets nearly every property of a class and an operation to something other than its default, so
// that a field lost or swapped in the record shows up. The class is added before the enumeration,
// although the record puts enumerations first.
TEST_F(TypeListTest, ClassRecordReadsBackAsWritten) {
  CTypeList list;
  auto c = Punkt();
  c->SetBaseClass("Basis");
  c->SetDescription("Ein Punkt\r\nim Raum");
  c->GetAttributes() = {"int m_x", "static int s_count"};
  auto op = std::make_unique<CElementaryOperation>();
  op->SetName("Laenge");
  op->SetReturnType("double");
  op->SetBody("return 0;");
  op->SetVirtual(true);
  op->SetStatic(true);
  op->GetParameters() = {"int a", "int b"};
  c->AddOperation(std::move(op));
  list.AddElementaryClass(std::move(c));
  list.AddEnum(Farbe());
  const auto bytes = Store(list);

  CTypeList loaded;
  Archive in(bytes);
  loaded.Serialize(in);
  // Nothing may be left over: reading has to consume exactly what writing produced.
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(loaded.GetElementaryClasses().size(), 1u);
  const CElementaryClass& p = *loaded.GetElementaryClasses()[0];
  // The loaded class holds its stored operations only, not a second pair of defaults.
  ASSERT_EQ(p.GetOperationCount(), 3);
  EXPECT_TRUE(p.GetOperation(0)->IsDefaultMember());
  EXPECT_FALSE(p.GetOperation(2)->IsDefaultMember());
  EXPECT_EQ(p.GetOperation(2)->GetDeclaration(), "static virtual double Laenge(int a, int b);");
  EXPECT_EQ(p.GetDescription(), "Ein Punkt\r\nim Raum");
  EXPECT_EQ(p.GetAttributes().size(), 2u);
  // Writing the loaded list again and comparing bytes also covers the fields not checked one by
  // one, such as the base class and the body of the operation.
  EXPECT_EQ(Store(loaded), bytes);
}

TEST_F(TypeListTest, DamagedRecordThrowsAndKeepsTheTypes) {
  CTypeList source;
  source.AddEnum(Farbe());
  source.AddElementaryClass(Punkt());
  auto bytes = Store(source);

  CTypeList list;
  list.AddEnum(Farbe());
  // The name differs from the one in the damaged record, so a load that replaced the types before
  // it failed would change the bytes compared with before.
  list.GetEnums()[0]->SetName("Alt");
  const auto before = Store(list);
  // The cuts hit different stages: 3 ends inside the first count, 12 ends after "Farbe" and its
  // value count (4 + 6 + 2) but before the first value, and the last one loses a single byte at
  // the end of the class record.
  for (std::size_t cut : {std::size_t(3), std::size_t(12), bytes.size() - 1}) {
    Archive in(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + long(cut)));
    EXPECT_THROW(list.Serialize(in), ArchiveException) << "cut at " << cut;
    EXPECT_EQ(Store(list), before);
  }
  // A count larger than the file can hold is refused before anything is made.
  Archive huge(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0});
  // The first four bytes read as a count of 2147483647 while just four more bytes follow. The
  // exception must come from comparing the two, not from trying to allocate that many entries.
  EXPECT_THROW(list.Serialize(huge), ArchiveException);
}

// SetName has to keep the two default operations in step with the class name, since the generated
// code takes their names from the operations.
TEST(ElementaryClassTest, SetNameRenamesConstructorAndDestructor) {
  CElementaryClass c;
  c.SetName("Punkt");
  ASSERT_EQ(c.GetOperationCount(), 2);
  EXPECT_EQ(c.GetOperation(0)->GetDeclaration(), "Punkt();");
  EXPECT_EQ(c.GetOperation(1)->GetDeclaration(), "virtual ~Punkt();");
  c.SetName("Ort");
  EXPECT_EQ(c.GetOperation(0)->GetName(), "Ort");
  EXPECT_EQ(c.GetOperation(1)->GetName(), "~Ort");
  EXPECT_EQ(c.GetOperation(2), nullptr);

  // A damaged list may hold a class with fewer operations.
  c.RemoveOperation(c.GetOperation(1));
  c.SetName("Eins");
  EXPECT_EQ(c.GetOperation(0)->GetName(), "Eins");
  // With no operations left, SetName must still change the class name and not reach for entries 0
  // and 1.
  c.RemoveAllOperations();
  c.SetName("Keins");
  EXPECT_EQ(c.GetName(), "Keins");
}

// A declaration carries "static", "virtual" and "= 0"; a definition head carries none of them but
// qualifies the name with the class.
TEST(ElementaryOperationTest, DeclarationAndDefinitionHead) {
  struct Case {
    const char* returnType;
    std::vector<std::string> parameters;
    bool isVirtual, pure, isStatic;
    const char* declaration;
    const char* head;
  };
  // The third row sets pure without virtual and still expects "virtual" in the declaration: pure
  // implies it. In the first row the plain declaration shows no return type, while the definition
  // head writes void.
  const Case cases[] = {
      // No return type: in the files it returns void (no constructor).
      {"", {}, false, false, false, "f();", "void K::f()"},
      {"int", {"int a", "char* b"}, false, false, false, "int f(int a, char* b);", "int K::f(int a, char* b)"},
      {"void", {}, false, true, false, "virtual void f() = 0;", "void K::f()"},
      {"void", {}, true, true, false, "virtual void f() = 0;", "void K::f()"},
      {"K*", {"int n"}, false, false, true, "static K* f(int n);", "K* K::f(int n)"},
  };
  for (const Case& c : cases) {
    CElementaryOperation op;
    op.SetName("f");
    op.SetReturnType(c.returnType);
    op.GetParameters() = c.parameters;
    op.SetVirtual(c.isVirtual);
    op.SetPureVirtual(c.pure);
    op.SetStatic(c.isStatic);
    EXPECT_EQ(op.GetDeclaration(), c.declaration);
    EXPECT_EQ(op.GetDefinitionHead("K"), c.head);
    // The files' declaration has the head's return type.
    const std::string head = c.head;
    // Cuts the head just before the class qualifier. From "K* K::f(int n)" this leaves "K* ", so
    // the declaration must contain "K* f(". The search includes the colons because "K" alone would
    // already match in the return type.
    const std::string returned = head.substr(0, head.find("K::"));
    // Given the class name, GetDeclaration can tell constructors and destructors from operations
    // whose return type was left empty, and writes void for the latter. Without the argument it
    // cannot.
    const std::string declared = op.GetDeclaration("K");
    EXPECT_NE(declared.find(returned + "f("), std::string::npos) << declared;
  }
  // Named like the class, or "~" and the class: a constructor and a
  // destructor, which have no return type.
  CElementaryOperation constructor, destructor;
  constructor.SetName("K");
  constructor.GetParameters() = {"int n"};
  destructor.SetName("~K");
  EXPECT_EQ(constructor.GetDeclaration("K"), "K(int n);");
  EXPECT_EQ(constructor.GetDefinitionHead("K"), "K::K(int n)");
  EXPECT_EQ(destructor.GetDeclaration("K"), "~K();");
}

// WriteTextLines ends each line it writes with a line feed, whether or not the text had a final
// one, so callers can append the next line directly.
TEST(ElementaryClassTest, TextLinesDropOnlyACarriageReturnBeforeALineFeed) {
  struct Case {
    const char* text;
    bool indent;
    const char* expected;
  };
  // Empty text writes nothing, and a final line break adds no extra empty line: "eins\r\n" gives
  // one line, not two. Empty lines in the middle are kept and, with indent set, still get their
  // tab.
  const Case cases[] = {
      {"", false, ""},
      {"eins", false, "eins\n"},
      {"eins\r\nzwei", false, "eins\nzwei\n"},
      {"eins\nzwei", false, "eins\nzwei\n"},  // a bare line feed keeps the last letter
      {"eins\r\n", false, "eins\n"},
      {"\r\n\r\nx", false, "\n\nx\n"},
      {"\n", false, "\n"},
      {"a = 1;\r\nreturn a;", true, "\ta = 1;\n\treturn a;\n"},
      {"a\r\n\r\nb", true, "\ta\n\t\n\tb\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    CElementaryClass::WriteTextLines(out, c.text, c.indent);
    EXPECT_EQ(out, c.expected) << "text: " << c.text;
  }
}

// Expected text with bare line feeds, as BuildTypeFiles returns it. Comparisons with files on disk
// pass it through Crlf first.
const char kHeaderStart[] =
    "// __Type__.h : Header-Datei\n// Generiert von Kavor\n\n"
    "#ifndef Tamrix__Type__H__\n#define Tamrix__Type__H__\n\n"
    "// Standardtypen\n#include <ctime>\n#include <string>\n\n"
    "typedef std::string String;\ntypedef unsigned int Uint;\ntypedef double fixed;\n"
    "typedef bool boolean;\ntypedef std::time_t Date;\ntypedef std::time_t Time;\n\n";
const char kImplementationStart[] =
    "// __Type__.cpp : Implementierungsdatei-Datei\n// Generiert von Kavor\n\n"
    "\n#include \"__TYPE__.h\"\n\n";

// With no types the marker comments around the enumeration and class sections are left out too, so
// the header consists of its fixed start and the closing #endif.
TEST_F(TypeListTest, GeneratedFilesOfAnEmptyList) {
  TempDir dir;
  CTypeList list;
  ASSERT_TRUE(list.GenerateTypeFiles(dir.Path()));
  EXPECT_EQ(ReadText(dir.File("__TYPE__.h")), Crlf(std::string(kHeaderStart) + "#endif // Tamrix__Type__H__\n"));
  EXPECT_EQ(ReadText(dir.File("__TYPE__.cpp")), Crlf(kImplementationStart));
}

// The built-in names that C++ lacks are defined in the header, but for a
// name that the list gives an enumeration or elementary class of its own.
TEST_F(TypeListTest, GeneratedHeaderDefinesOnlyTheBuiltinNamesTheListLeavesFree) {
  CTypeList list;
  auto date = std::make_unique<CElementaryClass>();
  date->SetName("Date");
  list.AddElementaryClass(std::move(date));
  auto boolean = std::make_unique<CEnum>();
  boolean->SetName("boolean");
  list.AddEnum(std::move(boolean));
  std::string header, implementation;
  list.BuildTypeFiles(header, implementation);
  for (const char* free : {"typedef std::string String;\n", "typedef unsigned int Uint;\n", "typedef double fixed;\n",
                           "typedef std::time_t Time;\n"})
    EXPECT_NE(header.find(free), std::string::npos) << free;
  // The leading space and the semicolon match the end of a typedef line. The definitions "class
  // Date" and "enum boolean" end in a line feed instead, so they do not trip the check.
  for (const char* taken : {" boolean;\n", " Date;\n"}) EXPECT_EQ(header.find(taken), std::string::npos) << taken;
  EXPECT_NE(header.find("class Date\n"), std::string::npos);
  EXPECT_NE(header.find("enum boolean\n"), std::string::npos);
}

// C++ needs a base class before the classes derived from it: the header
// writes every class after its base, and otherwise in list order.
TEST_F(TypeListTest, GeneratedHeaderDefinesBaseClassesFirst) {
  CTypeList list;
  // Kreis pulls in Form, which pulls in Basis, so Basis, Form and Kreis come out first. Einzeln
  // has no base and the base of Fremd is not in the list, so both follow in list order. A asks for
  // B, B asks for A again, and the walk must stop there: B is written, then A.
  for (const auto& [name, base] : std::vector<std::pair<const char*, const char*>>{
           {"Kreis", "Form"}, {"Form", "Basis"}, {"Einzeln", ""}, {"Fremd", "CObject"}, {"Basis", ""},
           {"A", "B"}, {"B", "A"}}) {
    auto c = std::make_unique<CElementaryClass>();
    c->SetName(name);
    c->SetBaseClass(base);
    list.AddElementaryClass(std::move(c));
  }
  std::string header, implementation;
  list.BuildTypeFiles(header, implementation);
  std::vector<std::string> order;
  // "\nclass " is 7 characters long, so the name starts at at + 7 and ends at the space before a
  // base class or at the line feed. Starting the match at a line feed keeps comment lines that
  // mention a class out of the result.
  for (std::size_t at = header.find("\nclass "); at != std::string::npos; at = header.find("\nclass ", at + 1))
    order.push_back(header.substr(at + 7, header.find_first_of(" \n", at + 7) - at - 7));
  // A base outside the list, and a cycle, leave the order as it is.
  EXPECT_EQ(order, (std::vector<std::string>{"Basis", "Form", "Kreis", "Einzeln", "Fremd", "B", "A"}));
  EXPECT_EQ(list.GetElementaryClasses().front()->GetName(), "Kreis");  // the list itself keeps its order
}

TEST_F(TypeListTest, GeneratedFilesOfTheClassPunkt) {
  TempDir dir;
  CTypeList list;
  list.AddElementaryClass(Punkt());
  ASSERT_TRUE(list.GenerateTypeFiles(dir.Path()));
  EXPECT_EQ(ReadText(dir.File("__TYPE__.h")),
            Crlf(std::string(kHeaderStart) +
                 "// Elementare Klassen-Definitionen: Anfang\n\n"
                 "/////////////////////////////////////////////////////////////////////////////\n"
                 "/* Beschreibung von Klasse : Punkt\n"
                 "*/\n\n"
                 "class Punkt\n{\n"
                 "\tpublic:\n"
                 "\t\tPunkt();\n"
                 "\t\tvirtual ~Punkt();\n"
                 "};\n\n"
                 "// Elementare Klassen-Definitionen: Ende\n\n"
                 "#endif // Tamrix__Type__H__\n"));
  EXPECT_EQ(ReadText(dir.File("__TYPE__.cpp")),
            Crlf(std::string(kImplementationStart) +
                 "/////////////////////////////////////////////////////////////////////////////\n"
                 "// Implementierung von Klasse : Punkt\n"
                 "Punkt::Punkt()\n{\n}\n\n"
                 "Punkt::~Punkt()\n{\n}\n\n"));
}

// Covers the forms a plain class lacks: a base class, a description with mixed line ends,
// attributes, a pure virtual operation, and an enumeration without values, which leaves an empty
// line between its braces.
TEST_F(TypeListTest, GeneratedTextOfEnumerationsAndAFullClass) {
  CTypeList list;
  list.AddEnum(Farbe());
  auto leer = std::make_unique<CEnum>();
  leer->SetName("Leer");
  list.AddEnum(std::move(leer));
  auto c = std::make_unique<CElementaryClass>();
  c->SetName("Größe");
  c->SetBaseClass("Basis");
  c->SetDescription("Maß */ in mm\r\nzweite Zeile\nohne CR");
  c->GetAttributes() = {"int m_wert"};
  auto pure = std::make_unique<CElementaryOperation>();
  pure->SetName("Abstrakt");
  pure->SetReturnType("void");
  pure->SetPureVirtual(true);
  c->AddOperation(std::move(pure));
  auto get = std::make_unique<CElementaryOperation>();
  get->SetName("GetWert");
  get->SetReturnType("int");
  get->SetBody("int a = m_wert;\r\nreturn a;");
  c->AddOperation(std::move(get));
  list.AddElementaryClass(std::move(c));

  std::string header, implementation;
  list.BuildTypeFiles(header, implementation);
  EXPECT_EQ(header, std::string(kHeaderStart) +
                        "// Enum-Definitionen: Anfang\n\n"
                        "enum Farbe\n{\n\trot,\n\tgruen\n};\n\n"
                        "enum Leer\n{\n\n};\n\n"
                        "// Enum-Definitionen: Ende\n\n"
                        "// Elementare Klassen-Definitionen: Anfang\n\n"
                        "/////////////////////////////////////////////////////////////////////////////\n"
                        "/* Beschreibung von Klasse : Größe\n"
                        "Maß * / in mm\nzweite Zeile\nohne CR\n"  // the comment cannot end early
                        "*/\n\n"
                        "class Größe : public Basis\n{\n"
                        "\tpublic:\n"
                        "\t\tGröße();\n"
                        "\t\tvirtual ~Größe();\n"
                        "\t\tvirtual void Abstrakt() = 0;\n"
                        "\t\tint GetWert();\n"
                        "\n\tprotected:\n"
                        "\t\tint m_wert;\n"
                        "};\n\n"
                        "// Elementare Klassen-Definitionen: Ende\n\n"
                        "#endif // Tamrix__Type__H__\n");
  // The pure virtual operation has no definition.
  EXPECT_EQ(implementation, std::string(kImplementationStart) +
                                "/////////////////////////////////////////////////////////////////////////////\n"
                                "// Implementierung von Klasse : Größe\n"
                                "Größe::Größe()\n{\n}\n\n"
                                "Größe::~Größe()\n{\n}\n\n"
                                "int Größe::GetWert()\n{\n\tint a = m_wert;\n\treturn a;\n}\n\n");

  // On disk the text is Windows-1252.
  TempDir dir;
  ASSERT_TRUE(list.GenerateTypeFiles(dir.Path()));
  const std::string onDisk = ReadText(dir.File("__TYPE__.cpp"));
  // The literal is split because a hex escape takes in every hex digit that follows: "\xDFe" would
  // be read as one escape. In Windows-1252 each of the two letters is a single byte.
  EXPECT_NE(onDisk.find("Gr\xF6\xDF" "e::GetWert"), std::string::npos);
}

// The two files are replaced together or not at all, since a new header beside an old
// implementation would not match.
TEST_F(TypeListTest, GenerationFailureReplacesNeitherFileAndIsReported) {
  TempDir dir;
  WriteBytes(dir.File("__TYPE__.h"), {'a', 'l', 't'});
  // The directory blocks just the implementation file. The header could have been written, so
  // finding its old content afterwards shows that it was held back.
  fs::create_directory(dir.File("__TYPE__.cpp"));  // cannot become a file
  CTypeList list;
  list.AddElementaryClass(Punkt());
  ScriptedMessages messages;
  EXPECT_FALSE(list.GenerateTypeFiles(dir.Path()));
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_NE(messages.asked[0].text.find("__TYPE__.cpp"), std::string::npos);
  EXPECT_EQ(ReadText(dir.File("__TYPE__.h")), "alt");
  // Nothing else is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);

  // A missing target folder is reported like other failures and adds the second message.
  EXPECT_FALSE(list.GenerateTypeFiles(dir.File("fehlt")));
  EXPECT_EQ(messages.asked.size(), 2u);

  // A text the 8-bit files cannot hold writes nothing either.
  TempDir other;
  // The three bytes are one UTF-8 character that Windows-1252 does not have, so the conversion
  // fails before a file is created.
  list.GetElementaryClasses()[0]->SetDescription("Kreis \xE2\x97\x8B");
  EXPECT_FALSE(list.GenerateTypeFiles(other.Path()));
  EXPECT_EQ(messages.asked.size(), 3u);
  EXPECT_FALSE(FileExists(other.File("__TYPE__.h")));
}

// Without a path Load and Save count as successful and do nothing: they return true, show no
// message and leave the types alone. The inner block also destroys the list before the folder is
// checked, so writing from a destructor would be noticed.
TEST_F(TypeListTest, WithoutAPathTheDiskIsLeftUntouched) {
  TempDir dir;
  const fs::path previous = fs::current_path();
  fs::current_path(dir.Path());  // where a relative placeholder path would land
  {
    ScriptedMessages messages;
    CTypeList list;
    list.AddEnum(Farbe());
    EXPECT_TRUE(list.Load());
    EXPECT_TRUE(list.Save());
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(list.GetEnums().size(), 1u);
  }
  // The old working directory has to come back before dir is destroyed, or the process would be
  // left in a deleted folder.
  fs::current_path(previous);
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// The file that Load creates has zero bytes and is not the 8-byte record of an empty list. Finding
// no file therefore must not count as having loaded an empty state, or the enumeration would look
// unchanged and not be saved.
TEST_F(TypeListTest, LoadingWithoutAFileCreatesAnEmptyOneAndKeepsTheTypes) {
  TempDir dir;
  CTypeList list;
  list.SetPath(dir.Path());
  list.AddEnum(Farbe());
  EXPECT_TRUE(list.Load());
  EXPECT_TRUE(FileExists(dir.File("__TYPE__.lst")));
  EXPECT_TRUE(ReadBytes(dir.File("__TYPE__.lst")).empty());
  EXPECT_EQ(list.GetEnums().size(), 1u);
  // The types are not in the file yet, so saving writes them.
  EXPECT_TRUE(list.Save());
  EXPECT_EQ(ReadBytes(dir.File("__TYPE__.lst")).size(), 26u);
}

TEST_F(TypeListTest, SavesOnlyWhenChangedAndLoadsWhatItSaved) {
  TempDir dir;
  const std::string file = dir.File("__TYPE__.lst");
  {
    CTypeList list;
    list.SetPath(dir.Path());
    list.AddEnum(Farbe());
    list.AddElementaryClass(Punkt());
    ASSERT_TRUE(list.Save());
  }
  CTypeList list;
  list.SetPath(dir.Path());
  ASSERT_TRUE(list.Load());
  ASSERT_EQ(list.GetEnums().size(), 1u);
  ASSERT_EQ(list.GetElementaryClasses().size(), 1u);
  EXPECT_EQ(list.GetElementaryClasses()[0]->GetOperation(1)->GetName(), "~Punkt");

  const ino_t written = Inode(file);
  // Save succeeds without writing when the content equals what was loaded. The inode shows this,
  // as a rewritten file would hold the same bytes.
  EXPECT_TRUE(list.Save());
  EXPECT_EQ(Inode(file), written);  // unchanged: not written again

  const std::size_t size = ReadBytes(file).size();
  // The new value goes straight into the vector of the enumeration and no setter of the list is
  // called, so Save has to discover the change from the content.
  list.GetEnums()[0]->GetValues().push_back("blau");  // editors change the objects directly
  EXPECT_TRUE(list.Save());
  EXPECT_NE(Inode(file), written);
  // "blau" adds one length byte and four characters.
  EXPECT_EQ(ReadBytes(file).size(), size + 5);
}

// After a failed load the list is empty while the file may still hold types that can be rescued.
// Save must not overwrite it until a later load succeeds.
TEST_F(TypeListTest, AFailedLoadLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string file = dir.File("__TYPE__.lst");
  CTypeList source;
  source.AddEnum(Farbe());
  source.AddElementaryClass(Punkt());
  auto damaged = Store(source);
  // Dropping the last four bytes leaves the enumeration intact and breaks the class record, so the
  // failure comes after part of the data has already been read.
  damaged.resize(damaged.size() - 4);
  WriteBytes(file, damaged);

  ScriptedMessages messages;
  CTypeList list;
  list.SetPath(dir.Path());
  EXPECT_FALSE(list.Load());
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_NE(messages.asked[0].text.find(file), std::string::npos);
  EXPECT_TRUE(list.GetEnums().empty());  // nothing half-read is kept

  EXPECT_TRUE(list.Save());  // unchanged since: quietly nothing
  EXPECT_EQ(messages.asked.size(), 1u);
  list.AddEnum(Farbe());
  EXPECT_FALSE(list.Save());  // a change would be lost: say so
  EXPECT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(ReadBytes(file), damaged);

  // Repaired and loaded again, the list saves normally.
  WriteBytes(file, Store(source));
  EXPECT_TRUE(list.Load());
  list.GetEnums()[0]->SetName("Farben");
  EXPECT_TRUE(list.Save());
  // The renamed enumeration must have reached the disk, which also shows that the successful load
  // lifted the block on saving.
  EXPECT_NE(ReadBytes(file), Store(source));
}

TEST_F(TypeListTest, SaveErrorsAreReportedNotThrown) {
  TempDir dir;
  ScriptedMessages messages;
  {
    CTypeList list;
    // The folder does not exist, so the write itself fails; the second half of the test fails
    // earlier, while the text is converted.
    list.SetPath(dir.File("fehlt"));
    list.AddEnum(Farbe());
    EXPECT_FALSE(list.Save());
    EXPECT_EQ(messages.asked.size(), 1u);

    list.SetPath(dir.Path());
    list.GetEnums()[0]->SetName("Kreis \xE2\x97\x8B");  // no Windows-1252 form
    // The conversion error has to end inside Save, as a false result and a second message. The
    // outer macro catches an exception that gets out.
    EXPECT_NO_THROW(EXPECT_FALSE(list.Save()));
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_FALSE(FileExists(dir.File("__TYPE__.lst")));
  }
}

// The name of the list file is matched without regard to case, so that a folder written under
// another spelling keeps a single list.
TEST_F(TypeListTest, AListFileSpelledInAnotherCaseIsReadAndWrittenInPlace) {
  struct Case {
    std::vector<std::string> files;  // present in the folder, the first holds the list
    std::string used;
  } cases[] = {{{"__type__.lst"}, "__type__.lst"},
               {{"__Type__.LST"}, "__Type__.LST"},
               {{"__TYPE__.lst", "__type__.lst"}, "__TYPE__.lst"},  // the exact name wins
               {{"__type__.lst", "__TyPe__.lst"}, "__TyPe__.lst"}};  // else the first in byte order
  for (const Case& k : cases) {
    SCOPED_TRACE(k.used);
    TempDir dir;
    CTypeList source;
    source.AddEnum(Farbe());
    // Only the file that should be chosen holds the enumeration; its neighbours are empty. Reading
    // the wrong one would therefore give a list without types. In the last case "__TyPe__.lst"
    // wins because 'T' (0x54) sorts before 't' (0x74).
    for (const std::string& f : k.files) WriteBytes(dir.File(f), f == k.used ? Store(source) : std::vector<std::uint8_t>{});
    CTypeList list;
    list.SetPath(dir.Path());
    EXPECT_EQ(list.GetFilePath(), dir.File(k.used));
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.GetEnums().size(), 1u);
    list.AddElementaryClass(Punkt());
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(ReadBytes(dir.File(k.used)), Store(list));
    // No second list beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()),
              std::ptrdiff_t(k.files.size()));
  }
}

TEST_F(TypeListTest, ListAndGeneratedFilesAreWrittenThroughSymbolicLinks) {
  TempDir dir;
  TempDir elsewhere;
  // The list and the two generated files are links into another folder, one
  // of them relative; the real files have permissions of their own.
  struct Link {
    std::string name, target;
    bool relative;
  } links[] = {{"__TYPE__.lst", "liste.lst", false}, {"__TYPE__.h", "typen.h", true}, {"__TYPE__.cpp", "typen.cpp", false}};
  for (const Link& l : links) {
    WriteBytes(elsewhere.File(l.target), {'a', 'l', 't'});
    ::chmod(elsewhere.File(l.target).c_str(), 0640);
    // A relative link target is resolved from the folder that holds the link, not from the working
    // directory, so the path is computed relative to dir.
    const std::string target =
        l.relative ? fs::relative(elsewhere.File(l.target), dir.Path()).string() : elsewhere.File(l.target);
    fs::create_symlink(target, dir.File(l.name));
  }
  CTypeList list;
  list.SetPath(dir.Path());
  list.AddEnum(Farbe());
  ASSERT_TRUE(list.Save());
  ASSERT_TRUE(list.GenerateTypeFiles(dir.Path()));
  std::string header, implementation;
  list.BuildTypeFiles(header, implementation);
  const std::vector<std::uint8_t> record = Store(list);
  const std::map<std::string, std::string> expected = {
      {"liste.lst", std::string(record.begin(), record.end())},
      {"typen.h", Crlf(header)},
      {"typen.cpp", Crlf(implementation)}};
  for (const Link& l : links) {
    SCOPED_TRACE(l.name);
    // Replacing a file by renaming a new one over it would turn the link into a regular file. The
    // write has to resolve the link first and replace the file it leads to.
    EXPECT_TRUE(fs::is_symlink(dir.File(l.name)));
    EXPECT_EQ(ReadText(elsewhere.File(l.target)), expected.at(l.target));
    struct stat st {};
    ASSERT_EQ(::stat(elsewhere.File(l.target).c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions, which must still be those of
    // the old file and not the defaults of a newly created one.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
  }
  // Nothing else appeared in either folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 3);
  // Three links and three real files: a temporary file left beside either of them would raise the
  // count.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), fs::directory_iterator()), 3);

  // A link that points to itself cannot be written through and is kept.
  CTypeList looped;
  TempDir third;
  fs::create_symlink(third.File("__TYPE__.lst"), third.File("__TYPE__.lst"));
  looped.SetPath(third.Path());
  looped.AddEnum(Farbe());
  ScriptedMessages messages;
  // Resolving the link never reaches a file, so Save must give up with a message instead of
  // replacing the link.
  EXPECT_FALSE(looped.Save());
  EXPECT_EQ(messages.asked.size(), 1u);
  EXPECT_TRUE(fs::is_symlink(third.File("__TYPE__.lst")));
}

// The scripted answers are used up in the order they were queued, and each static_cast relies on
// that: the Edit calls below must keep the order enumeration, class, operation.
TEST_F(TypeListTest, EditorsRunOnTheObjectsThemselves) {
  ScriptedDialogs dialogs;
  CEnum e;
  CElementaryClass c;
  CElementaryOperation op;
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditEnumRequest&>(r).enumeration->SetName("Farbe");
    return kIdOk;
  });
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditElementaryClassRequest&>(r).elementaryClass->SetName("Punkt");
    return kIdOk;
  });
  dialogs.ThenCancel();
  // Edit returns true for kIdOk and false for a cancelled dialog. The request points to the edited
  // object itself, so the new names are there without being copied back.
  EXPECT_TRUE(e.Edit());
  EXPECT_TRUE(c.Edit());
  EXPECT_FALSE(op.Edit());
  EXPECT_EQ(dialogs.templates, (std::vector<int>{211, 210, 133}));
  EXPECT_EQ(e.GetName(), "Farbe");
  // The name set in the dialog went through SetName, so the default constructor was renamed with
  // the class.
  EXPECT_EQ(c.GetOperation(0)->GetName(), "Punkt");
}
}  // namespace
