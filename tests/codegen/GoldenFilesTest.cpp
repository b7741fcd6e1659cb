// The generated files of a small design class, byte for byte (Windows-1252,
// CR LF) against the expected files in tests/codegen/data/golden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/DesignFixture.h"
#include "codegen/CodeGeneration.h"
#include "model/TypeList.h"
#include "support/TempDir.h"

namespace {

// Generates the C++, Java and type files of one sample class and compares each of the five byte
// for byte with a stored file. The report is thrown away, so only the files decide the result. A
// file that differs is copied to an output folder before its check fails.
class NoReport : public CodeGenerationReport {
 public:
  void AddLine(const std::string&) override {}
};

std::unique_ptr<CEnum> Waehrung() {
  auto e = std::make_unique<CEnum>();
  e->SetName("Waehrung");
  // The second entry carries its value inside the text, so it must pass through to the generated
  // files as written.
  e->GetValues() = {"EUR", "USD = 2"};
  return e;
}

TEST(GoldenFiles, KontoWithTheTypeFiles) {
  TestDesignDiagram d;
  d.diagram.SetAuthors("M. Berger");
  d.diagram.SetVersion("1.0");
  d.diagram.SetCreated("12.03.2024");
  CClass& konto = AddKonto(d);
  CTypeList types;
  types.AddEnum(Waehrung());

  TempDir dir;
  CCodeGenerationRun run(d.diagram, &konto, &types);
  NoReport report;
  run.Run(dir.Path(), {dir.Path(), 1, 1, 0}, report);

  const char* const files[] = {"Konto.h", "Konto.cpp", "Konto.java", "__TYPE__.h", "__TYPE__.cpp"};
  // Catches a file too many, which the loop over the known names would not notice.
  EXPECT_EQ(FolderEntries(dir.Path()).size(), std::size(files));
  const std::string golden = std::string(KAVOR_CODEGEN_DATA) + "/golden/";
  const std::string actualCopies = std::string(std::getenv("KAVOR_TEST_OUTPUT")) + "/codegen-golden/";
  for (const char* file : files) {
    const std::string actual = ReadFileText(dir.File(file));
    const std::string expected = ReadFileText(golden + file);
    // An empty expected file would match an empty generated one, so it is reported separately.
    EXPECT_FALSE(expected.empty()) << golden + file;
    if (actual != expected) {
      // Kept for a look with a diff tool.
      std::filesystem::create_directories(actualCopies);
      std::filesystem::copy_file(dir.File(file), actualCopies + file,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(actual, expected) << file << " differs; the generated file is in " << actualCopies;
  }
}

}  // namespace
