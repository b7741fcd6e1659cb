/*
 * Edits an object diagram through commands and mouse presses that all work on the base view's
 * working copy. A press first selects what lies under it, then either completes a link in connect
 * mode or starts a drag of a link segment or an element's frame. Each change opens an undo step
 * first, and new elements are handed to the diagram and then selected. The selection, the link
 * source and the running drag are kept by the base view.
 */
#include "views/ViewObject.h"

#include "model/Connection.h"
#include "model/DiagramObject.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"


CViewObject::CViewObject() { RegisterCommands(); }

void CViewObject::RegisterCommands() {
  using namespace objectcmd;
  auto addingObject = [this](CmdUI& ui) { ui.Enable(CanAddObject()); };
  auto addingNote = [this](CmdUI& ui) { ui.Enable(GetWorkingCopy() && !IsConnectMode()); };
  OnCommand(NewObject, [this] { AddObject(GetLastRightClick()); }, addingObject);
  // Model y falls towards the bottom: with the visible corner at (0, 0) a new object lands at
  // (1000, -1000) and a new note at (1000, -2000), so the two do not start on the same point.
  OnCommand(NewObjectTool, [this] { AddObject(NearVisibleCorner(1000, -1000)); }, addingObject);
  OnCommand(NewInfoBox, [this] { AddInfoBox(GetLastRightClick()); }, addingNote);
  OnCommand(NewInfoBoxTool, [this] { AddInfoBox(NearVisibleCorner(1000, -2000)); }, addingNote);
  OnCommand(Connect, [this] { ConnectSelection(); }, [this](CmdUI& ui) { ui.Enable(CanConnectSelection()); });
}

CDiagramObject* CViewObject::GetWorkingObjectDiagram() const {
  // The unchecked cast relies on this view being given object diagrams, as the view factory's
  // table does. A null copy stays null.
  return static_cast<CDiagramObject*>(GetWorkingCopy());
}

// ---------------------------------------------------------------- drawing

void CViewObject::OnDraw(DrawContext& dc) {
  if (!IsPrinting() && IsPageRasterShown()) DrawPageRaster(dc);
  DrawDiagramInfo(dc);
  // From the head: objects and notes first, the links on top of them.
  if (CDiagramObject* copy = GetWorkingObjectDiagram())
    for (const auto& item : copy->GetElements().GetItems()) item->Draw(dc, *this);
  DrawSegmentDrag(dc);
  PlaceTracker();
}

// ---------------------------------------------------------------- creating

bool CViewObject::CanAddObject() const {
  return GetWorkingCopy() && CanRunDialog(EditObjectRequest::kTemplateId);
}

void CViewObject::AddObject(Point at) {
  CDiagramObject* copy = GetWorkingObjectDiagram();
  if (!copy) return;
  auto object = std::make_unique<CElementObject>(copy);
  // The dialog runs before the undo step, because the object is not yet in the diagram. Cancelling
  // therefore leaves the history alone, and the object is destroyed on return.
  if (!object->Edit()) {
    Select(nullptr);
    return;
  }
  CUndoStep step(*this);
  // The object takes its size from its text when it is drawn.
  object->SetRect(at.x, at.y, 0, 0);
  // The diagram takes ownership and the selection keeps the returned plain pointer. The step
  // closes after this line, so its redraw already shows the new selection.
  Select(copy->AddElement(std::move(object)));
}

void CViewObject::AddInfoBox(Point at) {
  CDiagramObject* copy = GetWorkingObjectDiagram();
  if (!copy || IsConnectMode()) return;
  CUndoStep step(*this);
  auto box = std::make_unique<CElementInfoBox>();
  box->SetRect(at.x, at.y, 0, 0);
  Select(copy->AddElement(std::move(box)));
}

// ---------------------------------------------------------------- linking

// ---------------------------------------------------------------- mouse

void CViewObject::OnLButtonDown(const MouseEvent& e) {
  CDiagramObject* copy = GetWorkingObjectDiagram();
  if (!copy) return;
  const Point p = ToDiagram(e);
  CElementBase* hit = copy->HitTest(p.x, p.y);
  // Connect mode also selects first. A miss selects nothing but leaves the mode on, so the user
  // can try another target.
  Select(hit);
  bool linked = false;
  if (IsConnectMode()) {
    CElementBase* source = GetConnectionSource();
    // Notes end no link, and an element is not linked to itself.
    if (hit && hit->CanConnectTo() && hit != source) {
      CUndoStep step(*this);
      auto link = std::make_unique<CConnection>();
      link->SetEnd1(source);
      link->SetEnd2(hit);
      link->SetKind(kConnectionLinkOrTransition);
      CElementBase* added = copy->AddElement(std::move(link));
      // The link already holds its source here; leaving the mode forgets it in the base view.
      EndConnectMode();
      Select(added);
      linked = true;
    }
  }
  // Has to follow the selection, since a click goes to the information block only when nothing was
  // hit.
  OfferClickToInfoBlock(p, e.pos);
  CElementBase* selected = GetSelection();
  // The press that ends a link only makes it: one step, which one undo takes back.
  if (!linked && !IsInfoBlockSelected() && !IsConnectMode() && selected) {
    if (auto* link = dynamic_cast<CConnection*>(selected)) {
      // The step comes first: the route changes when the drag ends.
      CUndoStep step(*this);
      BeginSegmentDrag(*link, p);
    } else {
      // No step is opened here: the base takes one when the frame is dropped inside the diagram
      // area.
      TrackSelectionMove(e.pos);
    }
  }
  Invalidate(false);
}

// ---------------------------------------------------------------- the editing base's hooks

CElementBase* CViewObject::HitTestWorkingCopy(Point p) const {
  CDiagramObject* copy = GetWorkingObjectDiagram();
  return copy ? copy->HitTest(p.x, p.y) : nullptr;
}

std::vector<MenuItem> CViewObject::GetContextMenu(int subMenu) const {
  using namespace objectcmd;
  if (subMenu == 0)
    return {MenuItem{NewObject, "Objekt einfügen", {}}, MenuItem{NewInfoBox, "Infobox einfügen", {}},
            MenuItem::Separator(), MenuItem{editcmd::Workspace, "&Arbeitsbereich", {}},
            MenuItem{viewcmd::ToggleDiagramInfo, "&Diagramminfo", {}}};
  return {MenuItem{Connect, "Verbindung beginnen", {}}, MenuItem{editcmd::Edit, "Bearbeiten", {}},
          MenuItem{editcmd::Delete, "Löschen", {}}};
}

// This hook and the two below use the copy without a null check, so they may be called only while
// a working copy exists.
void CViewObject::InvalidateWorkingCopyLayout() { GetWorkingObjectDiagram()->InvalidateAll(); }

std::unique_ptr<CElementBase> CViewObject::RemoveFromWorkingCopy(const CElementBase* element) {
  return GetWorkingObjectDiagram()->RemoveElement(element);
}

CElementBase* CViewObject::GetFirstElement() const { return GetWorkingObjectDiagram()->GetAt(0); }
