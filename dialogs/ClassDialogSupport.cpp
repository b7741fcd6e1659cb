/*
 * Helpers for creating and editing classes: they check names, find room for a new class, keep a
 * diagram's stereotype names and write the creation note. ClassNameFault judges a name by itself
 * while FindClassNamed looks it up in the diagram, so neither check replaces the other. The
 * stereotype functions both go through StereotypeList, which decides where the names are kept.
 */
#include "dialogs/ClassDialogSupport.h"

#include <concepts>
#include <cstdlib>
#include <map>

#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/ProjectServices.h"
#include "model/TypeList.h"

const char* const kMsgNameTaken = "Name bereits in diesem Diagramm vorhanden !!!\nBitte wählen sie einen anderen !";
const char* const kMsgClassNameTaken =
    "Klassenname bereits in diesem Diagramm vorhanden !!!\nBitte wählen sie einen anderen !";
const char* const kMsgClassNameEmpty = "Bitte geben sie der Klasse einen Namen !";
const char* const kMsgClassNameNotAFile =
    "Ein Klassenname darf weder \"/\" noch \"\\\" noch \"..\" enthalten !!!\nBitte wählen sie einen anderen !";

CClass* FindClassNamed(const CDiagramClasses& diagram, const std::string& name) {
  for (CClass* c : diagram.GetClasses())
    if (c && c->GetName() == name) return c;
  return nullptr;
}

// Compares top-left corners only, by the sum of the x and y distances, and takes the first spot at
// least 500 away from every class. Down is towards smaller y. With left 0, top 0 and right 2000 it
// tries (200, -200), (700, -300) and (1200, -400), then wraps to (200, -1000).
Point FindFreeClassPosition(const CDiagramClasses& diagram, const Rect& area) {
  int x = area.left + 200;
  int y = area.top - 200;
  for (;;) {
    bool free = true;
    for (const CClass* c : diagram.GetClasses()) {
      const Rect& r = c->GetDeviceRect();
      if (std::abs(y - r.top) + std::abs(x - r.left) < 500) {
        free = false;
        break;
      }
    }
    if (free) return {x, y};
    x += 500;
    y -= 100;
    if (x + 500 >= area.right) {
      x = area.left + 200;
      y -= 500;
    }
  }
}

namespace {
// The diagram keeps its stereotype names itself once its record holds them;
// until then they are kept here, per diagram, for the program's run.
template <class Diagram>
std::vector<std::string>* OwnStereotypeList(Diagram& d) {
  if constexpr (requires { { d.GetStereotypes() } -> std::same_as<std::vector<std::string>&>; })
    return &d.GetStereotypes();
  else if constexpr (requires { { d.GetStereotypeNames() } -> std::same_as<std::vector<std::string>&>; })
    return &d.GetStereotypeNames();
  else
    return nullptr;
}

std::vector<std::string>& StereotypeList(CDiagramClasses& diagram) {
  if (auto* own = OwnStereotypeList(diagram)) return *own;
  static std::map<const CDiagramClasses*, std::vector<std::string>> kept;
  // References to a map's values stay valid while other diagrams are added; a diagram asked for
  // the first time gets an empty list.
  return kept[&diagram];
}
}  // namespace

const std::vector<std::string>& StereotypeNames(const CDiagramClasses& diagram) {
  return StereotypeList(const_cast<CDiagramClasses&>(diagram));
}

void AddStereotypeName(CDiagramClasses& diagram, const std::string& name) {
  if (name.empty()) return;
  auto& list = StereotypeList(diagram);
  for (const auto& s : list)
    if (s == name) return;
  list.push_back(name);
}

// An empty result means that the name is acceptable. ".." counts at any position: "a..b" is
// refused, "a.b" passes.
std::string ClassNameFault(const std::string& name) {
  if (name.empty()) return kMsgClassNameEmpty;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return kMsgClassNameNotAFile;
  return {};
}

// The numbers are not padded: five past nine gives "9 Uhr 5 Minuten".
std::string CreationNote(const LocalTime& t) {
  return "Erstellt : " + std::to_string(t.day) + "." + std::to_string(t.month) + "." + std::to_string(t.year) +
         " -- " + std::to_string(t.hour) + " Uhr " + std::to_string(t.minute) + " Minuten";
}

std::vector<std::string> TypeChoicesOf(const CTypeList* types) {
  return types ? types->GetTypeChoices(false) : std::vector<std::string>{};
}

void UpdateProjectViews() {
  if (CProjectServices* p = GetCurrentProject()) p->UpdateAllViews();
}
