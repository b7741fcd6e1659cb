#pragma once
// Entry points of the class and member dialogs for the class view, and their
// registration for the requests of model/ClassDialogRequests.h.  Each
// returns 1 when the dialog changed stored data; the caller then marks the
// project modified.
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Ui.h"

class CClass;
class CDiagramClasses;
class CTypeList;
class QWidget;

// Registers the new-class (154), new-attribute (127), new-operation (178)
// and parameter (142) dialogs, the class sheet (129) with its attribute and
// operation pages, and the association (131) and inheritance (132) dialogs
// for their requests.
void RegisterClassDialogs(DialogRegistry& registry = DialogRegistry::Global());
// The attribute and operation pages of every class sheet built afterwards.
void RegisterClassSheetPages();

// "Neue Klasse" with the first class at the point, or at a free place of the
// area; 1 when a class was created.
int RunNewClassDialog(CDiagramClasses& diagram, Point position, QWidget* parent = nullptr);
int RunNewClassDialog(CDiagramClasses& diagram, const Rect& area, QWidget* parent = nullptr);

// "Neues Attribut" / "Neue Operation" for the class; 1 when a member was
// created.  Without `allowApply` "Anwenden" is disabled; `lastName`, when
// given, receives the stored name of the member created last.
int RunNewAttributeDialog(CDiagramClasses& diagram, CClass& c, const CTypeList* types = nullptr,
                          bool allowApply = true, std::string* lastName = nullptr, QWidget* parent = nullptr);
int RunNewOperationDialog(CDiagramClasses& diagram, CClass& c, const CTypeList* types = nullptr,
                          bool allowApply = true, std::string* lastName = nullptr, QWidget* parent = nullptr);

// The class sheet for the class of the diagram; 1 when a page changed it.
int RunClassSheet(CDiagramClasses& diagram, CClass& c, const std::string& caption = "Klasse editieren ...",
                  int startPage = 0, QWidget* parent = nullptr, const CTypeList* types = nullptr);
