// The fuzz targets' checks on what is kept in the repository: every seed of
// the corpus and every input that a fuzzer once found at fault must pass,
// and the project seeds hold every diagram kind that a project file can.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "fuzz/FuzzTargets.h"
#include "fuzz/SeedProjects.h"
#include "model/DiagramBase.h"
#include "model/DiagramFactory.h"
#include "platform/core/FileIo.h"
#include "workbench/DocProject.h"

namespace {

namespace fs = std::filesystem;
const fs::path kData = KAVOR_FUZZ_DATA;

// A folder that does not exist gives an empty list instead of an exception, so each caller decides
// whether having no files is a failure. Names beginning with a dot are left out.
// directory_iterator promises no order, so the paths are sorted to make failures come in the same
// order on each run.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The empty string means a pass. A file that cannot be read returns a text of its own, so it fails
// the comparison with "" instead of being skipped.
std::string RunCheck(const fuzz::Target& target, const fs::path& file) {
  const auto bytes = ReadWholeFile(file.string());
  if (!bytes) return "unreadable";
  return target.check(bytes->data(), bytes->size());
}

TEST(FuzzCorpus, EverySeedPassesItsTargets) {
  for (const fuzz::Target& target : fuzz::Targets()) {
    const auto seeds = FilesIn(kData / "corpus" / target.corpus);
    // Without this a missing or misnamed corpus folder would pass, since the loop below would have
    // nothing to run. The regression test has no such check: a target may have no regression
    // files.
    EXPECT_FALSE(seeds.empty()) << target.name;
    for (const fs::path& seed : seeds) EXPECT_EQ(RunCheck(target, seed), "") << target.name << ": " << seed;
  }
}

TEST(FuzzCorpus, EveryRegressionFilePassesItsTarget) {
  for (const fuzz::Target& target : fuzz::Targets())
    for (const fs::path& file : FilesIn(kData / "regressions" / target.name))
      EXPECT_EQ(RunCheck(target, file), "") << target.name << ": " << file;
}

TEST(FuzzCorpus, ProjectSeedsHoldEveryDiagramKindAProjectCanHold) {
  std::set<int> seen;
  std::set<int> children;
  for (const fs::path& seed : FilesIn(kData / "corpus" / "project")) {
    CDocProject doc;
    ASSERT_TRUE(doc.OnOpenDocument(seed.string())) << seed;
    for (const CDiagramBase* d : doc.GetDiagrams()) {
      seen.insert(d->GetKind());
      // Diagrams below another one are collected apart, because finding a kind at the top level
      // does not show that nested diagrams are read.
      if (d->GetParent()) children.insert(d->GetKind());
    }
  }
  // The bound has to stay above the highest kind number. Numbers that the factory cannot create
  // are passed over, so gaps do no harm.
  for (int kind = 0; kind < 16; ++kind)
    if (CanCreateDiagramOfKind(kind)) EXPECT_TRUE(seen.count(kind)) << "no seed holds a diagram of kind " << kind;
  EXPECT_TRUE(children.count(kDiagramClasses));
  EXPECT_TRUE(children.count(kDiagramState));
}

TEST(FuzzCorpus, TheSeedTableHasOneEntryPerKindBesidesTheClassModels) {
  // The class diagram kind is entered by hand because the seed table is not expected to list it.
  std::set<int> kinds{kDiagramClasses};
  for (const fuzz::DiagramSeed& seed : fuzz::DiagramSeeds()) kinds.insert(seed.kind);
  for (int kind = 0; kind < 16; ++kind)
    if (CanCreateDiagramOfKind(kind)) EXPECT_TRUE(kinds.count(kind)) << "no seed maker for kind " << kind;
}

}  // namespace
