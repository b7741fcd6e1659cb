/*
 * Picks a name by position, counted from 0, from a newline-separated text: kind 1 of "A\nB\n"
 * gives "B".
 */
#include "model/DiagramKindNames.h"

#include "model/Strings.h"

std::string GetDiagramKindName(int kind, int plural) {
  if (kind < 0) return {};
  std::string list = LoadString(plural == 1 ? 32893 : 32892);
  std::string name;
  for (int i = 0; i <= kind; ++i) {
    const auto nl = list.find('\n');
    // A last name without a closing newline counts as absent.
    if (nl == std::string::npos) return {};
    name = list.substr(0, nl);
    list = list.substr(nl + 1);
  }
  return name;
}
