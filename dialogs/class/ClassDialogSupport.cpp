/*
 * Helpers with which the class dialogs check names, read and extend the diagram's stereotype list,
 * and build their texts. They keep no state: they work on the arguments they get, except that
 * UpdateProjectViews also looks up the current project. ClassNameFault judges only the spelling of
 * a name; whether it is already taken is found with FindClassNamed, so a full check needs both.
 */
#include "dialogs/class/ClassDialogSupport.h"

#include <cstdlib>

#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/ProjectServices.h"
#include "model/TypeList.h"

const char* const kMsgNameTaken = "Name bereits in diesem Diagramm vorhanden !!!\nBitte wählen sie einen anderen !";
const char* const kMsgClassNameTaken =
    "Klassenname bereits in diesem Diagramm vorhanden !!!\nBitte wählen sie einen anderen !";
const char* const kMsgClassNameEmpty = "Bitte geben sie der Klasse einen Namen !";
const char* const kMsgClassNameNotAFile =
    "Ein Klassenname darf weder \"/\" noch \"\\\" noch \"..\" enthalten !!!\nBitte wählen sie einen anderen !";

CClass* FindClassNamed(const CDiagramClasses& diagram, const std::string& name) { return diagram.FindClass(name); }

Point FindFreeClassPosition(const CDiagramClasses& diagram, const Rect& area) {
  return diagram.FindFreePosition(area);
}

const std::vector<std::string>& StereotypeNames(const CDiagramClasses& diagram) {
  return diagram.GetStereotypes();
}

void AddStereotypeName(CDiagramClasses& diagram, const std::string& name) {
  if (name.empty()) return;
  auto& list = diagram.GetStereotypes();
  // The comparison is exact, so spellings that differ only in case count as different names.
  for (const auto& s : list)
    if (s == name) return;
  list.push_back(name);
}

std::string ClassNameFault(const std::string& name) {
  if (name.empty()) return kMsgClassNameEmpty;
  // Two dots in a row are refused anywhere in the name: "a..b" fails while "a.b" passes.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return kMsgClassNameNotAFile;
  return {};
}

std::string CreationNote(const LocalTime& t) {
  // The numbers are not padded: 9:05 becomes "9 Uhr 5 Minuten".
  return "Erstellt : " + std::to_string(t.day) + "." + std::to_string(t.month) + "." + std::to_string(t.year) +
         " -- " + std::to_string(t.hour) + " Uhr " + std::to_string(t.minute) + " Minuten";
}

std::vector<std::string> TypeChoicesOf(const CTypeList* types) {
  return types ? types->GetTypeChoices(false) : std::vector<std::string>{};
}

std::string FillName(const std::string& pattern, const std::string& name) {
  std::string text = pattern;
  // Only the pattern is searched, so a "%s" inside the name stays as text; a pattern without "%s"
  // comes back unchanged.
  if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
  return text;
}

void UpdateProjectViews(CClass* resized) {
  if (resized) {
    resized->InvalidateLayout();
    if (CClass* twin = resized->GetTwin()) twin->InvalidateLayout();
  }
  // Comes last, so that the views do not redraw with the old layout. Without an open project the
  // layouts are still invalidated.
  if (CProjectServices* p = GetCurrentProject()) p->UpdateAllViews();
}
