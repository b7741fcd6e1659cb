#include "views/ViewFactory.h"

#include "model/DiagramBase.h"
#include "model/DiagramFactory.h"
#include "views/ViewClasses.h"
#include "views/ViewState.h"

CViewBase* CreateViewForDiagram(CDiagramBase* diagram) {
  CViewBase* view = nullptr;
  const int kind = diagram ? diagram->GetKind() : -1;
  if (kind == kDiagramClasses) view = new CViewClasses;
  else if (kind == kDiagramState) view = new CViewState;
  else view = new CViewBase;
  view->SetDiagram(diagram);
  return view;
}

bool HasViewForKind(int kind) { return kind == kDiagramClasses || kind == kDiagramState; }

bool CanEditDiagramKind(int kind) { return CanCreateDiagramOfKind(kind) && HasViewForKind(kind); }
