/*
 * Lets the user edit a diagram through a working copy, so the document's own diagram changes only
 * on commit. Starting the history on a diagram yields the copy that is drawn, and changes wrapped
 * in an undo step snapshot it first; undo and redo swap in another copy. Selection, connect source
 * and dragged connection are raw pointers into that copy, so they are dropped whenever a copy is
 * shown. Mouse input leads to a tracker drag, a segment drag or connect mode, and the checks at
 * the top of each handler keep these apart.
 */
#include "views/ViewEditing.h"

#include <algorithm>
#include <cstdlib>

#include "model/Connection.h"
#include "model/DiagramBase.h"
#include "model/ElementBase.h"
#include "model/ProjectServices.h"
#include "model/Strings.h"
#include "platform/core/Ui.h"

namespace {
constexpr int kIdsCommitQuestion = 32896;

// The static local runs the registration once, on the first view constructed; later views find it
// done.
void RegisterTexts() {
  static const bool done = [] {
    RegisterString(kIdsCommitQuestion, "Änderungen an %1 übernehmen?");
    return true;
  }();
  (void)done;
}
}  // namespace

// Must be created before the change it covers, since the snapshot is taken here; the repaint
// follows when the scope ends.
CViewEditing::CUndoStep::CUndoStep(CViewEditing& view) : m_view(view) { m_view.m_history.PushSnapshot(); }

CViewEditing::CUndoStep::~CUndoStep() { m_view.Invalidate(false); }

CViewEditing::CViewEditing() {
  RegisterTexts();
  RegisterCommands();
}

CViewEditing::~CViewEditing() = default;

void CViewEditing::RegisterCommands() {
  OnCommand(editcmd::Undo, [this] { OnEditUndo(); }, [this](CmdUI& ui) { ui.Enable(CanUndo()); });
  OnCommand(editcmd::Redo, [this] { OnEditRedo(); }, [this](CmdUI& ui) { ui.Enable(CanRedo()); });
  OnCommand(editcmd::Edit, [this] { OnEdit(); }, [this](CmdUI& ui) { ui.Enable(CanEdit()); });
  OnCommand(editcmd::Delete, [this] { OnDelete(); }, [this](CmdUI& ui) { ui.Enable(CanDelete()); });
}

// ---------------------------------------------------------------- commit protocol

void CViewEditing::SetDiagram(CDiagramBase* diagram) {
  // Comes before the history is restarted, because cancelling a segment drag still calls into the
  // connection being dragged.
  ForgetWorkingCopyPointers();
  m_document = diagram;
  if (!diagram || !m_history.Start(*diagram)) m_history.Clear();
  m_info.SetDiagram(diagram);
  TellFrame();
  ShowWorkingCopy(m_history.GetWorkingCopy());
}

bool CViewEditing::IsDiagramModified() { return m_history.IsModified(); }

// The copy is marked committed and the project modified only if the contents were really taken
// over. The document's diagram is returned in every case, so the result does not tell whether
// anything was copied.
CDiagramBase* CViewEditing::CommitDiagram() {
  CDiagramBase* copy = GetWorkingCopy();
  if (m_document && copy && m_history.IsModified() && m_document->CopyContentsFrom(*copy)) {
    m_history.MarkCommitted();
    MarkProjectModified();
  }
  return m_document;
}

// False means only that the user cancelled and the caller should stop. Answering no also gives
// true, but leaves the document's diagram as it was.
bool CViewEditing::QueryCommitDiagram() {
  if (!IsDiagramModified()) return true;
  const std::string name = m_document ? m_document->GetName() : std::string();
  switch (ShowMessage(FormatMessage(LoadString(kIdsCommitQuestion), name), MsgButtons::YesNoCancel,
                      MsgIcon::Question)) {
    case MsgAnswer::Yes: CommitDiagram(); return true;
    case MsgAnswer::Cancel: return false;
    default: return true;
  }
}

void CViewEditing::MarkProjectModified() {
  if (CProjectServices* project = GetProject()) project->SetModifiedFlag(true);
}

// ---------------------------------------------------------------- undo and redo

void CViewEditing::ShowWorkingCopy(CDiagramBase* copy) {
  ForgetWorkingCopyPointers();
  // The base version is called on purpose: this class's own SetDiagram would make the copy the
  // document and restart the history, losing the undo steps.
  CViewBase::SetDiagram(copy);
  Invalidate(false);
}

void CViewEditing::ForgetWorkingCopyPointers() {
  // A drag holds the element it moves.
  CancelTracking();
  CancelSegmentDrag();
  m_selection = nullptr;
  m_source = nullptr;
  m_connectMode = false;
  m_tracker.SetVisible(false);
}

void CViewEditing::OnEditUndo() {
  if (CDiagramBase* copy = m_history.Undo()) ShowWorkingCopy(copy);
}

void CViewEditing::OnEditRedo() {
  if (CDiagramBase* copy = m_history.Redo()) ShowWorkingCopy(copy);
}

// ---------------------------------------------------------------- selection

void CViewEditing::Select(CElementBase* element) {
  // Selecting an element deselects the info block, while passing null leaves the info block's
  // state alone. The tracker is not hidden during a running drag, which still needs it.
  m_selection = element;
  if (element) SetInfoSelected(false);
  if (!element && !m_tracker.IsTracking()) m_tracker.SetVisible(false);
  Invalidate(false);
}

void CViewEditing::BeginConnectMode(CElementBase* source) {
  if (!source) return;
  m_source = source;
  m_connectMode = true;
}

void CViewEditing::BeginConnectModeWithoutSource() {
  m_source = nullptr;
  m_connectMode = true;
}

bool CViewEditing::CanConnectSelection() const {
  return !m_connectMode && m_selection && m_selection->CanConnectFrom();
}

void CViewEditing::ConnectSelection() {
  if (CanConnectSelection()) BeginConnectMode(m_selection);
}

void CViewEditing::EndConnectMode() {
  m_source = nullptr;
  m_connectMode = false;
}

// A connection supplies its own bounds for this view; other elements have their model rectangle
// scaled by the zoom in percent. At zoom 150 a left edge of 200 becomes 300.
Rect CViewEditing::GetSelectionFrame(const CElementBase& element) const {
  if (auto* connection = dynamic_cast<const CConnection*>(&element)) return connection->GetBoundsRect(*this);
  const Rect r = element.GetRect();
  const int z = GetZoom();
  return Rect(MulDiv(r.left, z, 100), MulDiv(r.top, z, 100), MulDiv(r.right, z, 100), MulDiv(r.bottom, z, 100));
}

int CViewEditing::GetSelectionStyle(const CElementBase&) const {
  return trackerstyle::HatchedBorder | trackerstyle::ResizeInside;
}

int CViewEditing::GetSelectionHandles(const CElementBase&) const { return 0; }

// May clear the selection: when the frame's top left corner, taken relative to the scroll origin,
// is out of range, the element is deselected instead of framed. Callers have to test m_selection
// again afterwards.
void CViewEditing::UpdateSelectionTracker() {
  if (!m_selection) return;
  const Rect frame = GetSelectionFrame(*m_selection);
  const Point origin = GetScrollOrigin();
  if (!IsPointInRange(Point(frame.left - origin.x, frame.top - origin.y))) {
    m_selection = nullptr;
    m_tracker.SetVisible(false);
    return;
  }
  const Size min = TwipsToPixels(m_selection->GetMinSize());
  m_tracker.SetRect(DrawingToTrackerPixels(frame));
  // The converted size can carry a sign from the axis direction, but the tracker is given plain
  // magnitudes.
  m_tracker.SetMinSize(Size(std::abs(min.cx), std::abs(min.cy)));
  m_tracker.SetStyle(GetSelectionStyle(*m_selection));
  m_tracker.SetHandleMask(GetSelectionHandles(*m_selection));
  m_tracker.SetVisible(true);
}

Size CViewEditing::GetDiagramExtent() const {
  Size extent = CViewBase::GetDiagramExtent();
  // The info block is measured on the document's diagram, not on the working copy, and can only
  // enlarge the extent.
  if (m_document && GetWorkingCopy()) {
    Point info;
    m_document->GetInfoExtent(info);
    extent.cx = std::max(extent.cx, info.x);
    extent.cy = std::max(extent.cy, info.y);
  }
  return extent;
}

// The order of the tests sets the priority: a running drag, then printing, then the info block,
// then the selected element. In connect mode the element's tracker shows only if the view asks for
// it.
void CViewEditing::PlaceTracker() {
  if (m_tracker.IsTracking()) return;  // a running drag keeps its rectangle
  if (IsPrinting()) {
    m_tracker.SetVisible(false);
  } else if (IsInfoBlockSelected()) {
    UpdateInfoTracker();
  } else if (HasSelection() && (!m_connectMode || ShowsTrackerInConnectMode())) {
    UpdateSelectionTracker();
  } else {
    m_tracker.SetVisible(false);
  }
}

// ---------------------------------------------------------------- mouse

void CViewEditing::OfferClickToInfoBlock(Point diagram, Point mouse) {
  if (!m_connectMode && !HasSelection() && !m_source) {
    if (HitTestInfoBlock(diagram)) TrackInfoBlock(mouse);
    return;
  }
  SetInfoSelected(false);
  UpdateSelectionTracker();
}

bool CViewEditing::TrackSelection(Point mouse, TrackedDone done) {
  if (!m_selection) return false;
  UpdateSelectionTracker();
  // The tracker update above may just have dropped the selection.
  if (!m_selection) return false;
  CElementBase* element = m_selection;
  return StartTracking(mouse, [this, element, done](CSelectionTracker::Result result, const Rect& px) {
    // Undo and redo cancel a running drag, so the element is still there.
    if (result == CSelectionTracker::Result::Cancelled || element != m_selection) return;
    std::optional<Rect> moved;
    // Without a change the callback still runs, but with an empty rectangle, so it can tell a
    // plain click from a move.
    if (result == CSelectionTracker::Result::Changed) moved = TrackerPixelsToModel(px);
    done(*element, moved);
    Invalidate(false);
  });
}

bool CViewEditing::TrackSelectionMove(Point mouse) {
  return TrackSelection(mouse, [this](CElementBase& element, const std::optional<Rect>& moved) {
    // A position is accepted only right of and below the origin, with y negative downward: left
    // 300, top -200 is taken, left -20 is refused. A refused move takes no undo step and the
    // element keeps its rectangle.
    if (moved && moved->left > 0 && moved->top < 0) {
      CUndoStep step(*this);
      element.SetRect(*moved);
    }
    element.InvalidateLayout();
  });
}

Point CViewEditing::NearVisibleCorner(int dx, int dy) const {
  const Rect visible = GetVisibleRect();
  return Point(visible.left + dx, visible.top + dy);
}

void CViewEditing::OnLButtonDblClk(const MouseEvent&) {
  if (!m_connectMode) OnEdit();
}

void CViewEditing::OnRButtonDown(const MouseEvent& e) {
  CancelSegmentDrag();
  const Point p = ToDiagram(e);
  SetLastRightClick(p);
  // In connect mode a right click only abandons the connection and the selection; no menu appears.
  if (m_connectMode) {
    EndConnectMode();
    Select(nullptr);
    return;
  }
  Select(HitTestWorkingCopy(p));
  if (m_selection) UpdateSelectionTracker();
  // Chosen after the tracker update, which may have deselected the element; menu 1 then gives way
  // to menu 0.
  ShowContextMenu(m_selection ? 1 : 0, e.pos);
}

// ---------------------------------------------------------------- route segments

bool CViewEditing::BeginSegmentDrag(CConnection& connection, Point diagram) {
  // An earlier drag is cancelled even if the new connection then refuses to start one.
  CancelSegmentDrag();
  if (!connection.BeginSegmentDrag(diagram.x, diagram.y)) return false;
  m_dragged = &connection;
  // With the mouse captured, moves and the button release still arrive when the pointer leaves the
  // window.
  if (CViewWindow* w = GetWindow()) w->SetCapture();
  return true;
}

void CViewEditing::CancelSegmentDrag() {
  if (!m_dragged) return;
  m_dragged->CancelSegmentDrag();
  // Cleared before the capture is released: if that leads to OnCaptureLost, the call comes back
  // here and returns at the first test.
  m_dragged = nullptr;
  if (CViewWindow* w = GetWindow(); w && w->HasCapture()) w->ReleaseCapture();
  Invalidate(false);
}

// A segment drag counts as tracking too, although the base class knows nothing of it.
bool CViewEditing::IsTracking() const { return CViewBase::IsTracking() || m_dragged != nullptr; }

void CViewEditing::OnMouseMove(const MouseEvent& e) {
  if (m_dragged) {
    const Point p = ToDiagram(e);
    m_dragged->MoveSegmentDrag(p.x, p.y);
    Invalidate(false);
    return;
  }
  if (m_connectMode) {
    if (CViewWindow* w = GetWindow()) w->SetCursorShape(GetConnectModeCursor());
    return;
  }
  CViewBase::OnMouseMove(e);
}

void CViewEditing::OnLButtonUp(const MouseEvent& e) {
  if (!m_dragged) return;
  CConnection* dragged = m_dragged;
  // Cleared before the capture is released, so that OnCaptureLost cannot cancel the drag that is
  // about to be completed.
  m_dragged = nullptr;
  const Point p = ToDiagram(e);
  // Takes the release point as the last position, which no mouse move need have reported.
  dragged->MoveSegmentDrag(p.x, p.y);
  if (CViewWindow* w = GetWindow(); w && w->HasCapture()) w->ReleaseCapture();
  dragged->EndSegmentDrag();
  Invalidate(false);
}

void CViewEditing::OnKeyDown(const KeyEvent& e) {
  if (e.key == vk::Escape) CancelSegmentDrag();
}

void CViewEditing::OnCaptureLost() { CancelSegmentDrag(); }

void CViewEditing::DrawSegmentDrag(DrawContext& dc) {
  if (m_dragged && !IsPrinting()) m_dragged->DrawSegmentDrag(dc, *this);
}

void CViewEditing::ShowContextMenu(int subMenu, Point client) {
  const int chosen = TrackPopupMenu(GetContextMenu(subMenu), client);
  // Zero means that no command was chosen from the menu.
  if (chosen) GetMenuRoute().Execute(chosen);
  Invalidate(false);
}

// ---------------------------------------------------------------- commands

void CViewEditing::OnEdit() {
  // The info block comes first; the selected element is edited only if the info block did not take
  // the command.
  if (EditInfoBlock()) return;
  EditSelection();
}

void CViewEditing::EditSelection() {
  if (!m_selection) return;
  CUndoStep step(*this);
  m_selection->Edit();
}

bool CViewEditing::CanEdit() const {
  if (m_connectMode || !m_selection) return false;
  // An element without a dialog has nothing to edit.
  const int dialog = m_selection->GetEditTemplateId();
  return dialog != 0 && CanRunDialog(dialog);
}

void CViewEditing::OnDelete() {
  if (!CanDelete()) return;
  {
    CUndoStep step(*this);
    std::unique_ptr<CElementBase> removed = RemoveFromWorkingCopy(m_selection);
    if (removed) {
      // The removed element is destroyed when this block ends, so the selection lets go of it
      // first and passes to the diagram's first element, if there is one. If nothing was removed,
      // the selection stays.
      m_selection = nullptr;
      Select(GetFirstElement());
    }
  }
  Invalidate(true);
}

bool CViewEditing::CanDelete() const { return GetWorkingCopy() && m_selection && !m_connectMode; }

// ---------------------------------------------------------------- updates and focus

void CViewEditing::OnUpdate() {
  if (GetWorkingCopy()) InvalidateWorkingCopyLayout();
  CViewBase::OnUpdate();
}

void CViewEditing::OnBeginPrinting(DrawContext& dc, CPrintInfo& info) {
  // The layout is discarded before printing and again after it, so that positions worked out for
  // one device are not kept for the other.
  if (GetWorkingCopy()) InvalidateWorkingCopyLayout();
  CViewBase::OnBeginPrinting(dc, info);
}

void CViewEditing::OnEndPrinting(DrawContext& dc, CPrintInfo& info) {
  if (GetWorkingCopy()) InvalidateWorkingCopyLayout();
  CViewBase::OnEndPrinting(dc, info);
}

// Tells the frame again on focus, so its palette and view state follow the view now in use.
void CViewEditing::OnSetFocus() {
  CViewBase::OnSetFocus();
  TellFrame();
}

void CViewEditing::TellFrame() {
  CViewFrameHooks* hooks = Hooks();
  if (!hooks) return;
  hooks->SetPaletteKind(GetPaletteKind());
  CDiagramBase* copy = GetWorkingCopy();
  // 0 stands for no working copy, -1 for an analysis diagram and 1 for any other.
  const int mode = !copy ? 0 : copy->IsAnalysis() ? -1 : 1;
  hooks->SetViewState(mode, GetZoom(), this);
}
