#include "views/ViewFactory.h"

#include "model/DiagramBase.h"
#include "model/DiagramFactory.h"
#include "views/ViewClasses.h"

CViewBase* CreateViewForDiagram(CDiagramBase* diagram) {
  CViewBase* view = nullptr;
  if (diagram && diagram->GetKind() == kDiagramClasses) view = new CViewClasses;
  else view = new CViewBase;
  view->SetDiagram(diagram);
  return view;
}

bool HasViewForKind(int kind) { return kind == kDiagramClasses; }

bool CanEditDiagramKind(int kind) { return CanCreateDiagramOfKind(kind) && HasViewForKind(kind); }
