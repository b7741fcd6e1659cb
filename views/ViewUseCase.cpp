/*
 * Actors, text bubbles and info boxes are created through one shared insertion path, and an actor
 * and a bubble are joined in the base's connect mode. Commands supply a position, the mouse
 * handler selects, connects or starts a move, and both change the working copy inside an undo
 * step. The remaining methods are hooks through which the editing base reaches the use case
 * diagram, whose boundary is kept apart from the element list and cannot be deleted.
 */
#include "views/ViewUseCase.h"

#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementUseCase.h"

CViewUseCase::CViewUseCase() { RegisterCommands(); }

void CViewUseCase::RegisterCommands() {
  using namespace usecasecmd;
  auto creating = [this](CmdUI& ui) { ui.Enable(CanCreate()); };
  OnCommand(NewActor, [this] { AddActor(GetLastRightClick()); }, creating);
  // Each palette command has its own vertical offset, so a new actor, info box and bubble do not
  // start at the same spot.
  OnCommand(NewActorTool, [this] { AddActor(NearVisibleCorner(1000, -1000)); }, creating);
  OnCommand(NewTextBubble, [this] { AddTextBubble(GetLastRightClick()); }, creating);
  OnCommand(NewTextBubbleTool, [this] { AddTextBubble(NearVisibleCorner(1000, -3000)); }, creating);
  OnCommand(NewInfoBox, [this] { AddInfoBox(GetLastRightClick()); }, creating);
  OnCommand(NewInfoBoxTool, [this] { AddInfoBox(NearVisibleCorner(1000, -2000)); }, creating);
  OnCommand(Connect, [this] { ConnectSelection(); }, [this](CmdUI& ui) { ui.Enable(CanConnectSelection()); });
}

// The static cast checks nothing: the working copy has to be a use case diagram. A null pointer
// stays null.
CDiagramUseCase* CViewUseCase::GetWorkingUseCase() const { return static_cast<CDiagramUseCase*>(GetWorkingCopy()); }

// ---------------------------------------------------------------- drawing

void CViewUseCase::OnDraw(DrawContext& dc) {
  if (!IsPrinting() && IsPageRasterShown()) DrawPageRaster(dc);
  CDiagramUseCase* copy = GetWorkingUseCase();
  // The boundary is drawn before the diagram info and the elements, so that it lies behind them.
  if (copy) copy->GetBoundary().Draw(dc, *this);
  DrawDiagramInfo(dc);
  if (copy) {
    // From the tail: the connections first, so that what they join lies on top.
    const auto& items = copy->GetElements().GetItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->Draw(dc, *this);
  }
  PlaceTracker();
}

// ---------------------------------------------------------------- creating

bool CViewUseCase::CanCreate() const { return GetWorkingCopy() && !IsConnectMode(); }

// Refuses in connect mode even when the command's enable state was not consulted; the element is
// then destroyed with its pointer. Otherwise it gets its rectangle before the copy takes
// ownership, and the pointer that AddElement returns is selected.
void CViewUseCase::AddElement(std::unique_ptr<CElementBase> element, const Rect& rect) {
  CDiagramUseCase* copy = GetWorkingUseCase();
  if (!copy || IsConnectMode()) return;
  CUndoStep step(*this);
  element->SetRect(rect);
  Select(copy->AddElement(std::move(element)));
}

void CViewUseCase::AddActor(Point at) {
  AddElement(std::make_unique<CElementActor>(), Rect(at.x, at.y, 0, 0));
}

void CViewUseCase::AddTextBubble(Point at) {
  // An empty rectangle at the click: the bubble grows around it from its text.
  AddElement(std::make_unique<CElementTextBubble>(), Rect(at.x, at.y, at.x, at.y));
}

void CViewUseCase::AddInfoBox(Point at) {
  AddElement(std::make_unique<CElementInfoBox>(), Rect(at.x, at.y, 0, 0));
}

// ---------------------------------------------------------------- connecting

CursorShape CViewUseCase::GetConnectModeCursor() const {
  // Without a source the cursor falls back to the actor's shape.
  const CElementBase* source = GetConnectionSource();
  return source && source->GetTypeId() == elementtype::TextBubble ? CursorShape::ConnectFromBubble
                                                                  : CursorShape::ConnectFromActor;
}

// ---------------------------------------------------------------- mouse

void CViewUseCase::OnLButtonDown(const MouseEvent& e) {
  CDiagramUseCase* copy = GetWorkingUseCase();
  if (!copy) return;
  const Point p = ToDiagram(e);
  CElementBase* hit = copy->HitTest(p.x, p.y);
  Select(hit);
  if (IsConnectMode()) {
    // Only an element of the other kind ends it: an actor and a bubble.
    CElementBase* source = GetConnectionSource();
    // A press on empty ground or on an element of the source's own kind leaves connect mode
    // running, though the selection has already changed.
    if (hit && hit->CanConnectTo() && hit->GetTypeId() != source->GetTypeId()) {
      CUndoStep step(*this);
      auto connection = std::make_unique<CConnectionUseCase>();
      connection->SetEnds(source, hit);
      CElementBase* added = copy->AddElement(std::move(connection));
      // The mode ends only after the source has been used, and before the test below that forbids
      // moving in connect mode.
      EndConnectMode();
      Select(added);
    }
  }
  OfferClickToInfoBlock(p, e.pos);
  // Read again because connecting replaces the selection made at the start of the press.
  CElementBase* selected = GetSelection();
  if (!IsInfoBlockSelected() && !IsConnectMode() && selected && selected->CanMove()) TrackSelectionMove(e.pos);
  Invalidate(false);
}

// ---------------------------------------------------------------- the editing base's hooks

CElementBase* CViewUseCase::HitTestWorkingCopy(Point p) const {
  CDiagramUseCase* copy = GetWorkingUseCase();
  return copy ? copy->HitTest(p.x, p.y) : nullptr;
}

std::vector<MenuItem> CViewUseCase::GetContextMenu(int subMenu) const {
  using namespace usecasecmd;
  if (subMenu == 0)
    return {MenuItem{NewActor, "Figur einfügen", {}},
            MenuItem{NewTextBubble, "Textblase einfügen", {}},
            MenuItem{NewInfoBox, "Infobox einfügen", {}},
            MenuItem::Separator(),
            MenuItem{editcmd::Workspace, "&Arbeitsbereich", {}},
            MenuItem{viewcmd::ToggleDiagramInfo, "&Diagramminfo", {}}};
  return {MenuItem{Connect, "Verbindung beginnen", {}}, MenuItem{editcmd::Edit, "Bearbeiten", {}},
          MenuItem{editcmd::Delete, "Löschen", {}}};
}

// The base must hold a working copy when it calls this hook, as the pointer is used untested. The
// same goes for RemoveFromWorkingCopy and GetFirstElement.
void CViewUseCase::InvalidateWorkingCopyLayout() { GetWorkingUseCase()->InvalidateAll(); }

std::unique_ptr<CElementBase> CViewUseCase::RemoveFromWorkingCopy(const CElementBase* element) {
  return GetWorkingUseCase()->RemoveElement(element);
}

CElementBase* CViewUseCase::GetFirstElement() const { return GetWorkingUseCase()->GetAt(0); }

int CViewUseCase::GetSelectionHandles(const CElementBase& element) const {
  // Only the boundary gets handles; everything else can be selected but not resized by its frame.
  return element.GetTypeId() == elementtype::Boundary ? 255 : 0;
}

// The base is asked first, and the selection is dereferenced only if it agrees. This order relies
// on the base refusing when nothing is selected.
bool CViewUseCase::CanDelete() const {
  // The boundary belongs to the diagram for good.
  return CViewEditing::CanDelete() && GetSelection()->GetTypeId() != elementtype::Boundary;
}
