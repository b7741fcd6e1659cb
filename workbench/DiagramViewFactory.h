#pragma once
// The one place where a diagram window gets its view: the view of the
// diagram's kind.
class CDiagramBase;
class CViewBase;

// A new view for the diagram (the caller owns it and hands it the diagram).
CViewBase* CreateDiagramView(CDiagramBase* diagram);
