#pragma once
// Names of classes imported into a class diagram (a part model, C++
// headers): a name that the diagram or an earlier class of the same import
// already has becomes name + "_Import", or, when that is taken too,
// name + "_Import2", "_Import3" and so on, the first that is free.  Each
// lookup is a hash lookup, so large imports stay fast.
#include <string>
#include <unordered_map>
#include <unordered_set>

class CDiagramClasses;

class CImportNames {
 public:
  explicit CImportNames(const CDiagramClasses& diagram);
  // The name the imported class gets; from now on it counts as taken.
  std::string Take(const std::string& name);
  // True once a name had to be changed.
  bool AnyRenamed() const { return m_renamed; }

 private:
  std::unordered_set<std::string> m_taken;
  // The next number to try after each "_Import" name, so that no number
  // is tried twice.
  std::unordered_map<std::string, int> m_nextNumber;
  bool m_renamed = false;
};

// The warning after an import that renamed classes (titled "Warnung").
void ShowImportRenamedWarning();
