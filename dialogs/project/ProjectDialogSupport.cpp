/*
 * Supplies the texts, pictures and date strings the project dialogs show. Text requests pass
 * through one function that fills gaps in the string table on its first call, so the model names
 * and kind texts built on it need no setup beforehand.
 */
#include "dialogs/project/ProjectDialogSupport.h"

#include <cstdio>
#include <mutex>

#include "model/DiagramBase.h"
#include "model/DiagramKindNames.h"
#include "model/Strings.h"
#include "res/Icons.h"

namespace {
void RegisterIfAbsent(int id, const char* text) {
  // An empty result counts as absent, so a text registered earlier under this id stays.
  if (LoadString(id).empty()) RegisterString(id, text);
}
}  // namespace

std::string ProjectDialogString(int id) {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterIfAbsent(kIdsStandalone, "Alleinstehend");
    RegisterIfAbsent(kIdsAnalysisModel, "OOA - Modell");
    RegisterIfAbsent(kIdsDesignModel, "OOD - Modell");
    RegisterIfAbsent(kIdsDiagramNameTaken,
                     "Es existiert bereits ein Diagramm unter diesem Namen.\nBitte ändern sie ihre Eingabe.");
    RegisterIfAbsent(kIdsUntitled, "Unbenannt");
  });
  return LoadString(id);
}

std::string ModelName(int analysis) { return ProjectDialogString(analysis ? kIdsAnalysisModel : kIdsDesignModel); }

std::string DiagramTypeText(const CDiagramBase& diagram) {
  return GetDiagramKindName(diagram.GetKind(), 0) + " (" + ModelName(diagram.IsAnalysis()) + ")";
}

QIcon DiagramImage(int image) { return TreeIcon(image); }

int DiagramImageOf(const CDiagramBase& diagram) {
  if (diagram.IsClassDiagram() && diagram.IsGeneral()) return diagram.IsAnalysis() ? 9 : 10;
  // Kind 0 gives image 11 and kind 3 gives 14.
  return 11 + diagram.GetKind();
}

std::string DiagramDate(const LocalTime& t) {
  // A fifth of March 2024 becomes "5.3.2024"; even three ten-digit numbers would fit.
  char date[48];
  std::snprintf(date, sizeof date, "%u.%u.%u", unsigned(t.day), unsigned(t.month), unsigned(t.year));
  return date;
}
