#include "views/ViewFactory.h"

#include "model/DiagramBase.h"
#include "model/DiagramFactory.h"
#include "views/ViewClasses.h"
#include "views/ViewSequence.h"

namespace {
// The view of a kind (HasViewForKind), or null when the kind has none yet.
CViewBase* NewViewOfKind(int kind) {
  switch (kind) {
    case kDiagramClasses: return new CViewClasses;
    case kDiagramSequence: return new CViewSequence;
    default: return nullptr;
  }
}
}  // namespace

CViewBase* CreateViewForDiagram(CDiagramBase* diagram) {
  CViewBase* view = diagram ? NewViewOfKind(diagram->GetKind()) : nullptr;
  if (!view) view = new CViewBase;
  view->SetDiagram(diagram);
  return view;
}

bool HasViewForKind(int kind) { return kind == kDiagramClasses || kind == kDiagramSequence; }

bool CanEditDiagramKind(int kind) { return CanCreateDiagramOfKind(kind) && HasViewForKind(kind); }
