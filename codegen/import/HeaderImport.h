#pragma once
// The import of C++ headers into a design class diagram.  The reading is
// line by line and simple: every line that holds "class " and no ";" (after
// cutting it at the first "/") starts a class, whose body lines up to the
// brace that closes it give attributes (no ")") and operations (with their
// return type, "static", "virtual" and parameters).  Constructors and
// destructors are left out.  The classes are laid out on a grid of 7500 by
// 7500 units, four to a row, so that every one lies inside the diagram
// area's width.  Headers are Windows-1252 with CR LF or LF line ends.
#include <string>
#include <vector>

#include "model/ImportNames.h"

class CClass;
class CDiagramClasses;

namespace headerimport {

// The names of the ordinary files of the folder whose names end in ".h"
// without regard to case (hidden files left out), sorted without regard to
// case as a sorted list box shows them.
std::vector<std::string> ListHeaderFiles(const std::string& folder);

class CHeaderImport {
 public:
  // Classes go into `diagram` (appended); the names it holds count as taken.
  explicit CHeaderImport(CDiagramClasses& diagram);

  // One header; a file that cannot be read or is empty is skipped.
  void ImportFile(const std::string& path);
  // The bytes of one header.
  void ImportText(const std::string& bytes);

  // Classes imported so far.
  int ImportedCount() const { return m_count; }
  // True when a class got a new name because its name was taken.
  bool AnyRenamed() const { return m_names.AnyRenamed(); }

  // The grid place of the n-th imported class (from 1): column n mod 4,
  // row n div 4, each cell 7500 units wide and high.
  static void PlaceClass(CClass& c, int n);

 private:
  // Reads the class whose head is lines[index - 1] (already cut); returns
  // the index of the first line after its body.
  std::size_t ImportClass(const std::vector<std::string>& lines, std::size_t index, const std::string& head);

  CDiagramClasses& m_diagram;
  CImportNames m_names;
  int m_count = 0;
};

}  // namespace headerimport
