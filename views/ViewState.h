#pragma once
// The view of a state diagram, on the editing views' base (working copy,
// undo, commit protocol).  It creates states, pseudo-states, group states
// and notes from its palette and context menu, draws transitions in a
// transition mode, moves elements with the selection frame and drags the
// routes of transitions, and edits elements and transitions through their
// dialogs.
//
// Nesting: the element list is drawn from its tail to its head and kept
// sorted by size after every drag, smallest first, so that a state drawn
// inside a group state lies on top of it and is hit first.  New elements go
// to the head without sorting.
//
// Exactly one thing is selected at a time: an element or a transition (the
// base's selection holds either).  A left click prefers a transition to an
// element, a right click an element to a transition.
#include <memory>
#include <vector>

#include "model/ElementList.h"
#include "views/ViewEditing.h"

class CConnection;
class CDiagramState;

// Command numbers of the state view.
namespace statecmd {
// The context menu's "Einfügen" (at the last right-click point) ...
constexpr int NewStart = 32807, NewEnd = 32808, NewHistory = 32809, NewDeepHistory = 32810, NewState = 32812,
              NewGroup = 32813;
// ... and the palette's (near the top-left corner of the visible part).
constexpr int ToolStart = 33004, ToolEnd = 33005, ToolState = 33006, ToolHistory = 33007, ToolDeepHistory = 33008,
              ToolGroup = 33009;
constexpr int NewTransition = 32831, NewInfoBoxAtPoint = 32842, NewInfoBox = 32871;
// Answered by the frame and the base view.
constexpr int Workspace = 32770, DiagramInfo = 32856;
}  // namespace statecmd

class CViewState : public CViewEditing {
 public:
  CViewState();
  ~CViewState() override;

  CDiagramState* GetStateCopy() const;
  // The selection when it is an element (not a transition), else null.
  CElementBase* GetSelectedElement() const;
  // The selection when it is a transition, else null.
  CConnection* GetSelectedTransition() const;
  bool IsTransitionMode() const { return IsConnectMode(); }

  // The first element of a list, from its head, that the point hits.
  static CElementBase* HitTestList(Point p, const CElementList& list);
  static CConnection* HitTestList(Point p, const std::vector<std::unique_ptr<CConnection>>& list);

  // --- commands ---
  // A new element of the kind that the command names (menu or palette id),
  // at the point or, without one, near the top-left corner of the visible
  // part; it is selected.
  void CreateStateElement(int command, const Point* at = nullptr);
  // A new note at the last right-click point or near the top-left corner.
  void CreateInfoBox(const Point* at);
  // The selected element becomes the source of a new transition.
  void OnNewTransition();
  // Sorts the element list by size, smallest first.
  void SortStatesByNesting();

  // --- editing views' hooks ---
  // A transition through the transition dialog (an undo step only on OK;
  // it is then named after its label), an element through its own dialog.
  void EditSelection() override;
  bool CanEdit() const override;
  // A transition is removed alone and nothing is selected afterwards.
  void OnDelete() override;

  // --- drawing and input ---
  void OnDraw(DrawContext& dc) override;
  void OnLButtonDown(const MouseEvent& e) override;
  // Leaves transition mode, selects what was hit (an element before a
  // transition) and shows the context menu.
  void OnRButtonDown(const MouseEvent& e) override;
  void OnMouseMove(const MouseEvent& e) override;

 protected:
  int GetPaletteKind() const override { return 4; }
  CElementBase* HitTestWorkingCopy(Point p) const override;
  std::vector<MenuItem> GetContextMenu(int subMenu) const override;
  void InvalidateWorkingCopyLayout() override;
  std::unique_ptr<CElementBase> RemoveFromWorkingCopy(const CElementBase* element) override;
  CElementBase* GetFirstElement() const override;
  // The frame as the element was last drawn, in the element's own style and
  // with its handles; a transition's bounds with a hatched border.
  Rect GetSelectionFrame(const CElementBase& element) const override;
  int GetSelectionStyle(const CElementBase& element) const override;
  int GetSelectionHandles(const CElementBase& element) const override;
  bool ShowsTrackerInConnectMode() const override { return true; }
  CursorShape GetConnectModeCursor() const override { return CursorShape::ConnectTransition; }

 private:
  void RegisterCommands();
  // Joins the transition source to the element after an undo step.
  void CreateTransition(CElementBase& target);
  bool CanCreate() const;
  Point DefaultPosition() const;
};
