// Writes the seed corpus of every fuzz target: kavor_fuzz_seeds FOLDER
// makes FOLDER/<corpus>/<seed> (folders are created, files replaced).
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>

#include "fuzz/FuzzTargets.h"
#include "fuzz/SeedProjects.h"
#include "platform/core/FileIo.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const std::filesystem::path root(argv[1]);
  for (const fuzz::Target& target : fuzz::Targets()) {
    if (std::string(target.corpus) != target.name) continue;  // made with the target that owns it
    const std::filesystem::path folder = root / target.corpus;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const fuzz::SeedFile& seed : fuzz::MakeSeeds(target.corpus)) {
      const std::string path = (folder / seed.name).string();
      std::string why;
      if (!WriteFileAtomically(path, seed.bytes, &why)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
        return 1;
      }
    }
  }
  return 0;
}
