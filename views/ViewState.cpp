/*
 * Menu and palette commands, mouse presses and drawing all work on the base's working copy, which
 * is cast to a state diagram on every access. Insertions, deletions and accepted edits open an
 * undo step before they change the copy, and the selection follows the change. A transition takes
 * two actions: a command makes the selected element the source and enters transition mode, then a
 * left press on a fitting target creates it. A press can also start dragging a route or moving an
 * element, after which the list is sorted again so that hit order and drawing order still agree.
 */
#include "views/ViewState.h"

#include <algorithm>
#include <string>

#include "model/Connection.h"
#include "model/DiagramState.h"
#include "model/ElementInfoBox.h"
#include "model/ElementState.h"
#include "views/StateViewRequests.h"

namespace {
// A new group state's size; every other element takes its size from itself.
constexpr int kGroupSize = 2700;
// Palette tools place new elements this far from the visible top-left corner.
constexpr Point kToolOffset{300, -300};
}  // namespace

CViewState::CViewState() { RegisterCommands(); }

CViewState::~CViewState() = default;

void CViewState::RegisterCommands() {
  auto creatable = [this](CmdUI& ui) { ui.Enable(CanCreate()); };
  // The menu commands read the right-click point when they run, not when they are registered. The
  // local copy outlives the call, so passing its address is enough. The palette ids below pass no
  // point and get the default position.
  for (int id : {statecmd::NewStart, statecmd::NewEnd, statecmd::NewHistory, statecmd::NewDeepHistory,
                 statecmd::NewState, statecmd::NewGroup}) {
    OnCommand(id, [this, id] {
      const Point at = GetLastRightClick();
      CreateStateElement(id, &at);
    }, creatable);
  }
  for (int id : {statecmd::ToolStart, statecmd::ToolEnd, statecmd::ToolHistory, statecmd::ToolDeepHistory,
                 statecmd::ToolState, statecmd::ToolGroup})
    OnCommand(id, [this, id] { CreateStateElement(id); }, creatable);
  OnCommand(statecmd::NewInfoBoxAtPoint, [this] {
    const Point at = GetLastRightClick();
    CreateInfoBox(&at);
  }, [this](CmdUI& ui) { ui.Enable(GetStateCopy() != nullptr); });
  OnCommand(statecmd::NewInfoBox, [this] { CreateInfoBox(nullptr); }, creatable);
  OnCommand(statecmd::NewTransition, [this] { OnNewTransition(); }, [this](CmdUI& ui) {
    const CElementBase* element = GetSelectedElement();
    ui.Enable(element && element->CanConnectFrom() && !IsTransitionMode());
  });
}

// ---------------------------------------------------------------- selection

CDiagramState* CViewState::GetStateCopy() const { return dynamic_cast<CDiagramState*>(GetWorkingCopy()); }

// The base keeps one selection for elements and transitions alike, so the cast sorts them apart.
// OnLButtonDown relies on the null result to keep a transition from being moved like an element.
CElementBase* CViewState::GetSelectedElement() const {
  CElementBase* s = GetSelection();
  return s && !dynamic_cast<CConnection*>(s) ? s : nullptr;
}

CConnection* CViewState::GetSelectedTransition() const { return dynamic_cast<CConnection*>(GetSelection()); }

// The first hit wins, so the list order decides between overlapping elements: a small state ahead
// of its group is found before the group. The pointer returned stays owned by the list.
CElementBase* CViewState::HitTestList(Point p, const CElementList& list) {
  for (const auto& item : list.GetItems())
    if (item->HitTest(p.x, p.y)) return item.get();
  return nullptr;
}

CConnection* CViewState::HitTestList(Point p, const std::vector<std::unique_ptr<CConnection>>& list) {
  for (const auto& t : list)
    if (t->HitTest(p.x, p.y)) return t.get();
  return nullptr;
}

CElementBase* CViewState::HitTestWorkingCopy(Point p) const {
  const CDiagramState* copy = GetStateCopy();
  if (!copy) return nullptr;
  // Elements come before transitions here, which gives the right click its preference.
  // OnLButtonDown does not use this method, because it needs the opposite order.
  if (CElementBase* element = HitTestList(p, copy->GetElements())) return element;
  return HitTestList(p, copy->GetTransitions());
}

// An existing selection blocks creation. Since a new element is selected at once, the creating
// commands stay disabled until that selection is cleared.
bool CViewState::CanCreate() const { return GetStateCopy() && !GetSelection(); }

// ---------------------------------------------------------------- creating

Point CViewState::DefaultPosition() const {
  // Model y values fall towards the bottom, so the negative offset leads down into the visible
  // part: a corner at (1000, -2000) gives (1300, -2300).
  const Rect visible = GetVisibleRect();
  return {visible.left + kToolOffset.x, visible.top + kToolOffset.y};
}

// The element is built first and the undo step opened only afterwards, so that a missing working
// copy or an unknown command returns without leaving a step behind.
void CViewState::CreateStateElement(int command, const Point* at) {
  CDiagramState* copy = GetStateCopy();
  if (!copy) return;
  std::unique_ptr<CElementBase> element;
  bool group = false;
  switch (command) {
    case statecmd::NewStart:
    case statecmd::ToolStart: element = std::make_unique<CElementStartEnd>(copy, true); break;
    case statecmd::NewEnd:
    case statecmd::ToolEnd: element = std::make_unique<CElementStartEnd>(copy, false); break;
    case statecmd::NewHistory:
    case statecmd::ToolHistory: element = std::make_unique<CElementHistory>(copy, false); break;
    case statecmd::NewDeepHistory:
    case statecmd::ToolDeepHistory: element = std::make_unique<CElementHistory>(copy, true); break;
    case statecmd::NewState:
    case statecmd::ToolState: {
      // The count covers the whole element list and is taken before the insertion: a state in an
      // empty diagram is called "Zustand0", one added after a start point and a note "Zustand2".
      auto state = std::make_unique<CElementState>(copy);
      // Numbered by the elements there are before it.
      state->SetName("Zustand" + std::to_string(copy->GetElements().GetCount()));
      element = std::move(state);
      break;
    }
    case statecmd::NewGroup:
    case statecmd::ToolGroup:
      element = std::make_unique<CElementGroupState>(copy, 0);
      group = true;
      break;
    default: return;
  }
  const Point p = at ? *at : DefaultPosition();
  // The bottom edge is the top minus the size, as y falls downwards. A group at (500, -400) gets
  // the edges 500, -400, 3200, -3100; any other kind starts as an empty rectangle at the point.
  const Rect r = group ? Rect(p.x, p.y, p.x + kGroupSize, p.y - kGroupSize) : Rect(p.x, p.y, p.x, p.y);
  CUndoStep step(*this);
  // Ownership passes to the copy here and the local pointer is empty afterwards, so selecting and
  // placing must go through the returned pointer.
  CElementBase* added = copy->InsertElement(std::move(element));
  Select(added);
  added->SetRect(r);
}

void CViewState::CreateInfoBox(const Point* at) {
  CDiagramState* copy = GetStateCopy();
  if (!copy) return;
  const Point p = at ? *at : DefaultPosition();
  CUndoStep step(*this);
  CElementBase* added = copy->InsertElement(std::make_unique<CElementInfoBox>());
  Select(added);
  added->SetRect(p.x, p.y, p.x, p.y);
}

// The enable handler's conditions are tested again because this method is public and can be called
// without the menu.
void CViewState::OnNewTransition() {
  CElementBase* element = GetSelectedElement();
  if (!element || !element->CanConnectFrom() || IsTransitionMode()) return;
  BeginConnectMode(element);
}

void CViewState::CreateTransition(CElementBase& target) {
  CDiagramState* copy = GetStateCopy();
  CElementBase* source = GetConnectionSource();
  if (!copy || !source) return;
  // The source was read above, before EndConnectMode, and both ends are set before the transition
  // is handed over to the copy.
  CUndoStep step(*this);
  auto transition = std::make_unique<CConnection>();
  transition->SetEnd1(source);
  transition->SetEnd2(&target);
  transition->SetKind(kConnectionLinkOrTransition);
  transition->SetEndArrow(1);
  copy->AddTransition(std::move(transition));
  EndConnectMode();
  // With nothing selected, OnLButtonDown, which reads the selection again after this call, does
  // not start moving the target with the same press.
  Select(nullptr);
}

void CViewState::SortStatesByNesting() {
  if (CDiagramState* copy = GetStateCopy()) copy->SortElementsBySize();
}

// ---------------------------------------------------------------- editing

void CViewState::EditSelection() {
  CConnection* transition = GetSelectedTransition();
  if (!transition) {
    CViewEditing::EditSelection();
    return;
  }
  // This is a reference into the transition itself, so whatever is written to it changes the
  // working copy directly.
  CElementEvent& label = transition->GetEvent();
  // The dialog offers the operations of the class the diagram belongs to.
  label.SetOwner(GetStateCopy());
  EditTransitionRequest request(label);
  // The dialog works on request.working. Its content reaches the label only on OK, so cancelling
  // brings neither new text nor an undo step.
  if (RunModalDialog(request) == kIdOk) {
    CUndoStep step(*this);
    label.CopyFrom(request.working);
    // The new text makes the layouts of both the label and the transition stale, so each is
    // discarded.
    label.InvalidateLayout();
    transition->SetName(label.GetLabelText());
    transition->InvalidateLayout();
  }
  Invalidate(false);
}

bool CViewState::CanEdit() const {
  if (!GetSelectedTransition()) return CViewEditing::CanEdit();
  return !IsTransitionMode() && CanRunDialog(EditTransitionRequest::kTemplateId);
}

void CViewState::OnDelete() {
  CConnection* transition = GetSelectedTransition();
  if (!transition) {
    CViewEditing::OnDelete();
    return;
  }
  if (!CanDelete()) return;
  {
    // The inner block ends the undo step before the repaint. The selection is dropped only if the
    // transition was really removed; keeping it then would leave the base pointing at something no
    // longer in the diagram.
    CUndoStep step(*this);
    if (GetStateCopy()->RemoveTransition(transition)) Select(nullptr);
  }
  Invalidate(true);
}

// ---------------------------------------------------------------- hooks

std::vector<MenuItem> CViewState::GetContextMenu(int subMenu) const {
  // OnRButtonDown passes 0 when the click hit nothing and 1 when it hit an element or a
  // transition.
  if (subMenu == 0) {
    return {
        MenuItem{0, "Einfügen",
                 {MenuItem{statecmd::NewStart, "Neuer Startpunkt", {}},
                  MenuItem{statecmd::NewEnd, "Neuer Endpunkt", {}},
                  MenuItem{statecmd::NewState, "Neuer Zustand", {}},
                  MenuItem{statecmd::NewGroup, "Neuer Gruppenzustand", {}},
                  MenuItem{statecmd::NewHistory, "Neuer History Zustand", {}},
                  MenuItem{statecmd::NewDeepHistory, "Neuer Deep History Zustand", {}}}},
        MenuItem::Separator(),
        MenuItem{statecmd::Workspace, "&Arbeitsbereich", {}},
        MenuItem{statecmd::DiagramInfo, "&Diagramminfo", {}},
    };
  }
  return {MenuItem{editcmd::Edit, "Bearbeiten", {}}, MenuItem{editcmd::Delete, "Löschen", {}}};
}

void CViewState::InvalidateWorkingCopyLayout() {
  if (CDiagramState* copy = GetStateCopy()) copy->InvalidateAll();
}

std::unique_ptr<CElementBase> CViewState::RemoveFromWorkingCopy(const CElementBase* element) {
  CDiagramState* copy = GetStateCopy();
  // The caller receives ownership of the removed element, or null if there is no working copy.
  return copy ? copy->RemoveElement(element) : nullptr;
}

CElementBase* CViewState::GetFirstElement() const {
  const CDiagramState* copy = GetStateCopy();
  return copy ? copy->GetAt(0) : nullptr;
}

Rect CViewState::GetSelectionFrame(const CElementBase& element) const {
  if (auto* transition = dynamic_cast<const CConnection*>(&element)) return transition->GetBoundsRect(*this);
  return element.GetDeviceRect();
}

int CViewState::GetSelectionStyle(const CElementBase& element) const {
  if (dynamic_cast<const CConnection*>(&element)) return trackerstyle::HatchedBorder;
  return element.GetTrackerStyle();
}

int CViewState::GetSelectionHandles(const CElementBase& element) const {
  // A transition offers no handles, since its route is changed by dragging a segment and not by
  // resizing a frame.
  if (dynamic_cast<const CConnection*>(&element)) return 0;
  return element.GetTrackerHandleMask();
}

// ---------------------------------------------------------------- drawing

void CViewState::OnDraw(DrawContext& dc) {
  if (!IsPrinting() && IsPageRasterShown()) DrawPageRaster(dc);
  CDiagramState* copy = GetStateCopy();
  // From the tail: the head element lies on top.
  if (copy) {
    const CElementList::Items& items = copy->GetElements().GetItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->Draw(dc, *this);
  }
  DrawDiagramInfo(dc);
  if (copy) {
    // Transitions are drawn after the elements and so lie over them, which matches the left click
    // testing them first. Going backwards puts the first one, which HitTestList finds first, on
    // top.
    const auto& transitions = copy->GetTransitions();
    for (auto it = transitions.rbegin(); it != transitions.rend(); ++it) (*it)->Draw(dc, *this);
  }
  DrawSegmentDrag(dc);
  // The tracker comes last because an element's frame is taken from the rectangle of its latest
  // drawing.
  PlaceTracker();
}

// ---------------------------------------------------------------- mouse

void CViewState::OnLButtonDown(const MouseEvent& e) {
  CDiagramState* copy = GetStateCopy();
  if (!copy) return;
  const Point p = ToDiagram(e);
  CConnection* transition = HitTestList(p, copy->GetTransitions());
  CElementBase* element = transition ? nullptr : HitTestList(p, copy->GetElements());
  Select(transition ? static_cast<CElementBase*>(transition) : element);

  if (transition) {
    // Every click on a transition is a step, whether its route moves or not.
    CUndoStep step(*this);
    BeginSegmentDrag(*transition, p);
  }
  if (IsTransitionMode()) {
    // A press on a transition leaves element null as well, so it ends the mode just like a press
    // on empty ground. The source itself is not excluded as a target: a state can be joined to
    // itself if it accepts both ends.
    if (!element) {
      EndConnectMode();
    } else if (GetConnectionSource()->CanConnectFrom() && element->CanConnectTo()) {
      CreateTransition(*element);
    }
    // Otherwise the mode stays and the element that cannot end a
    // transition is selected.
  }

  OfferClickToInfoBlock(p, e.pos);
  // The selection is read afresh, as CreateTransition may have cleared it since the press was
  // evaluated.
  CElementBase* selected = GetSelectedElement();
  if (!IsInfoBlockSelected() && selected && selected->CanMove()) {
    TrackSelection(e.pos, [this](CElementBase& moved, const std::optional<Rect>& frame) {
      if (!frame) return;
      Rect to = *frame;
      if (GetTracker().GetTrackedHit() == CSelectionTracker::HitMiddle) {
        // Moved, not resized: the element keeps its size in model units
        // rather than the frame's, which is rounded to pixels.
        const Rect r = moved.GetRect();
        // An element 1000 wide and 600 high whose frame is dropped at (250, -300) gets the edges
        // 250, -300, 1250, -900.
        to = Rect(to.left, to.top, to.left + (r.right - r.left), to.top - (r.top - r.bottom));
      }
      // Only inside the diagram area.
      if (to.left >= 0 && to.top <= 0) {
        // Just the left and top edges are tested. A frame dropped at left -10 is refused: the
        // element keeps its rectangle and no undo step arises.
        CUndoStep step(*this);
        moved.SetRect(to);
      }
      moved.InvalidateLayout();
      SortStatesByNesting();
    });
  }
  Invalidate(false);
}

void CViewState::OnRButtonDown(const MouseEvent& e) {
  CancelSegmentDrag();
  if (IsTransitionMode()) {
    EndConnectMode();
    Select(nullptr);
  }
  const Point p = ToDiagram(e);
  // The point must be stored before the menu opens, because the inserting commands chosen there
  // read it as their position.
  SetLastRightClick(p);
  Select(HitTestWorkingCopy(p));
  if (GetSelection()) UpdateSelectionTracker();
  Invalidate(false);
  ShowContextMenu(GetSelection() ? 1 : 0, e.pos);
}

void CViewState::OnMouseMove(const MouseEvent& e) {
  // A transition's frame only marks it: no cursor of the tracker's.
  if (!IsTracking() && !IsTransitionMode() && GetSelectedTransition()) {
    if (CViewWindow* w = GetWindow()) w->SetCursorShape(CursorShape::Arrow);
    return;
  }
  CViewEditing::OnMouseMove(e);
}
