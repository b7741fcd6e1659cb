// The files of two small applications, byte for byte (Windows-1252, CR LF)
// against the expected files in tests/javaapp/data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "JavaAppFixture.h"
#include "support/TempDir.h"

namespace {

// Generates small diagrams without compiling them and checks two things: that the folder holds
// exactly the expected files, and that chosen files equal their golden copies. Each case brings a
// function that fills the diagram, and its name also picks the folder of golden files and the
// folder that receives differing results.
struct GoldenCase {
  const char* name;
  void (*build)(TestDesignDiagram&);
  std::vector<std::string> written;  // every file, sorted
  // May leave files out: Bank.java of the case konto is only checked to exist.
  std::vector<std::string> compared;
};

void KontoAlone(TestDesignDiagram& d) {
  d.diagram.SetName("Bank");
  AddEntity(d, "Konto", {"Nummer"});
}

TEST(JavaAppGoldenFiles, ClassDialogsAndFrameByteForByte) {
  const GoldenCase cases[] = {
      {"konto", KontoAlone, {"Bank.java", "Konto.java", "KontoGUI.java", "KontoLstGUI.java"},
       {"Konto.java", "KontoGUI.java", "KontoLstGUI.java"}},
      {"bank", BuildBank,
       {"Bank.java", "Konto.java", "KontoGUI.java", "KontoLstGUI.java", "Kunde.java", "KundeGUI.java",
        "KundeLstGUI.java"},
       {"Bank.java", "Kunde.java", "Konto.java", "KundeGUI.java", "KontoGUI.java"}},
  };
  for (const GoldenCase& c : cases) {
    TestDesignDiagram d;
    c.build(d);
    TempDir dir;
    javaapp::CJavaApplicationGeneration generation(d.diagram, SevenPerChar);
    ASSERT_TRUE(generation.Generate(dir.Path(), false)) << c.name;
    // front() is reached only when the check fails, and then there is at least one message.
    EXPECT_TRUE(generation.Messages().empty()) << c.name << ": " << generation.Messages().front();
    EXPECT_EQ(FolderEntries(dir.Path()), c.written) << c.name;
    const std::string golden = std::string(KAVOR_JAVAAPP_DATA) + "/" + c.name + "/";
    const std::string copies = std::string(std::getenv("KAVOR_TEST_OUTPUT")) + "/javaapp-golden/" + c.name + "/";
    for (const std::string& file : c.compared) {
      const std::string actual = ReadFileText(dir.File(file));
      const std::string expected = ReadFileText(golden + file);
      // Keeps two empty texts from passing as equal.
      EXPECT_FALSE(expected.empty()) << golden + file;
      if (actual != expected) {
        // Kept for a look with a diff tool.
        std::filesystem::create_directories(copies);
        // A copy from an earlier run may still be there; without the option copy_file would throw.
        std::filesystem::copy_file(dir.File(file), copies + file, std::filesystem::copy_options::overwrite_existing);
      }
      EXPECT_EQ(actual, expected) << c.name << "/" << file << " differs; the generated file is in " << copies;
    }
  }
}

}  // namespace
