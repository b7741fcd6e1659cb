#pragma once
// The view that shows a diagram in its window, by the diagram's kind.
class CDiagramBase;
class CViewBase;

// A new view (the caller owns it) that already shows the diagram: the view
// of the diagram's kind, a plain view for a kind without one and for no
// diagram.
CViewBase* CreateViewForDiagram(CDiagramBase* diagram);

// True when diagrams of the kind have a view of their own, so that they can
// be shown in a window (and new ones created).
bool HasViewForKind(int kind);

// True when diagrams of the kind can be created and edited: the kind has a
// diagram class and a view of its own.  What offers new diagrams (the
// new-diagram dialog, the workspace tree) asks this one place.
bool CanEditDiagramKind(int kind);
