/*
 * Finds the class diagram above a diagram and offers its class names; a null result of the first
 * function can go straight into the second.
 */
#include "dialogs/elements/ElementDialogSupport.h"

#include "model/Class.h"
#include "model/DiagramClasses.h"

const CDiagramClasses* ParentClassDiagram(const CDiagramBase* diagram) {
  return diagram ? diagram->GetParent() : nullptr;
}

void AddClassNames(CDlgForm& form, int id, const CDiagramClasses* classes) {
  if (!classes) return;
  for (const CClass* c : classes->GetClasses())
    if (c) form.AddString(id, c->GetName());
}
