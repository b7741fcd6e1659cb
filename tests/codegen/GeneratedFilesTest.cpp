// The write step that every generator shares, the check of names that
// become file names, and the report lines of failed writes and tool runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "codegen/GeneratedFiles.h"
#include "support/TempDir.h"

namespace {

TEST(GeneratedFiles, AllFilesAreWrittenInWindows1252WithCrLf) {
  TempDir dir;
  ASSERT_FALSE(WriteGeneratedFiles({{dir.File("A.h"), "// Größe\n"}, {dir.File("A.cpp"), "x;\n\n"}}));
  EXPECT_EQ(ReadFileText(dir.File("A.h")), "// Gr\xF6\xDF" "e\r\n");
  EXPECT_EQ(ReadFileText(dir.File("A.cpp")), "x;\r\n\r\n");
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"A.cpp", "A.h"}));
}

TEST(GeneratedFiles, OneFileThatCannotBeWrittenWritesNone) {
  TempDir dir;
  ASSERT_FALSE(WriteGeneratedFiles({{dir.File("A.h"), "alt\n"}}));
  std::filesystem::create_directory(dir.File("A.cpp"));  // cannot become a file
  auto failure = WriteGeneratedFiles({{dir.File("A.h"), "neu\n"}, {dir.File("A.cpp"), "neu\n"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, dir.File("A.cpp"));
  EXPECT_EQ(failure->Describe(), "Fehler: Die Datei \"" + dir.File("A.cpp") + "\" konnte nicht geschrieben werden !");
  EXPECT_EQ(ReadFileText(dir.File("A.h")), "alt\r\n");
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"A.cpp", "A.h"}));

  // A character without a Windows-1252 form: nothing is written either.
  failure = WriteGeneratedFiles({{dir.File("B.h"), "ok\n"}, {dir.File("B.cpp"), "Kreis \xE2\x97\x8B\n"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, dir.File("B.cpp"));
  EXPECT_NE(failure->Describe().find("\xE2\x97\x8B"), std::string::npos);
  EXPECT_FALSE(FileExists(dir.File("B.h")));

  // A folder that does not exist, or a file where the folder should be.
  EXPECT_TRUE(WriteGeneratedFiles({{dir.File("fehlt/A.h"), "x\n"}}));
  failure = WriteGeneratedFiles({{dir.File("A.h/B.h"), "x\n"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, dir.File("A.h/B.h"));
}

TEST(GeneratedFiles, NamesThatMayBecomeFileNames) {
  struct Case {
    const char* name;
    bool plain;
  };
  const Case cases[] = {{"Konto", true},     {"Größe", true},    {"a.b", true},    {"", false},
                        {"../Konto", false}, {"a/b", false},     {"a\\b", false},  {"..", false},
                        {"Konto..", false},  {"/etc/x", false}};
  for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(GeneratedFiles, ReportLinesOfToolRuns) {
  struct Case {
    ToolResult result;
    const char* line;
  };
  const Case cases[] = {
      {{true, false, 0}, ""},
      {{false, false, 0}, "Fehler: Das Programm \"javadoc\" konnte nicht gestartet werden !"},
      {{true, false, 3}, "Fehler: Das Programm \"javadoc\" endete mit dem Code 3 !"},
      {{true, true, 0}, "Fehler: Das Programm \"javadoc\" wurde abgebrochen !"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeToolFailure("javadoc", c.result), c.line);
}

}  // namespace
