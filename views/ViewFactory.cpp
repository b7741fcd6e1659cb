#include "views/ViewFactory.h"

#include "model/DiagramBase.h"
#include "views/ViewClasses.h"

CViewBase* CreateViewForDiagram(CDiagramBase* diagram) {
  CViewBase* view = nullptr;
  if (diagram && diagram->GetKind() == kDiagramClasses) view = new CViewClasses;
  else view = new CViewBase;
  view->SetDiagram(diagram);
  return view;
}

bool HasViewForKind(int kind) { return kind == kDiagramClasses; }
