/*
 * Forwards a new diagram window's request to the views' kind-based factory.
 */
#include "workbench/DiagramViewFactory.h"

#include "views/ViewFactory.h"

CViewBase* CreateDiagramView(CDiagramBase* diagram) { return CreateViewForDiagram(diagram); }
