#pragma once
// The structure check of a VXM file: modules, their interfaces with
// attributes, relationships and operations, line by line as Kavor writes
// them, and the references between them (forward declarations, base
// interfaces, keys, attribute and relationship types, inverse
// relationships).  Texts are the file's own bytes (Windows-1252); lines end
// with CR LF or LF.
#include <string>
#include <vector>

namespace quelm {

struct InterfaceSummary {
  std::string name;
  int attributes = 0;
  int relationships = 0;
  int operations = 0;
};

struct ModuleSummary {
  std::string name;
  std::vector<InterfaceSummary> interfaces;
};

struct CheckResult {
  bool ok = true;
  int errorLine = 0;   // 1-based line of the first error
  std::string error;   // its description (UTF-8 wording, names as in the file)
  std::vector<ModuleSummary> modules;
};

CheckResult CheckVxm(const std::string& bytes);

}  // namespace quelm
