#pragma once
// What the diagram and project dialogs share: their texts from the string
// table, the model names, the kind text of a diagram, the pictures of the
// diagram kinds and the date a diagram is stamped with.
#include <string>

#include "platform/core/Ui.h"

class CDiagramBase;
class QIcon;

// String-table ids of the texts these dialogs show.
enum : int {
  kIdsStandalone = 32875,     // "Alleinstehend"
  kIdsAnalysisModel = 32881,  // "OOA - Modell"
  kIdsDiagramNameTaken = 32882,
  kIdsDesignModel = 32889,  // "OOD - Modell"
  kIdsUntitled = 61443,     // "Unbenannt"
};

// The text of a string-table id, registered here when nobody has done so.
std::string ProjectDialogString(int id);
// "OOA - Modell" for the analysis model (1), "OOD - Modell" for design (0).
std::string ModelName(int analysis);
// The kind's singular name and its model in brackets: "Klassendiagramm (OOA - Modell)".
std::string DiagramTypeText(const CDiagramBase& diagram);

// The picture of the images of bitmap 113: 6 and 8 the models, 9 and 10
// their general class diagrams, 11 + DiagramKind the others.
QIcon DiagramImage(int image);
int DiagramImageOf(const CDiagramBase& diagram);

// A date as diagrams keep it: day, month and year without leading zeros.
std::string DiagramDate(const LocalTime& t);
