#pragma once
// What the dialogs on the elements of object, sequence and business-process
// diagrams share: the class names that the diagram's parent class diagram
// offers.
#include "dialogs/DialogKit.h"

class CDiagramBase;
class CDiagramClasses;

// The class diagram that a diagram belongs to, or null.
const CDiagramClasses* ParentClassDiagram(const CDiagramBase* diagram);

// Adds the names of the diagram's classes, in list order, to a combo box
// (nothing without a diagram).
void AddClassNames(CDlgForm& form, int id, const CDiagramClasses* classes);
