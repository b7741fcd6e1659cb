#pragma once
// What the class and member dialogs share: name checks, the lookup of
// classes by name, the free place for a new class, the diagram's stereotype
// names and the creation note of a new class.
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Ui.h"

class CClass;
class CDiagramClasses;
class CTypeList;

// The first class of the diagram with exactly this name, or null.
CClass* FindClassNamed(const CDiagramClasses& diagram, const std::string& name);

// A free place for a new class in the area (logical units): from 200 right
// and 200 below the area's top left corner on, a place at least 500 units
// (horizontal plus vertical distance) from the top left corner of every class.
Point FindFreeClassPosition(const CDiagramClasses& diagram, const Rect& area);

// The stereotype names that the diagram offers, in the order they were added.
const std::vector<std::string>& StereotypeNames(const CDiagramClasses& diagram);
// Appends a non-empty name the list does not hold yet.
void AddStereotypeName(CDiagramClasses& diagram, const std::string& name);

// Why a (normalised) class name cannot be used, whatever the diagram holds:
// empty, or with "/", "\\" or "..", which a file name made from it later
// could not carry.  Empty when the name is acceptable.
std::string ClassNameFault(const std::string& normalizedName);

// "Erstellt : %d.%d.%d -- %d Uhr %d Minuten" for the time.
std::string CreationNote(const LocalTime& t);

// The entries of a type choice: the list's types, or none without a list.
std::vector<std::string> TypeChoicesOf(const CTypeList* types);

// Redraws every view of the open project, when one is open.  `resized`, a
// class whose size may have changed (and its twin, which the class's pages
// change too), is measured again first; the views measure nothing else.
void UpdateProjectViews(CClass* resized = nullptr);

// The pattern with its first "%s" replaced by the name.
std::string FillName(const std::string& pattern, const std::string& name);

// The messages of the class dialogs.
extern const char* const kMsgNameTaken;          // new-class dialog
extern const char* const kMsgClassNameTaken;     // class sheet
extern const char* const kMsgClassNameEmpty;
extern const char* const kMsgClassNameNotAFile;
