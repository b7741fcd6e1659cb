#pragma once
// The seed corpus of the fuzz targets, made by the program's own store code:
// projects with every element and connection kind (connections on
// connections, analysis and design twins, child diagrams, one file per
// diagram kind and one with all of them), part models exported from them and
// type lists.  A new diagram kind joins by one entry in DiagramSeeds().
#include <cstdint>
#include <string>
#include <vector>

class CDocProject;
class CDiagramClasses;

namespace fuzz {

struct SeedFile {
  std::string name;  // file name in the target's corpus folder
  std::vector<std::uint8_t> bytes;
};

// Adds one diagram of a kind to a project whose general analysis class
// diagram (with the seed classes "Kunde", "Konto" and "Bank") is given.
struct DiagramSeed {
  int kind;
  const char* name;  // of the seed file
  void (*add)(CDocProject& project, CDiagramClasses& analysis);
};
const std::vector<DiagramSeed>& DiagramSeeds();

// The seeds of a corpus folder (Target::corpus); none for an unknown name.
std::vector<SeedFile> MakeSeeds(const std::string& corpus);

// A small project of analysis classes with their design twins, the
// connections between them and a note: the target of part-model imports.
std::vector<std::uint8_t> SmallProjectFile();

}  // namespace fuzz
