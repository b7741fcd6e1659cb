// The stand-in "sj" with the command line that the Java application's
// compile step gives it, run for real (javac is installed by the set-up).
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/ToolRun.h"
#include "platform/qt/QtToolService.h"
#include "support/TempDir.h"

namespace {

// The class path the generated command line names after the target folder:
// the outside IDE's libraries, which do not exist here.
const char kIdeClassPath[] =
    ";E:\\VisualCafe\\JAVA\\LIB\\;E:\\VisualCafe\\JAVA\\LIB\\SYMCLASS.ZIP;E:\\VisualCafe\\JFC\\SWINGALL.JAR";

class Sj : public ::testing::Test {
 protected:
  void SetUp() override { SetToolService(&service); }
  void TearDown() override { SetToolService(nullptr); }

  std::string Source(const std::string& name, const std::string& text) {
    std::ofstream(dir.File(name), std::ios::binary) << text;
    return dir.File(name);
  }
  ToolResult Run(std::vector<std::string> arguments) {
    return RunToolAndWait(ToolCommand{BundledProgram("sj"), std::move(arguments), dir.Path(), true});
  }

  QtToolService service;
  TempDir dir;
};

TEST_F(Sj, CompilesTheOldSwingPackageWithTheIdeCommandLine) {
  const std::string table = Source("Tabelle.java",
                                   "import com.sun.java.swing.JTable;\r\n"
                                   "import com.sun.java.swing.table.*;\r\n"
                                   "public class Tabelle extends java.awt.Dialog {\r\n"
                                   "\t// Gr\xF6\xDF" "e in Pixeln\r\n"
                                   "\tcom.sun.java.swing.JScrollPane pane = new com.sun.java.swing.JScrollPane();\r\n"
                                   "\tJTable table = new JTable();\r\n"
                                   "\tpublic Tabelle(java.awt.Frame f) { super(f); }\r\n"
                                   "}\r\n");
  const std::string user = Source("Nutzer.java", "public class Nutzer { Tabelle t; }\r\n");
  const std::string before = ReadFileText(table);
  const std::string p = dir.Path() + "/";
  const ToolResult r = Run({"-make", "-cdb", "Bank.cdb", "-g", "-d", p, "-classpath", p + kIdeClassPath, table, user});
  EXPECT_TRUE(r.Succeeded()) << r.output;
  EXPECT_TRUE(FileExists(dir.File("Tabelle.class")));
  EXPECT_TRUE(FileExists(dir.File("Nutzer.class")));
  // The sources themselves stay as they were; no compile database is made.
  EXPECT_EQ(ReadFileText(table), before);
  EXPECT_FALSE(FileExists(dir.File("Bank.cdb")));

  // A class-path entry written with backslashes is found: a later class
  // compiles against the classes of the first run alone.
  std::string windowsStyle = p;
  for (char& c : windowsStyle)
    if (c == '/') c = '\\';
  TempDir later;
  std::ofstream(later.File("Spaeter.java")) << "public class Spaeter { Nutzer n = new Nutzer(); }\n";
  const ToolResult second = Run({"-make", "-cdb", "Bank.cdb", "-g", "-d", later.Path(), "-classpath",
                                 std::string(kIdeClassPath) + ";" + windowsStyle, later.File("Spaeter.java")});
  EXPECT_TRUE(second.Succeeded()) << second.output;
  EXPECT_TRUE(FileExists(later.File("Spaeter.class")));
}

TEST_F(Sj, ErrorsNameTheOriginalFilesAndEndWithJavacsCode) {
  const std::string broken = Source("Kaputt.java", "public class Kaputt {\r\n\tint x = ;\r\n}\r\n");
  const ToolResult r = Run({"-make", "-cdb", "X.cdb", "-g", "-d", dir.Path() + "/", "-classpath", kIdeClassPath, broken});
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find(broken + ":2:"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("/sj-"), std::string::npos) << r.output;
}

TEST_F(Sj, CommandLinesItCannotCompile) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"-make", "-cdb", "X.cdb", "-g"}, "sj: Es sind keine Quelldateien angegeben.\n"},
      {{"-d"}, "sj: Zur Option -d fehlt ihr Wert.\n"},
      {{dir.File("Fehlt.java")}, "sj: Die Datei " + dir.File("Fehlt.java") + " kann nicht gelesen werden.\n"},
  };
  for (const Case& c : cases) {
    const ToolResult r = Run(c.arguments);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_EQ(r.output, c.message);
  }
}

}  // namespace
