#pragma once
// The one place where a diagram window gets its view.  Until the views of
// the diagram kinds exist, every diagram window shows a base view that
// draws the diagram's classes and connections without editing them.
class CDiagramBase;
class CViewBase;

// A new view for the diagram (the caller owns it and hands it the diagram).
CViewBase* CreateDiagramView(CDiagramBase* diagram);
