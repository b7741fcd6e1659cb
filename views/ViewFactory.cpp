/*
 * Turns a diagram's kind into a new view through one constant table of kinds and maker functions,
 * which creation and both queries search. A kind without a row, like a null diagram, gets the
 * plain base view, so a view can come back even where HasViewForKind is false.
 */
#include "views/ViewFactory.h"

#include "model/DiagramBase.h"
#include "model/DiagramFactory.h"
#include "views/ViewClasses.h"
#include "views/ViewObject.h"
#include "views/ViewSequence.h"
#include "views/ViewState.h"
#include "views/ViewUseCase.h"

namespace {
template <class View>
CViewBase* Make() {
  return new View;
}

// The kinds that have a view of their own.
struct ViewOfKind {
  int kind;
  CViewBase* (*make)();
};
constexpr ViewOfKind kViews[] = {
    {kDiagramClasses, Make<CViewClasses>},
    {kDiagramUseCase, Make<CViewUseCase>},
    {kDiagramObject, Make<CViewObject>},
    {kDiagramSequence, Make<CViewSequence>},
    {kDiagramState, Make<CViewState>},
};

const ViewOfKind* Find(int kind) {
  for (const auto& v : kViews)
    if (v.kind == kind) return &v;
  return nullptr;
}
}  // namespace

CViewBase* CreateViewForDiagram(CDiagramBase* diagram) {
  const ViewOfKind* own = diagram ? Find(diagram->GetKind()) : nullptr;
  CViewBase* view = own ? own->make() : new CViewBase;
  // A virtual call on the finished object, made for a null diagram too, so an editing view's own
  // override runs.
  view->SetDiagram(diagram);
  return view;
}

bool HasViewForKind(int kind) { return Find(kind) != nullptr; }

bool CanEditDiagramKind(int kind) { return CanCreateDiagramOfKind(kind) && HasViewForKind(kind); }
