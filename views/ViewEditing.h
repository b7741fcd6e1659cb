#pragma once
// The base of the editing views (object, sequence, state and
// business-process diagrams).  Unlike the class view they never edit the
// document's diagram: each keeps a private working copy with its undo
// history (CDiagramHistory), changes only that copy and hands it back to the
// document on request (the commit protocol).  The diagram-information block
// stays attached to the document's diagram, outside undo.
//
// What the four views share lives here: the history with undo and redo
// (57643, 57644), the commit protocol with its question, the selected
// element, a connect mode with its source element, the selection frame,
// edit (32835) and delete (32783), the right-click and double-click
// conventions, focus telling palette and toolbar.  A concrete view adds its
// tools: its palette kind, hit test, context menus, drawing and mouse
// handling, and overrides the hooks where its behaviour differs.
//
// Views whose connections have routes (links, transitions) let the user
// drag a route segment: BeginSegmentDrag on a press, the moves follow until
// the release; Escape, a right click, a lost capture and every swap cancel
// it.
//
// Every change of the working copy is preceded by an undo step, opened as a
// CUndoStep immediately before the change (also before a dialog that may be
// cancelled).  Undo and redo make another copy the working copy; the one
// swap point hands it to the base view and forgets every pointer into the
// previous copy (ForgetWorkingCopyPointers, which views extend).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "views/DiagramHistory.h"
#include "views/ViewBase.h"
#include "views/ViewFrameHooks.h"

class CConnection;
class CElementBase;

// Command numbers shared by the editing views.
namespace editcmd {
constexpr int Undo = 57643, Redo = 57644, Edit = 32835, Delete = 32783;
// The frame's command that the context menus offer.
constexpr int Workspace = 32770;
}

class CViewEditing : public CViewBase {
 public:
  CViewEditing();
  ~CViewEditing() override;

  // Frame hooks of this view alone; without them the installed ones apply.
  void SetFrameHooks(CViewFrameHooks* hooks) { m_hooks = hooks; }

  // --- commit protocol ---
  // Takes a working copy of the document's diagram (null: none), attaches
  // the information block to the document's diagram, tells the toolbar and
  // shows the copy.
  void SetDiagram(CDiagramBase* diagram) override;
  // True while the shown state is not the one the document holds.
  bool IsDiagramModified() override;
  // When modified, copies the working copy into the document's diagram and
  // marks the project modified.  Returns the document's diagram.
  CDiagramBase* CommitDiagram() override;
  // When modified asks "Änderungen an %1 übernehmen?": Yes commits, No drops
  // the changes (true), Cancel keeps the window open (false).
  bool QueryCommitDiagram() override;
  CDiagramBase* GetDocumentDiagram() const override { return m_document; }
  CDiagramBase* GetWorkingCopy() const { return m_history.GetWorkingCopy(); }
  // What the elements ask while they draw: the working copy.
  CDiagramBase* GetDiagram() const override { return GetWorkingCopy(); }

  // --- undo and redo ---
  void OnEditUndo();
  void OnEditRedo();
  bool CanUndo() const { return m_history.CanUndo(); }
  bool CanRedo() const { return m_history.CanRedo(); }
  // The states kept (read only): how many steps lie behind the shown one.
  const CDiagramHistory& GetHistory() const { return m_history; }

  // --- selection and connect mode ---
  CElementBase* GetSelection() const { return m_selection; }
  // Selects an element of the working copy (null: nothing) and deselects
  // the information block when an element is selected.
  void Select(CElementBase* element);
  // Whether anything is selected; views that select more than elements of
  // the working copy extend it.
  virtual bool HasSelection() const { return m_selection != nullptr; }
  bool IsConnectMode() const { return m_connectMode; }
  CElementBase* GetConnectionSource() const { return m_source; }
  // Starts drawing a connection from the element (ignored for null).
  void BeginConnectMode(CElementBase* source);
  // Starts connect mode whose source the view chooses and keeps itself
  // (the sequence view's messages between activations).
  void BeginConnectModeWithoutSource();
  // Whether the selection may start a connection, none being drawn.
  bool CanConnectSelection() const;
  // Starts drawing a connection from the selection when it may start one.
  void ConnectSelection();
  // Leaves connect mode and forgets the source.
  void EndConnectMode();
  // Puts the selection frame around the selected element; clears the
  // selection when the element lies outside the drawable range.
  virtual void UpdateSelectionTracker();

  // --- route segments of connections ---
  // Starts dragging the route segment of a working-copy connection that
  // lies at a model point (the view has taken its undo step); false when
  // none lies there.
  bool BeginSegmentDrag(CConnection& connection, Point diagram);
  bool IsSegmentDragging() const { return m_dragged != nullptr; }
  // Leaves the route as it was.
  void CancelSegmentDrag();
  // True while the tracker or a segment drag holds the mouse.
  bool IsTracking() const override;

  // --- commands ---
  // Offers the edit to the information block, else edits the selection.
  void OnEdit();
  // Edits the selected element through its own dialog after an undo step.
  virtual void EditSelection();
  // Removes the selected element (with its connections) after an undo step
  // and selects the head of the element list.
  virtual void OnDelete();
  virtual bool CanEdit() const;
  virtual bool CanDelete() const;

  // --- updates and input ---
  // Lays the working copy out again, then as the base view.
  void OnUpdate() override;
  // The working copy is laid out for the printer and again for the screen.
  void OnBeginPrinting(DrawContext& dc, CPrintInfo& info) override;
  void OnEndPrinting(DrawContext& dc, CPrintInfo& info) override;
  void OnSetFocus() override;
  // Edits, unless a connection is being drawn.
  void OnLButtonDblClk(const MouseEvent& e) override;
  // Stores the right-click point; in connect mode only leaves the mode,
  // otherwise selects what was hit and shows its context menu.
  void OnRButtonDown(const MouseEvent& e) override;
  // A running segment drag follows the mouse; in connect mode the view's
  // connect cursor shows, otherwise the tracker's.
  void OnMouseMove(const MouseEvent& e) override;
  // Ends a running segment drag, taking the moved segment into the route.
  void OnLButtonUp(const MouseEvent& e) override;
  // Escape cancels a running segment drag.
  void OnKeyDown(const KeyEvent& e) override;
  void OnCaptureLost() override;

 protected:
  // One user action's undo step: the working copy's state is stored when
  // the step opens; when it closes the view is redrawn.
  class CUndoStep {
   public:
    explicit CUndoStep(CViewEditing& view);
    ~CUndoStep();
    CUndoStep(const CUndoStep&) = delete;
    CUndoStep& operator=(const CUndoStep&) = delete;

   private:
    CViewEditing& m_view;
  };

  // --- what a concrete view supplies ---
  // The tool palette's button set while the view has the focus.
  virtual int GetPaletteKind() const = 0;
  // The element of the working copy at a model point, or null.
  virtual CElementBase* HitTestWorkingCopy(Point p) const = 0;
  // Sub-menu 0 ("Allgemein", nothing hit) or 1 (an element hit).
  virtual std::vector<MenuItem> GetContextMenu(int subMenu) const = 0;
  // Marks the working copy's elements for layout (zoom, options, printer).
  virtual void InvalidateWorkingCopyLayout() = 0;
  // Takes an element out of the working copy and deletes what hangs on it;
  // null when it is not there.
  virtual std::unique_ptr<CElementBase> RemoveFromWorkingCopy(const CElementBase* element) = 0;
  // The head of the working copy's element list, or null.
  virtual CElementBase* GetFirstElement() const = 0;

  // The one place that forgets every pointer into the working copy: after
  // undo, redo and a new diagram.  Views that keep more pointers override
  // it and call this.
  virtual void ForgetWorkingCopyPointers();

  // Selection-frame hooks: the rectangle in drawing units (zoomed, before
  // the scroll shift), the tracker style and its handles.  By default a
  // connection's bounds, else the element's rectangle at the zoom; hatched
  // border with inside resizing; no handles.
  virtual Rect GetSelectionFrame(const CElementBase& element) const;
  virtual int GetSelectionStyle(const CElementBase& element) const;
  virtual int GetSelectionHandles(const CElementBase& element) const;
  // Whether the frame stays shown while a connection is drawn.
  virtual bool ShowsTrackerInConnectMode() const { return false; }
  // The cursor while a connection is drawn.
  virtual CursorShape GetConnectModeCursor() const { return CursorShape::Cross; }

  // The working copy was changed without an undo step (a view that
  // completes its copy when it opens): it now differs from the document.
  void MarkWorkingCopyChanged() { m_history.MarkChanged(); }

  // --- helpers for the views' mouse handling ---
  Point ToDiagram(const MouseEvent& e) const { return ClientToDiagram(e.pos); }
  // A left click when nothing is selected, no connection is being drawn
  // and there is no source goes to the information block; otherwise the
  // block is deselected and the selection frame placed.
  void OfferClickToInfoBlock(Point diagram, Point mouse);
  // Drags the selected element's frame.  When the drag ends `done` gets
  // the element and, when the frame was changed, its new rectangle in model
  // units; it is not called when the drag was cancelled.  False when the
  // press did not hit the frame.
  using TrackedDone = std::function<void(CElementBase& element, const std::optional<Rect>& moved)>;
  bool TrackSelection(Point mouse, TrackedDone done);
  // Drags the selected element's frame.  A frame that ends with its
  // top-left corner inside the diagram area (left > 0, top < 0) is given
  // to the element after an undo step; elsewhere the drag moves nothing.
  // The element is laid out again either way.
  bool TrackSelectionMove(Point mouse);
  // Where a tool of the palette puts a new element: the top-left corner of
  // the visible part of the diagram, moved by (dx, dy).
  Point NearVisibleCorner(int dx, int dy) const;
  // Places or hides the selection frame at the end of a view's drawing.
  void PlaceTracker();
  // The working copy's extent, widened to the information block, which
  // belongs to the document's diagram and so lies outside the copy.
  Size GetDiagramExtent() const override;
  // The rubber lines of a running segment drag, drawn by the view's OnDraw.
  void DrawSegmentDrag(DrawContext& dc);
  // Shows a context menu at a client point and runs the chosen command.
  void ShowContextMenu(int subMenu, Point client);
  void MarkProjectModified();

 private:
  void RegisterCommands();
  CViewFrameHooks* Hooks() const { return m_hooks ? m_hooks : GetViewFrameHooks(); }
  void TellFrame();
  // The swap point: shows another state of the history.
  void ShowWorkingCopy(CDiagramBase* copy);

  CDiagramHistory m_history;
  CDiagramBase* m_document = nullptr;   // not owned
  CElementBase* m_selection = nullptr;  // in the working copy
  CElementBase* m_source = nullptr;     // in the working copy
  CConnection* m_dragged = nullptr;     // in the working copy, while its segment is dragged
  bool m_connectMode = false;
  CViewFrameHooks* m_hooks = nullptr;
};
