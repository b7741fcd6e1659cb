/*
 * Edits a sequence diagram whose selection is one of three things: a role, an activation or an
 * info box. Info boxes use the base view's selection, while roles and activations have pointers of
 * their own here, so selecting, framing, editing and deleting are overridden to look at all three.
 * Messages are drawn in a mode of two steps, in which first a source activation is picked and then
 * a target, or a new object is made as the target. Handlers check their conditions, open an undo
 * step and then change the working copy; a drag changes it only when it ends.
 */
#include "views/ViewSequence.h"

#include <cstdlib>

#include "model/Activation.h"
#include "model/DiagramSequence.h"
#include "model/ElementDrawing.h"
#include "model/ElementInfoBox.h"
#include "model/Role.h"
#include "model/SequenceDialogRequests.h"
#include "platform/core/Ui.h"

namespace {
// Where a diagram without an actor gets it, and how long its lifeline is.
constexpr int kActorX = 1000, kActorY = -1000, kLifelineLength = 8000;
// "Anordnen" puts the actor's head with its centre at x 1000 and its top at y -250.
constexpr int kArrangeX = 1000, kArrangeTop = -250;
// Palette kinds of analysis and design diagrams.
constexpr int kPaletteAnalysis = 3, kPaletteDesign = 6;
// Handles of the selection frame: the bottom one, the top and bottom ones.
constexpr int kHandleBottom = 0x40, kHandlesTopBottom = 0x50;
// The least frame height for activations and info boxes, in model units; at zoom 50 it counts as
// 150 before the conversion to pixels. Roles work out their own.
constexpr int kMinHeight = 300;

MenuItem Item(int id, const char* text) { return MenuItem{id, text, {}}; }
}  // namespace

CViewSequence::CViewSequence() { RegisterCommands(); }

CViewSequence::~CViewSequence() = default;

// Null without a working copy or for another kind of diagram, so the callers test the result.
CDiagramSequence* CViewSequence::GetSequence() const { return dynamic_cast<CDiagramSequence*>(GetWorkingCopy()); }

void CViewSequence::SetDiagram(CDiagramBase* diagram) {
  CViewEditing::SetDiagram(diagram);
  CDiagramSequence* copy = GetSequence();
  if (!copy || copy->GetActor()) return;
  // The actor goes first, where the diagram looks for it, so that opening
  // the diagram again finds it.
  copy->InsertRoleAtHead(std::make_unique<CRole>(copy, Point(kActorX, kActorY), kLifelineLength, 0, 1));
  MarkWorkingCopyChanged();
}

// Without a sequence diagram the answer is false, and the palette is then the analysis one.
bool CViewSequence::IsDesign() const {
  const CDiagramSequence* copy = GetSequence();
  return copy && !copy->IsAnalysis();
}

int CViewSequence::GetPaletteKind() const { return IsDesign() ? kPaletteDesign : kPaletteAnalysis; }

// ---------------------------------------------------------------- commands

void CViewSequence::RegisterCommands() {
  auto modeOff = [this](CmdUI& ui) { ui.Enable(GetSequence() && !IsMessageMode()); };
  // Creating objects runs their dialog.
  auto objectsOff = [this](CmdUI& ui) {
    ui.Enable(GetSequence() && !IsMessageMode() && CanRunDialog(EditRoleRequest::kTemplateId));
  };
  auto connect = [this](CmdUI& ui) {
    ui.Enable(IsMessageMode() && m_source && CanRunDialog(EditRoleRequest::kTemplateId));
  };
  // The argument is worked out before the call, so each caller tests its pointer for null within
  // the condition it passes. The lambda holds nothing but the view, which lets the command
  // handlers below keep copies of it.
  auto designOnly = [this](bool condition) { return IsDesign() && !IsMessageMode() && condition; };
  auto onlyActivation = [this] { return m_activation && !m_role && !GetSelectedInfoBox() && !IsMessageMode(); };

  OnCommand(seqcmd::NewObjectAtPoint, [this] { OnNewObject(GetLastRightClick()); }, objectsOff);
  OnCommand(seqcmd::NewObject, [this] { if (auto* d = GetSequence()) OnNewObject(d->GetNewRolePosition()); },
            objectsOff);
  OnCommand(seqcmd::StartMessage, [this] { OnStartMessage(); }, modeOff);
  OnCommand(seqcmd::StartMessageTool, [this] { OnStartMessage(); }, modeOff);
  OnCommand(seqcmd::ConnectObject, [this] { OnConnectObject(); }, connect);
  OnCommand(seqcmd::ConnectObjectTool, [this] { OnConnectObject(); }, connect);
  OnCommand(seqcmd::Branch, [this] { OnBranch(); },
            [=, this](CmdUI& ui) { ui.Enable(designOnly(m_activation && m_activation->CanBranch())); });
  // Several palette tools are enabled by the mode alone, whatever is selected. Their handlers
  // therefore repeat the full condition and return without an undo step when it does not hold.
  OnCommand(seqcmd::BranchTool, [this] { OnBranch(); }, modeOff);
  // The order matters: onlyActivation proves that an activation is selected before it is used.
  auto destroy = [=, this](CmdUI& ui) { ui.Enable(onlyActivation() && m_activation->CanDestroyTargetLifeline()); };
  auto undestroy = [=, this](CmdUI& ui) { ui.Enable(onlyActivation() && m_activation->IsTargetLifelineDestroyed()); };
  OnCommand(seqcmd::DestroyLifeline, [this] { OnSetDestroyed(true); }, destroy);
  OnCommand(seqcmd::DestroyLifelineTool, [this] { OnSetDestroyed(true); }, destroy);
  OnCommand(seqcmd::UndoDestruction, [this] { OnSetDestroyed(false); }, undestroy);
  OnCommand(seqcmd::UndoDestructionTool, [this] { OnSetDestroyed(false); }, undestroy);
  OnCommand(seqcmd::Arrange, [this] { OnArrange(); }, modeOff);
  OnCommand(seqcmd::ArrangeTool, [this] { OnArrange(); }, modeOff);
  OnCommand(seqcmd::NewLifeline, [this] { OnNewLifeline(); },
            [=, this](CmdUI& ui) { ui.Enable(designOnly(m_role && m_role->IsInitialObject())); });
  OnCommand(seqcmd::NewLifelineTool, [this] { OnNewLifeline(); }, modeOff);
  OnCommand(seqcmd::RemoveLifeline, [this] { OnRemoveLifeline(); },
            [=, this](CmdUI& ui) { ui.Enable(designOnly(m_role && m_role->HasSeveralLifelines())); });
  OnCommand(seqcmd::RemoveLifelineTool, [this] { OnRemoveLifeline(); }, modeOff);
  OnCommand(seqcmd::ShowReturns, [this] { OnShowReturns(); }, [this](CmdUI& ui) {
    const CDiagramSequence* copy = GetSequence();
    ui.Enable(IsDesign());
    ui.SetCheck(copy && copy->IsShowReturns());
  });
  OnCommand(seqcmd::NewInfoBoxAtPoint, [this] { OnNewInfoBox(GetLastRightClick()); }, modeOff);
  OnCommand(seqcmd::NewInfoBox, [this] { if (auto* d = GetSequence()) OnNewInfoBox(d->GetNewRolePosition()); },
            modeOff);
}

// The source activation is this view's own member, which the base's EndConnectMode does not know.
// Leaving the mode any other way would keep a stale source for the next message.
void CViewSequence::EndMessageMode() {
  m_source = nullptr;
  EndConnectMode();
}

void CViewSequence::OnNewObject(Point at) {
  CDiagramSequence* copy = GetSequence();
  if (!copy || IsMessageMode()) return;
  const CRole* actor = copy->GetActor();
  // A new object's lifeline is as long as the actor's, so that they match after the actor has been
  // stretched; 8000 applies only when there is no actor.
  const int length = actor ? actor->GetLifelineLength() : kLifelineLength;
  {
    // The step stays also when the dialog is cancelled.
    CUndoStep step(*this);
    auto role = std::make_unique<CRole>(copy, at, length, 1, 0);
    ClearSelection();
    // On Cancel the role is never added and is destroyed with its pointer, and nothing stays
    // selected.
    if (role->Edit()) m_role = copy->AddRole(std::move(role));
  }
  m_activation = nullptr;
  EndMessageMode();
  SetInfoSelected(false);
  Invalidate(false);
}

void CViewSequence::OnStartMessage() {
  if (!GetSequence() || IsMessageMode()) return;
  ClearSelection();
  m_source = nullptr;
  // The kind is remembered until the message is made, by a click on a target or by creating an
  // object: 0 for a message started here, 1 for a branch.
  m_messageKind = 0;
  BeginConnectModeWithoutSource();
  Invalidate(false);
}

void CViewSequence::OnBranch() {
  if (IsMessageMode() || !m_activation || !m_activation->CanBranch()) return;
  // Kept in a local because ClearSelection sets m_activation to null. With the source already
  // known, the next click picks the target.
  CActivation* source = m_activation;
  ClearSelection();
  m_messageKind = 1;
  BeginConnectModeWithoutSource();
  m_source = source;
  Invalidate(false);
}

void CViewSequence::OnConnectObject() {
  CDiagramSequence* copy = GetSequence();
  if (!copy || !IsMessageMode() || !m_source) return;
  // Opened before ConnectNewObject, which already attaches a message to the source. One undo then
  // takes back both the message and the object.
  CUndoStep step(*this);
  std::unique_ptr<CRole> role = m_source->ConnectNewObject(m_messageKind);
  ClearSelection();
  EndMessageMode();
  SetInfoSelected(false);
  if (!role) return;
  // Taken before ownership moves to the diagram; moving a unique_ptr does not change the object's
  // address.
  m_role = role.get();
  if (role->Edit()) {
    copy->AddRole(std::move(role));
    return;
  }
  // Cancelled: the creating message goes first, so that no activation of
  // the diagram is left pointing into the deleted object.
  role->RemoveIncomingMessages();
  role.reset();
  m_role = nullptr;
}

void CViewSequence::OnSetDestroyed(bool destroyed) {
  if (IsMessageMode() || !m_activation || m_role || GetSelectedInfoBox()) return;
  // Destroying needs a lifeline that can be destroyed, undoing needs one that is destroyed. A
  // command that would change nothing ends here, before the undo step.
  if (destroyed ? !m_activation->CanDestroyTargetLifeline() : !m_activation->IsTargetLifelineDestroyed()) return;
  CUndoStep step(*this);
  m_activation->GetTargetLifelineEnd()->SetDestroyed(destroyed ? 1 : 0);
}

void CViewSequence::OnArrange() {
  CDiagramSequence* copy = GetSequence();
  if (!copy || IsMessageMode()) return;
  CRole* actor = copy->GetActor();
  if (!actor) return;
  Rect head = actor->GetActorHeadRect();
  // A head from x 600 to 1000 with its top at -1000 has its centre at 800, so dx is 200 and dy is
  // 750. It ends at x 800 to 1200 with its top at -250.
  const int dx = kArrangeX - (head.left + head.right) / 2;
  const int dy = kArrangeTop - head.top;
  if (dx == 0 && dy == 0) return;  // in place already: nothing changes
  head.OffsetRect(dx, dy);
  CUndoStep step(*this);
  // MoveRole is given the head's target rectangle, not the distance.
  copy->MoveRole(actor, head);
}

void CViewSequence::OnNewLifeline() {
  if (IsMessageMode() || !m_role || !m_role->IsInitialObject()) return;
  CUndoStep step(*this);
  m_role->AddLifeline();
}

void CViewSequence::OnRemoveLifeline() {
  if (IsMessageMode() || !m_role || !m_role->HasSeveralLifelines()) return;
  CUndoStep step(*this);
  m_role->RemoveLastLifeline();
}

void CViewSequence::OnShowReturns() {
  CDiagramSequence* copy = GetSequence();
  if (!copy || copy->IsAnalysis()) return;
  CUndoStep step(*this);
  copy->SetShowReturns(copy->IsShowReturns() ? 0 : 1);
}

void CViewSequence::OnNewInfoBox(Point at) {
  CDiagramSequence* copy = GetSequence();
  if (!copy || IsMessageMode()) return;
  CUndoStep step(*this);
  ClearSelection();
  m_source = nullptr;
  auto box = std::make_unique<CElementInfoBox>();
  box->SetRect(at.x, at.y, at.x, at.y);  // the text gives the size
  Select(copy->AddNote(std::move(box)));
}

// Activation, role and info box are asked in the same order as in EditSelection, so the answer
// belongs to the element that will be edited. The actor has no dialog here.
bool CViewSequence::CanEdit() const {
  if (IsMessageMode()) return false;
  if (m_activation) return CanRunDialog(EditActivationRequest::kTemplateId);
  if (m_role) return m_role != GetSequence()->GetActor() && CanRunDialog(EditRoleRequest::kTemplateId);
  return CViewEditing::CanEdit();
}

bool CViewSequence::CanDelete() const {
  if (IsMessageMode() || !GetSequence()) return false;
  // The actor cannot be deleted, which keeps the one that SetDiagram makes sure of.
  if (m_role) return m_role != GetSequence()->GetActor();
  return m_activation || GetSelectedInfoBox();
}

void CViewSequence::EditSelection() {
  if (!CanEdit()) return;
  CUndoStep step(*this);
  if (m_activation) m_activation->Edit();
  else if (m_role) m_role->Edit();
  else if (CElementInfoBox* box = GetSelectedInfoBox()) box->Edit();
}

void CViewSequence::OnDelete() {
  if (!CanDelete()) return;
  CDiagramSequence* copy = GetSequence();
  {
    CUndoStep step(*this);
    if (m_activation) {
      // When Remove succeeds the activation belongs to nobody else and is deleted here; otherwise
      // it stays in place and selected.
      if (m_activation->Remove()) {
        delete m_activation;
        m_activation = nullptr;
      }
    } else if (m_role) {
      // The messages that lead to the role go first, because their activations refer to it. If
      // that fails, the role stays.
      if (m_role->RemoveIncomingMessages()) {
        copy->RemoveRole(m_role);
        // Role 0 is the actor, placed at the head when the diagram is opened, so role 1 is the
        // next object to select.
        m_role = copy->GetRole(1);
      }
    } else if (CElementInfoBox* box = GetSelectedInfoBox()) {
      if (copy->RemoveNote(box)) Select(copy->GetNotes().empty() ? nullptr : copy->GetNotes().front().get());
    }
    // Deselected before the empty roles are removed, so that m_role is not left pointing to one of
    // them.
    if (m_role && m_role->GetLifelineCount() == 0) m_role = nullptr;
    copy->RemoveEmptyRoles();
  }
  Invalidate(true);
}

// ---------------------------------------------------------------- selection

CElementInfoBox* CViewSequence::GetSelectedInfoBox() const { return static_cast<CElementInfoBox*>(GetSelection()); }

bool CViewSequence::HasSelection() const { return m_role || m_activation || GetSelection(); }

// Called before a new selection is set, which keeps role, activation and info box from being
// selected together.
void CViewSequence::ClearSelection() {
  m_role = nullptr;
  m_activation = nullptr;
  Select(nullptr);
}

void CViewSequence::SelectRole(CRole* role) {
  ClearSelection();
  m_role = role;
  if (role) SetInfoSelected(false);
}

void CViewSequence::SelectActivation(CActivation* activation) {
  ClearSelection();
  m_activation = activation;
  if (activation) SetInfoSelected(false);
}

// A left click looks for info boxes, then roles, then activations; a right click looks for roles
// first. Where a note covers an object, the left button takes the note and the right button opens
// the object's menu.
void CViewSequence::SelectAt(Point p, bool rightClick) {
  const CDiagramSequence* copy = GetSequence();
  ClearSelection();
  if (!copy) return;
  if (rightClick && (m_role = copy->HitTestRoles(p))) return;
  if (CElementInfoBox* box = copy->HitTestNotes(p)) {
    Select(box);
    return;
  }
  if (!rightClick && (m_role = copy->HitTestRoles(p))) return;
  m_activation = copy->HitTestActivations(p, 1);
}

// Returns false and leaves the rectangle as it was when nothing is selected. A message drawn from
// x 3000 to 1200 comes out as 1200 to 3000, so the width is not negative.
bool CViewSequence::GetSelectedRect(Rect& logical) const {
  if (m_role) logical = m_role->GetHeadRect();
  else if (m_activation) logical = m_activation->GetBoundingRect();
  else if (const CElementInfoBox* box = GetSelectedInfoBox()) logical = box->GetRect();
  else return false;
  // A message to the left runs from right to left.
  if (logical.left > logical.right) std::swap(logical.left, logical.right);
  return true;
}

void CViewSequence::UpdateSelectionTracker() {
  Rect logical;
  if (!GetSelectedRect(logical)) return;
  const int z = GetZoom();
  const Rect frame = Zoomed(logical, z);
  const Point origin = GetScrollOrigin();
  // The frame is tested after the scroll shift, as it would be drawn. Outside the range the
  // selection itself is dropped, not just hidden.
  if (!IsPointInRange(Point(frame.left - origin.x, frame.top - origin.y))) {
    ClearSelection();
    m_tracker.SetVisible(false);
    return;
  }
  int height = MulDiv(kMinHeight, z, 100);
  int handles = 0;
  if (m_role) {
    const CDiagramSequence* copy = GetSequence();
    const int trailing = copy->GetMinTrailingLifeline();
    // Y falls downwards, so top minus bottom is the height. A frame from -500 to -4500 at zoom 50
    // is 4000 high; with 2000 model units of free lifeline at the end, 1000 once zoomed, it can
    // shrink to 3000 and no further.
    height = frame.top - frame.bottom - (trailing > 0 ? MulDiv(trailing, z, 100) : 0);
    // The actor can be stretched at its bottom; other roles get no handles and can only be moved.
    handles = m_role == copy->GetActor() ? kHandleBottom : 0;
  } else if (m_activation) {
    handles = kHandlesTopBottom;
  }
  const Size min = TwipsToPixels(Size(frame.right - frame.left, height));
  m_tracker.SetRect(DrawingToTrackerPixels(frame));
  // Pixels may run the other way from model y, so the sign is dropped; a minimum size must not be
  // negative.
  m_tracker.SetMinSize(Size(std::abs(min.cx), std::abs(min.cy)));
  m_tracker.SetStyle(trackerstyle::HatchedBorder | trackerstyle::ResizeInside);
  m_tracker.SetHandleMask(handles);
  m_tracker.SetVisible(true);
}

// ---------------------------------------------------------------- drawing

void CViewSequence::OnDraw(DrawContext& dc) {
  if (!IsPrinting() && IsPageRasterShown()) DrawPageRaster(dc);
  DrawDiagramInfo(dc);
  CDiagramSequence* copy = GetSequence();
  if (!copy) return;
  copy->Draw(dc, *this);
  // The frame only around a selection in view; the scroll ranges follow
  // the diagram after every paint all the same.
  Rect logical;
  if (!IsPrinting() && !IsInfoBlockSelected() && GetSelectedRect(logical) && !IsRectVisible(logical)) {
    // A selection scrolled out of view stays selected and only its frame is hidden. During a drag
    // the frame stays, because the user is still holding it.
    if (!m_tracker.IsTracking()) m_tracker.SetVisible(false);
    return;
  }
  PlaceTracker();
}

// ---------------------------------------------------------------- mouse

bool CViewSequence::IsOnFrame(Point mouse) const {
  // Hiding the tracker does not reset its rectangle, so without the visibility test an old frame
  // could still catch a press.
  return m_tracker.IsVisible() && m_tracker.HitTest(mouse) != CSelectionTracker::HitNothing;
}

void CViewSequence::OnLButtonDown(const MouseEvent& e) {
  CDiagramSequence* copy = GetSequence();
  if (!copy) return;
  const Point p = ToDiagram(e);
  if (!IsMessageMode()) {
    // A press on the frame keeps the selection, so that it can be dragged
    // even where something else lies over it.
    if (!HasSelection() || !IsOnFrame(e.pos)) SelectAt(p, false);
  } else {
    CActivation* hit = copy->HitTestActivations(p, 0);
    if (m_source && hit && hit->CanAcceptCallFrom(*m_source)) {
      CUndoStep step(*this);
      // The call is added while the source is still set, since EndMessageMode clears it.
      m_source->AddCall(hit, m_messageKind);
      m_activation = nullptr;
      EndMessageMode();
    }
    // Clicks on what may not send or receive leave the mode as it is.
    if (IsMessageMode() && !m_source && hit && hit->CanStartCall()) m_source = hit;
  }
  // The information block gets the press only when nothing was hit. The next line then starts a
  // drag only if the block did not take it.
  OfferClickToInfoBlock(p, e.pos);
  if (HasSelection() && !IsInfoBlockSelected() && !IsMessageMode()) TrackSelected(e.pos);
  Invalidate(false);
}

void CViewSequence::TrackSelected(Point mouse) {
  UpdateSelectionTracker();
  // Placing the frame clears a selection that lies outside the drawable range, so it is checked
  // again.
  if (!HasSelection()) return;
  CRole* role = m_role;
  CActivation* activation = m_activation;
  CElementInfoBox* box = GetSelectedInfoBox();
  // The function runs when the drag ends, long after this method has returned, so it carries
  // copies of the pointers and compares them with the selection of that moment.
  StartTracking(mouse, [this, role, activation, box](CSelectionTracker::Result result, const Rect& px) {
    // Undo and redo cancel a running drag, so what it holds is still there.
    if (result != CSelectionTracker::Result::Changed) return;
    if (role != m_role || activation != m_activation || box != GetSelectedInfoBox()) return;
    CDiagramSequence* copy = GetSequence();
    const Rect r = TrackerPixelsToModel(px);
    // Roles and info boxes are dropped inside the diagram area only.
    const bool inside = r.left > 0 && r.top < 0;
    if (role && inside) {
      CUndoStep step(*this);
      copy->MoveRole(role, r);
    } else if (activation && activation->CanResizeTo(r)) {
      CUndoStep step(*this);
      activation->ResizeToRect(r);
    } else if (box && inside) {
      CUndoStep step(*this);
      box->SetRect(r);
    }
    // Repaints after a refused drop too, so that the frame goes back to the unchanged element.
    Invalidate(false);
  });
}

void CViewSequence::OnRButtonDown(const MouseEvent& e) {
  const Point p = ToDiagram(e);
  // Stored before the menu opens, because its commands for new objects and info boxes read the
  // point from here.
  SetLastRightClick(p);
  // In message mode a right click only gives up the message, without a menu.
  if (IsMessageMode()) {
    ClearSelection();
    EndMessageMode();
    Invalidate(false);
    return;
  }
  // As with the left button, a click on the visible frame keeps the selection, so the menu belongs
  // to the framed element.
  if (!HasSelection() || !IsOnFrame(e.pos)) SelectAt(p, true);
  int menu = seqcmd::kMenuGeneral;
  if (m_role) menu = seqcmd::kMenuRole;
  else if (m_activation) menu = seqcmd::kMenuActivation;
  else if (GetSelectedInfoBox()) menu = seqcmd::kMenuInfoBox;
  if (HasSelection()) UpdateSelectionTracker();
  ShowContextMenu(menu, e.pos);
}

CursorShape CViewSequence::GetConnectModeCursor() const {
  // The cursor shows which of the two picks comes next.
  return m_source ? CursorShape::MessageTarget : CursorShape::MessageStart;
}

// ---------------------------------------------------------------- what the base asks

CElementBase* CViewSequence::HitTestWorkingCopy(Point p) const {
  const CDiagramSequence* copy = GetSequence();
  // Roles and activations are left out, because the base can select nothing but elements; SelectAt
  // finds them.
  return copy ? copy->HitTestNotes(p) : nullptr;
}

std::vector<MenuItem> CViewSequence::GetContextMenu(int subMenu) const {
  using namespace seqcmd;
  const MenuItem workspace = Item(Workspace, "&Arbeitsbereich"), info = Item(DiagramInfo, "&Diagramminfo");
  switch (subMenu) {
    case kMenuRole:
      return {Item(editcmd::Edit, "Objekt bearbeiten"), Item(editcmd::Delete, "Objekt löschen"), MenuItem::Separator(),
              Item(NewLifeline, "Lebenslinie hinzufügen"), Item(RemoveLifeline, "Lebenslinie entfernen"),
              MenuItem::Separator(), workspace, info};
    case kMenuActivation:
      return {Item(Branch, "Aktivierung verzweigen"), Item(editcmd::Edit, "Aktivierung bearbeiten"),
              Item(editcmd::Delete, "Aktivierung löschen"), MenuItem::Separator(),
              Item(DestroyLifeline, "Lebenslinie zerstören"), Item(UndoDestruction, "Zerstörung aufheben"),
              MenuItem::Separator(), workspace, info};
    case kMenuInfoBox:
      return {Item(editcmd::Edit, "InfoBox bearbeiten"), Item(editcmd::Delete, "InfoBox löschen"),
              MenuItem::Separator(), workspace, info};
    default:
      return {Item(StartMessage, "Aktivierung beginnen"), Item(NewObjectAtPoint, "Objekt einfügen"),
              Item(Arrange, "Diagramm positionieren"), MenuItem::Separator(), Item(ShowReturns, "Rückantwort zeigen"),
              MenuItem::Separator(), workspace, info};
  }
}

void CViewSequence::InvalidateWorkingCopyLayout() {
  if (CDiagramSequence* copy = GetSequence()) copy->InvalidateLayout();
}

std::unique_ptr<CElementBase> CViewSequence::RemoveFromWorkingCopy(const CElementBase* element) {
  CDiagramSequence* copy = GetSequence();
  // Null or an element of another type gives a null box, and nothing is removed.
  auto* box = dynamic_cast<const CElementInfoBox*>(element);
  return copy && box ? copy->RemoveNote(box) : nullptr;
}

CElementBase* CViewSequence::GetFirstElement() const {
  const CDiagramSequence* copy = GetSequence();
  // The same note that OnDelete selects after removing one.
  return copy && !copy->GetNotes().empty() ? copy->GetNotes().front().get() : nullptr;
}

void CViewSequence::ForgetWorkingCopyPointers() {
  CViewEditing::ForgetWorkingCopyPointers();
  // The base clears its own pointers only. These three lead into the copy that was just replaced,
  // and a later click or paint would follow them.
  m_source = nullptr;
  m_activation = nullptr;
  m_role = nullptr;
}
