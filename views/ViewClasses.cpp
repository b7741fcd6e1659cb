/*
 * Shows a class diagram and turns mouse and menu commands into changes of its classes, connections
 * and notes. Commands are wired once in RegisterCommands; a press hit-tests notes, then classes,
 * then connections, and the resulting selection is what editing, deleting, copying and member
 * commands work on. New connections take two steps, a remembered source and a later click on the
 * target. Painting alternates between a full pass and a tile index that holds until the content
 * key changes. Views of one diagram find each other through a shared list, so elements can be
 * dropped from their selections before being deleted.
 */
#include "views/ViewClasses.h"

#include <algorithm>
#include <cstdio>
#include <climits>
#include <cstdlib>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/ElementDiagramInfo.h"
#include "model/ElementInfoBox.h"
#include "model/ProjectServices.h"
#include "model/Options.h"
#include "model/ClassDialogRequests.h"
#include "views/GeneratorRequests.h"
#include "views/ImportHeadersRequest.h"

namespace {
// Holds non-owning pointers to the views alive now: the constructor adds, the destructor removes.
// Being a local static, the list is created on first use, so a view built early does not depend on
// initialization order.
std::vector<CViewClasses*>& LiveViews() {
  static std::vector<CViewClasses*> views;
  return views;
}

// The name is put between "Diese" and "löschen ?" in the delete question, so a new kind needs a
// feminine German noun to read right. An unknown kind gives an empty string and the question
// simply lacks the word.
const char* ConnectionKindName(int kind) {
  switch (kind) {
    case kConnectionAssociation: return "Assoziation";
    case kConnectionInheritance: return "Vererbung";
    case kConnectionComposition: return "Komposition";
    case kConnectionLinkClass: return "Linkverbindung";
    case kConnectionSubset: return "Subset-Verbindung";
    case kConnectionOr: return "Oder-Verbindung";
    default: return "";
  }
}

// Anything but an explicit Yes counts as a refusal, so a caller can return at once on false with
// nothing changed.
bool Confirm(const std::string& question) { return ShowMessage(question, MsgButtons::YesNo) == MsgAnswer::Yes; }

// One list for all class views, handed to the class and member dialogs and to code generation. It
// is not owned here, so whoever sets it must keep it alive or set null; it stays null until
// SetTypeList is called.
const CTypeList* g_typeList = nullptr;

// The description of a copied class.
std::string CreationNote(const LocalTime& t) {
  // Numbers are not padded: 5 March 2024, 14:07 gives "Erstellt : 5.3.2024 -- 14 Uhr 7 Minuten".
  // The fixed text is 30 characters and five ints of up to 11 characters add 55, so 85 and the
  // terminator fit in the 96 bytes.
  char text[96];
  std::snprintf(text, sizeof text, "Erstellt : %d.%d.%d -- %d Uhr %d Minuten", t.day, t.month, t.year, t.hour,
                t.minute);
  return text;
}

// The handle mask of a frame that is moved but never resized: the hatched
// border style alone shows no handles whatever the mask says.
constexpr int kAllHandles = 255;
}  // namespace

// OnUpdate runs here so that the icon sizes are filled in before anything asks for them. As a call
// from a constructor, it reaches this class's version and not one of a derived class.
CViewClasses::CViewClasses() {
  LiveViews().push_back(this);
  RegisterCommands();
  OnUpdate();
}

// Leaving the list here keeps ViewsOf from returning a view that is gone, which DropSelectionsOf
// would otherwise call into.
CViewClasses::~CViewClasses() {
  auto& views = LiveViews();
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

// The result is a copy, so a caller may loop over it even if views come or go meanwhile. A null
// diagram gives an empty result; without that test it would match the views that show no diagram.
std::vector<CViewClasses*> CViewClasses::ViewsOf(const CDiagramBase* diagram) {
  std::vector<CViewClasses*> out;
  for (CViewClasses* v : LiveViews())
    if (diagram && v->m_diagram == diagram) out.push_back(v);
  return out;
}

void CViewClasses::RegisterCommands() {
  // A connection cannot be started while another waits for its target, since the start overwrites
  // the remembered source. The handlers capture this view, so they must not outlive it.
  auto classStart = [this](CmdUI& ui) { ui.Enable(!m_pending && m_selectedClass); };
  OnCommand(classcmd::NewAssociation, [this] { OnNewAssociation(); }, classStart);
  OnCommand(classcmd::NewComposition, [this] { OnNewComposition(); }, classStart);
  OnCommand(classcmd::NewInheritance, [this] { OnNewInheritance(); }, classStart);
  OnCommand(
      classcmd::NewLinkConnection, [this] { OnNewLinkConnection(); },
      [this](CmdUI& ui) { ui.Enable(!m_pending && m_selectedConnection); });
  auto connectionSelected = [this](CmdUI& ui) { ui.Enable(m_selectedConnection != nullptr); };
  OnCommand(classcmd::NewSubset, [this] { OnNewSubset(); }, connectionSelected);
  OnCommand(classcmd::NewOrConnection, [this] { OnNewOrConnection(); }, connectionSelected);
  OnCommand(classcmd::Edit, [this] { OnEdit(); }, [this](CmdUI& ui) { ui.Enable(CanEditSelection()); });
  OnCommand(classcmd::Escape, [this] { OnEscape(); });
  OnCommand(
      classcmd::Delete, [this] { OnDelete(); },
      [this](CmdUI& ui) { ui.Enable(m_selectedClass || m_selectedConnection || m_selectedInfoBox); });
  OnCommand(classcmd::NewClassAtPoint, [this] { OnNewClassAtPoint(); });
  OnCommand(classcmd::NewClass, [this] { OnNewClass(); });
  auto classSelected = [this](CmdUI& ui) { ui.Enable(m_selectedClass != nullptr); };
  OnCommand(classcmd::NewAttribute, [this] { OnNewAttribute(); }, classSelected);
  OnCommand(classcmd::NewOperation, [this] { OnNewOperation(); }, classSelected);
  OnCommand(classcmd::NewInfoBox, [this] { OnNewInfoBox(); });
  OnCommand(classcmd::CopyClass, [this] { OnCopyClass(); }, classSelected);
  OnCommand(
      classcmd::Find, [this] { OnFindClass(); },
      [this](CmdUI& ui) { ui.Enable(m_diagram && m_diagram->GetClassCount() > 0); });
  OnCommand(classcmd::DisplayOptions, [this] { OnDisplayOptions(); });
  OnCommand(
      classcmd::Transfer, [this] { OnTransfer(); },
      [this](CmdUI& ui) { ui.Enable(m_diagram && m_diagram->IsAnalysis() && m_diagram->IsGeneral() == 1); });
  OnCommand(
      classcmd::ToggleViewFlag, [this] { OnToggleViewFlag(); },
      [this](CmdUI& ui) {
        ui.Enable(true);
        ui.SetCheck(m_diagram && m_diagram->GetViewFlag() != 0);
      });
  OnCommand(
      classcmd::GenerateCode, [this] { OnGenerateCode(); },
      [this](CmdUI& ui) {
        ui.Enable(m_diagram && !m_diagram->IsAnalysis() && CanRunDialog(CodeGenerationRequest::kTemplateId));
      });
  OnCommand(
      classcmd::GenerateJavaApplication, [this] { OnGenerateJavaApplication(); },
      [this](CmdUI& ui) {
        ui.Enable(m_diagram && !m_diagram->IsAnalysis() && CanRunDialog(ApplicationGenerationRequest::kTemplateId));
      });
  OnCommand(
      classcmd::ImportHeaders, [this] { OnImportHeaders(); },
      [this](CmdUI& ui) {
        ui.Enable(m_diagram && m_diagram->GetClassCount() == 0 && CanRunDialog(ImportHeadersRequest::kTemplateId));
      });
  OnCommand(
      classcmd::PrintClassInfo, [this] { OnPrintClassInfo(); },
      [this](CmdUI& ui) {
        ui.Enable(m_diagram && GetPrintService() && CanRunDialog(PrintClassInfoRequest::kTemplateId));
      });
  // The export itself is the application's; the view only knows whether a
  // class is marked (the marks are what the export writes).  Until someone
  // handles it, it stays disabled.
  CommandTarget::OnUpdate(classcmd::ExportPartModel, [this](CmdUI& ui) {
    bool handled = false;
    // The route is read anew at each update, so a handler that appears elsewhere later enables the
    // command without this view being told. The view itself is left out of the search, as it has
    // no export of its own to offer.
    const CommandRoute route = CurrentCommandRoute();
    for (CommandTarget* t : route.Targets())
      if (t && t != this && t->HasHandler(classcmd::ExportPartModel)) handled = true;
    ui.Enable(handled && m_diagram && m_diagram->CountSelectedClasses() > 0);
  });
}

// ---------------------------------------------------------------- diagram

void CViewClasses::SetDiagram(CDiagramBase* diagram) {
  // The modes are cancelled while the old diagram is still set, because the selection, a running
  // segment drag and a pending source point to its elements. A diagram of another kind fails the
  // cast and leaves m_diagram null, which the other methods treat as an empty view.
  CancelModes();
  CViewBase::SetDiagram(diagram);
  m_diagram = dynamic_cast<CDiagramClasses*>(diagram);
  m_hasDrawnExtent = false;
  // Another view may have measured the elements at another zoom.
  m_measuredZoom = 0;
  m_info.SetDiagram(diagram);
  TellFrame();
}

CDiagramBase* CViewClasses::CommitDiagram() { return m_diagram; }

CDiagramBase* CViewClasses::GetDiagram() const { return m_diagram; }

// The frame is told 0 for no diagram, -1 for an analysis diagram and 1 for a design diagram. The
// palette is 2 for design and 1 in the other two cases. Without hooks nothing happens, so a view
// outside a frame can still call it.
void CViewClasses::TellFrame() {
  CViewFrameHooks* hooks = Hooks();
  if (!hooks) return;
  const int mode = !m_diagram ? 0 : m_diagram->IsAnalysis() ? -1 : 1;
  hooks->SetViewState(mode, GetZoom(), this);
  hooks->SetPaletteKind(m_diagram && !m_diagram->IsAnalysis() ? 2 : 1);
}

// The frame keeps one state for whichever view is active, so a view coming into focus reports its
// own again.
void CViewClasses::OnSetFocus() {
  CViewBase::OnSetFocus();
  TellFrame();
}

void CViewClasses::SetStatus(const std::string& text) {
  if (CViewFrameHooks* hooks = Hooks()) hooks->SetStatusText(text);
}

void CViewClasses::MarkModified() {
  if (CProjectServices* p = GetProject()) p->SetModifiedFlag(true);
}

// Hooks set on the view itself win; otherwise the project is asked whether it implements them. The
// result is null when neither does, so callers must test it.
CViewDocumentHooks* CViewClasses::DocumentHooks() const {
  if (m_documentHooks) return m_documentHooks;
  return dynamic_cast<CViewDocumentHooks*>(GetProject());
}

void CViewClasses::SetTypeList(const CTypeList* types) { g_typeList = types; }
const CTypeList* CViewClasses::GetTypeList() { return g_typeList; }

void CViewClasses::UpdateAllViews() {
  if (CProjectServices* p = GetProject()) p->UpdateAllViews();
}

// ---------------------------------------------------------------- icons

const CDib* CViewClasses::GetVisibilityIcon(int which) {
  if (which == 1) return GetBitmap(visibilityicon::Private);
  if (which == 2) return GetBitmap(visibilityicon::Public);
  return nullptr;
}

// The sizes come from the last OnUpdate and carry a negative height, as y falls downward in
// drawing units. An unknown resource gives an empty size.
Size CViewClasses::GetVisibilityIconSize(int bitmapResource) const {
  if (bitmapResource == visibilityicon::Private) return m_iconSizes[0];
  if (bitmapResource == visibilityicon::Public) return m_iconSizes[1];
  return Size();
}

void CViewClasses::OnUpdate() {
  // Sizes follow the zoom, the fonts and texts of the options and the
  // view's display modes: only when one of them changed is every element
  // measured again.  Whatever changes one element's size marks that element
  // itself.
  const COptions& options = Options();
  const std::array<int, 4> modes{m_compartmentMode, m_showStereotypes, m_attributeMode, m_operationMode};
  if (m_diagram && (GetZoom() != m_measuredZoom || modes != m_measuredModes || !(options == m_measuredOptions))) {
    m_diagram->InvalidateAll();
    m_measuredZoom = GetZoom();
    m_measuredModes = modes;
    m_measuredOptions.CopyFrom(options);
  }
  const int resources[2] = {visibilityicon::Private, visibilityicon::Public};
  for (int i = 0; i < 2; ++i) {
    // Without the bitmap the class boxes still leave room for a 16 by 16 icon.
    const CDib* dib = GetBitmap(resources[i]);
    const Size px = dib ? dib->GetSize() : Size(16, 16);
    // Each bitmap pixel becomes 13 units at zoom 100, so a 16 by 16 icon measures 208 by -208, and
    // 416 by -416 at zoom 200. The factor is made a whole number before it is multiplied, so all
    // pixels of an icon count the same.
    m_iconSizes[i] = Size(px.cx * MulDiv(13, GetZoom(), 100), px.cy * MulDiv(-13, GetZoom(), 100));
  }
  CViewBase::OnUpdate();
}

// ---------------------------------------------------------------- drawing

void CViewClasses::OnDraw(DrawContext& dc) {
  // The raster and the diagram information are drawn first and so lie beneath the elements. The
  // information is drawn even when no class diagram is set; the rest of the method needs one.
  if (!IsPrinting() && IsPageRasterShown()) DrawPageRaster(dc);
  DrawDiagramInfo(dc);
  if (!m_diagram) return;
  const Rect area = GetVisibleArea();
  // Traced over three paints after a change: the first finds an outdated key and draws through
  // DrawElements, the second finds its key equal to lastPaint and builds the index, the third goes
  // straight to Collect. A changed key drops the index and starts over.
  const TilesKey key = CurrentTilesKey();
  // A paint of an unchanged diagram (scrolled, exposed, a frame dragged,
  // the next page of a printout) needs only the elements of its part; the
  // first one after a change looks at every element, and the next one sorts
  // them into tiles.
  if (!m_tiles.built && key == m_tiles.lastPaint) IndexTiles(area);
  if (m_tiles.built && key == m_tiles.key) {
    m_tiles.index.Collect(area, m_tiles.found);
  } else {
    m_tiles.built = false;
    m_tiles.found.clear();
  }
  if (m_tiles.built) DrawTile(dc);
  else DrawElements(dc, area);
  // The key taken before drawing is stored, so a change made while elements draw themselves shows
  // up as a different key at the next paint instead of being taken as already seen.
  m_tiles.lastPaint = key;

  // Selection marks and frames belong to the screen.
  if (IsPrinting()) return;
  if (m_selectedClass) {
    // Every marked class gets a dotted frame (the marks are what a
    // part-model export takes).
    auto mark = [&](const CClass* c) {
      if (!c->IsSelected() || !Meets(c->GetRect(), area)) return;
      CSelectionTracker frame;
      frame.SetStyle(trackerstyle::DottedLine);
      frame.SetRect(ToTrackerPixels(c->GetDeviceRect()));
      frame.Draw(dc, TwipsPer1000PixelsX(), TwipsPer1000PixelsY());
    };
    const auto& classes = m_diagram->GetClasses();
    if (m_tiles.built) {
      // The found numbers start with the classes, so a number below the class count is a class
      // index and larger ones are connections or notes, which carry no mark.
      for (int n : m_tiles.found)
        if (std::size_t(n) < classes.size()) mark(classes[std::size_t(n)]);
    } else {
      for (const CClass* c : classes) mark(c);
    }
  }
  if (m_draggedConnection) m_draggedConnection->DrawSegmentDrag(dc, *this);

  // The selection frame; a running drag keeps the rectangle it moves.
  if (m_tracker.IsTracking()) return;
  if ((!IsPrinting() && m_selectedClass) || m_selectedConnection || m_selectedInfoBox) {
    // The frame is set from the element at every paint, which keeps it in place after scrolling,
    // zooming or a new layout. During a drag the return above prevents this, or the frame would
    // jump back under the mouse.
    UpdateSelectionTracker();
  } else if (IsInfoBlockSelected()) {
    UpdateInfoTracker();
  } else {
    m_tracker.SetVisible(false);
  }
}

int CViewClasses::ConnectionLabelHeight() { return GetElementFont(kTextConnections).height; }

// Two paints with equal keys may share a tile index, so whatever changes where elements lie or how
// many there are must change a part of this key. The lists are read through m_diagram, which must
// not be null here.
CViewClasses::TilesKey CViewClasses::CurrentTilesKey() {
  return TilesKey{GetContentRevision(),
                  IsPrinting(),
                  GetZoom(),
                  ConnectionLabelHeight(),
                  m_diagram->GetClassCount(),
                  m_diagram->GetConnectionCount(),
                  int(m_diagram->GetInfoBoxes().size())};
}

void CViewClasses::DrawElements(DrawContext& dc, const Rect& area) {
  // An element laid out before tells where it is by its rectangle or route
  // alone: outside the visible part it needs no work at all.  The others
  // draw themselves, which lays them out first.  The extent comes with the
  // pass: it is the classes' as measured.
  Point extent;
  for (CClass* c : m_diagram->GetClasses()) {
    if (c->NeedsLayout() || Meets(c->GetRect(), area)) c->Draw(dc, *this);
    // Read after Draw, because a class that needed layout only gets its true rectangle there.
    // Classes outside the area are counted as well, so the extent describes the whole diagram and
    // not just the visible part. The bottom is negative below the origin, hence the absolute
    // value.
    const Rect r = c->GetRect();
    extent.x = std::max(extent.x, r.right);
    extent.y = std::max(extent.y, std::abs(r.bottom));
  }
  m_drawnExtent = Size(extent.x, extent.y);
  m_hasDrawnExtent = true;
  const int labelHeight = ConnectionLabelHeight();
  for (CConnection* c : m_diagram->GetConnections())
    if (c->NeedsLayout() || Meets(c->DrawnReach(labelHeight, GetZoom()), area)) c->Draw(dc, *this);
  for (CElementInfoBox* b : m_diagram->GetInfoBoxes())
    if (b->NeedsLayout() || Meets(b->GetRect(), area)) b->Draw(dc, *this);
}

// After a full pass the measured extent of the classes is used, widened by what the diagram
// information needs, which the pass does not count. Before the first pass there is nothing
// measured and the diagram works it out itself.
Size CViewClasses::GetDiagramExtent() const {
  if (!m_diagram) return Size();
  if (!m_hasDrawnExtent) return m_diagram->GetExtent();
  Point extent;
  m_diagram->GetInfoExtent(extent);
  return Size(std::max(extent.x, m_drawnExtent.cx), std::max(extent.y, m_drawnExtent.cy));
}

// Builds the index with tiles the size of the area being painted. It must run only when the key
// equals lastPaint, as that is the key it stores. Positions are list positions, so the index is
// worthless once a list changes.
void CViewClasses::IndexTiles(const Rect& tile) {
  // Numbered in drawing order: the classes, then the connections, then the
  // notes.  Whatever still needs layout is drawn in every tile, which lays
  // it out where it is shown.
  const auto& classes = m_diagram->GetClasses();
  const auto& connections = m_diagram->GetConnections();
  const auto& boxes = m_diagram->GetInfoBoxes();
  // Top is above bottom because y falls downward. The limits are halved so that width and height
  // still fit in an int: INT_MAX / 2 less INT_MIN / 2 is exactly INT_MAX, where the full limits
  // would overflow.
  const Rect everywhere(INT_MIN / 2, INT_MAX / 2, INT_MAX / 2, INT_MIN / 2);
  m_tiles.index.Reset(Size(tile.right - tile.left, tile.top - tile.bottom));
  int number = 0;
  for (const CClass* c : classes) m_tiles.index.Add(number++, c->NeedsLayout() ? everywhere : c->GetRect());
  const int labelHeight = ConnectionLabelHeight();
  for (const CConnection* c : connections) {
    if (c->NeedsLayout())
      m_tiles.index.Add(number, everywhere);
    // A connection without a route draws nothing anywhere.
    else if (c->IsRouteValid() == 1 && c->GetBendPoints().size() >= 2)
      m_tiles.index.Add(number, c->DrawnReach(labelHeight, GetZoom()));
    // The number advances even for a connection that is not added. DrawTile computes list
    // positions from the numbers, so a gap is harmless but a skipped count would shift all later
    // connections and notes.
    ++number;
  }
  for (const CElementInfoBox* b : boxes) m_tiles.index.Add(number++, b->NeedsLayout() ? everywhere : b->GetRect());
  m_tiles.key = m_tiles.lastPaint;
  m_tiles.built = true;
}

// Turns the numbers back into elements. With 3 classes and 2 connections, numbers 0 to 2 are
// classes, 3 and 4 connections and 5 the first note; number 4 is connections[1]. There is no range
// check, so the lists must be as they were in IndexTiles, which the counts in the key help ensure.
void CViewClasses::DrawTile(DrawContext& dc) {
  const auto& classes = m_diagram->GetClasses();
  const auto& connections = m_diagram->GetConnections();
  const auto& boxes = m_diagram->GetInfoBoxes();
  const std::size_t firstConnection = classes.size();
  const std::size_t firstBox = firstConnection + connections.size();
  for (int n : m_tiles.found) {
    const std::size_t i = std::size_t(n);
    if (i < firstConnection) classes[i]->Draw(dc, *this);
    else if (i < firstBox) connections[i - firstConnection]->Draw(dc, *this);
    else boxes[i - firstBox]->Draw(dc, *this);
  }
}

// Expects a rectangle that already has the zoom in it, such as GetDeviceRect gives, and only takes
// off the scroll origin before converting to pixels. Passing a plain GetRect would put the frame
// wrong at any zoom other than 100.
Rect CViewClasses::ToTrackerPixels(const Rect& drawn) const {
  const Point o = GetScrollOrigin();
  return TwipsToPixels(Rect(drawn.left - o.x, drawn.top - o.y, drawn.right - o.x, drawn.bottom - o.y));
}

// The way back from tracker pixels, and here the zoom is taken out too: add the scroll origin,
// then scale by 100 / zoom. With the origin at 0 and zoom 200, a left edge at 3000 twips becomes
// 1500 in the diagram.
Rect CViewClasses::PixelsToLogical(const Rect& pixels) const {
  const Rect t = PixelsToTwips(pixels);
  const Point o = GetScrollOrigin();
  const int z = GetZoom();
  return Rect(MulDiv(t.left + o.x, 100, z), MulDiv(t.top + o.y, 100, z), MulDiv(t.right + o.x, 100, z),
              MulDiv(t.bottom + o.y, 100, z));
}

Rect CViewClasses::MovedInsideArea(const CElementBase& element, const Rect& trackerPixels) const {
  // The frame gives the new corner; the element keeps its own size (the
  // frame's is rounded to pixels), and the whole of it stays where it can
  // be seen and clicked.
  const Rect to = PixelsToLogical(trackerPixels);
  const Rect r = element.GetRect();
  // The right and bottom edges are rebuilt from the element's own size. An element 2000 wide and
  // 1000 high dropped at (500, -300) gets right 2500 and bottom -1300, before the result is kept
  // inside the area.
  return KeepInDiagramArea(Rect(to.left, to.top, to.left + (r.right - r.left), to.top - (r.top - r.bottom)));
}

// Note, class and connection are tried in the order OnDelete uses, so the framed element is the
// one a delete removes. Framing an element also deselects the information block, since both share
// the one tracker.
void CViewClasses::UpdateSelectionTracker() {
  if (!m_selectedClass && !m_selectedConnection && !m_selectedInfoBox) return;
  Rect drawn;
  if (m_selectedInfoBox) drawn = m_selectedInfoBox->GetDeviceRect();
  else if (m_selectedClass) drawn = m_selectedClass->GetDeviceRect();
  else m_selectedConnection->GetBoundsRect(drawn, *this);
  SetInfoSelected(false);
  m_tracker.SetRect(ToTrackerPixels(drawn));
  m_tracker.SetStyle(trackerstyle::HatchedBorder);
  m_tracker.SetHandleMask(kAllHandles);
  m_tracker.SetVisible(true);
}

// ---------------------------------------------------------------- selection

void CViewClasses::SelectClass(CClass* c) {
  m_selectedClass = c;
  m_selectedConnection = nullptr;
  m_selectedInfoBox = nullptr;
  if (c) UpdateSelectionTracker();
  Invalidate(false);
}

// Running drags are ended before the pointers are cleared, since they still refer to the selected
// element. Unlike CancelModes, this leaves a pending connection and its source alone.
void CViewClasses::ClearSelection() {
  if (m_draggedConnection) CancelSegmentDrag();
  if (m_tracker.IsTracking()) CancelTracking();
  m_selectedClass = nullptr;
  m_selectedConnection = nullptr;
  m_selectedInfoBox = nullptr;
  m_tracker.SetVisible(false);
}

// ---------------------------------------------------------------- left button

void CViewClasses::MarkOnly(CClass* hit, int modifiers) {
  if (!(modifiers & keymod::Shift))
    for (CClass* c : m_diagram->GetClasses()) c->SetSelected(0);
  if (hit) hit->SetSelected(1);
}

void CViewClasses::OnLButtonDown(const MouseEvent& e) {
  if (!m_diagram) return;
  const Point p = ClientToDiagram(e.pos);

  // Marks are set before any tracking starts and go by classes alone, so a class lying beneath a
  // clicked note is marked although the note becomes the selection.
  MarkOnly(HitTestList(p, m_diagram->GetClasses()), e.modifiers);

  m_selectedClass = nullptr;
  m_selectedConnection = nullptr;

  // The first kind hit wins: a note, then a class, then a connection. The information block is
  // tried last, further down, and only when none of these was selected.
  if (!TrackInfoBox(p, e.pos)) {
    const bool classHit = TrackClass(p, e.pos);
    if (classHit) {
      SetInfoSelected(false);
    } else {
      TrackConnection(p);
      m_selectedClass = nullptr;
    }
  }

  const bool selected = m_selectedClass || m_selectedConnection || m_selectedInfoBox;
  // A click on empty ground ends a connection that is waiting for its target. A click on an
  // element has been handled by CheckConnectionTarget by now.
  if (!selected && m_pending) CancelModes();
  if ((!IsPrinting() && m_selectedClass) || m_selectedConnection || m_selectedInfoBox) {
    SetInfoSelected(false);
  } else if (HitTestInfoBlock(p)) {
    TrackInfoBlock(e.pos);
  }
  Invalidate(false);
}

bool CViewClasses::TrackInfoBox(Point p, Point mouse) {
  // Assigned even on a miss, which is what drops a note selected earlier; the press handler itself
  // clears only the class and the connection.
  m_selectedInfoBox = HitTestList(p, m_diagram->GetInfoBoxes());
  if (!m_selectedInfoBox) return false;
  m_selectedConnection = nullptr;
  m_selectedClass = nullptr;
  UpdateSelectionTracker();
  CElementInfoBox* box = m_selectedInfoBox;
  StartTracking(mouse, [this, box](CSelectionTracker::Result result, const Rect& px) {
    // The callback runs when the drag ends, and the selection may have changed by then. Only the
    // pointers are compared, so a note that was deleted and deselected meanwhile is not touched.
    if (result != CSelectionTracker::Result::Changed || box != m_selectedInfoBox) return;
    box->SetRect(MovedInsideArea(*box, px));
    MarkModified();
    Invalidate(false);
  });
  return true;
}

bool CViewClasses::TrackClass(Point p, Point mouse) {
  m_selectedClass = HitTestList(p, m_diagram->GetClasses());
  // The click may be the second step of a new connection. A refused target runs CancelModes, which
  // sets m_selectedClass back to null, so the pointer must be tested again after this call.
  if (m_selectedClass && m_pending) CheckConnectionTarget(m_selectedClass);
  if (!m_selectedClass) {
    SetStatus("Bereit");
    // Tells a refused target from a miss. After a refusal the class is still under the mouse, so
    // the hit test says true and the caller does not go on to pick a connection beneath it.
    return HitTestList(p, m_diagram->GetClasses()) != nullptr;
  }
  m_selectedConnection = nullptr;
  UpdateSelectionTracker();
  SetStatus(m_selectedClass->GetName());
  CClass* c = m_selectedClass;
  StartTracking(mouse, [this, c](CSelectionTracker::Result result, const Rect& px) {
    if (result != CSelectionTracker::Result::Changed || c != m_selectedClass) return;
    c->SetRect(MovedInsideArea(*c, px));
    // The class is laid out again at its new place at the next paint; moving the rectangle alone
    // would leave the old layout in use.
    c->InvalidateLayout();
    MarkModified();
    Invalidate(false);
  });
  return true;
}

bool CViewClasses::TrackConnection(Point p) {
  m_selectedConnection = HitTestList(p, m_diagram->GetConnections());
  // As with classes, a refusal clears the selection, so the pointer is tested after the check and
  // not before it.
  if (m_selectedConnection && m_pending) CheckConnectionTarget(m_selectedConnection);
  if (!m_selectedConnection) return false;
  UpdateSelectionTracker();
  if (m_selectedConnection->BeginSegmentDrag(p.x, p.y)) {
    m_draggedConnection = m_selectedConnection;
    // With the mouse captured, the release reaches this view even outside its window. Losing the
    // capture ends in CancelSegmentDrag, so a drag cannot stay open without a release.
    if (CViewWindow* w = GetWindow()) w->SetCapture();
  }
  return true;
}

bool CViewClasses::IsTracking() const { return CViewBase::IsTracking() || m_draggedConnection != nullptr; }

void CViewClasses::OnMouseMove(const MouseEvent& e) {
  if (m_draggedConnection) {
    const Point p = ClientToDiagram(e.pos);
    // Rubber lines over the diagram; the route changes on the release.
    m_draggedConnection->MoveSegmentDrag(p.x, p.y);
    InvalidateView();
    return;
  }
  CViewWindow* w = GetWindow();
  if (!w) return;
  // While a connection waits for its target the cursor shows its kind. With no mode set (-1) the
  // switch falls through to the tracker's cursor over a selected class, or to the arrow.
  switch (m_connectionMode) {
    case kConnectionAssociation:
    case kConnectionComposition: w->SetCursorShape(CursorShape::ConnectAssociation); return;
    case kConnectionInheritance: w->SetCursorShape(CursorShape::ConnectInheritance); return;
    case kConnectionLinkClass:
    case kConnectionSubset:
    case kConnectionOr: w->SetCursorShape(CursorShape::ConnectConstraint); return;
    default: break;
  }
  if (m_selectedClass && m_tracker.IsVisible()) w->SetCursorShape(m_tracker.GetCursorShape(e.pos));
  else w->SetCursorShape(CursorShape::Arrow);
}

void CViewClasses::OnLButtonUp(const MouseEvent& e) {
  if (!m_draggedConnection) return;
  CConnection* c = m_draggedConnection;
  // Cleared before the capture is released: if the release is reported through OnCaptureLost,
  // CancelSegmentDrag then finds no drag and cannot undo the one being completed here.
  m_draggedConnection = nullptr;
  const Point p = ClientToDiagram(e.pos);
  c->MoveSegmentDrag(p.x, p.y);
  if (CViewWindow* w = GetWindow(); w && w->HasCapture()) w->ReleaseCapture();
  if (c->EndSegmentDrag()) MarkModified();
  Invalidate(false);
}

void CViewClasses::CancelSegmentDrag() {
  if (!m_draggedConnection) return;
  m_draggedConnection->CancelSegmentDrag();
  m_draggedConnection = nullptr;
  if (CViewWindow* w = GetWindow(); w && w->HasCapture()) w->ReleaseCapture();
  Invalidate(false);
}

void CViewClasses::OnCaptureLost() { CancelSegmentDrag(); }

void CViewClasses::OnKeyDown(const KeyEvent& e) {
  if (e.key == vk::Escape && m_draggedConnection) CancelSegmentDrag();
}

// ---------------------------------------------------------------- editing

void CViewClasses::OnLButtonDblClk(const MouseEvent& e) {
  // The first press of a double click may have started a segment drag. It has to end before a
  // dialog opens, or the drag would still be running behind it.
  if (m_draggedConnection) CancelSegmentDrag();
  if (EditInfoBlock()) return;
  if (!m_diagram) return;
  const Point p = ClientToDiagram(e.pos);
  // As a click selects: a class covers the ends of the connections on it.
  m_selectedInfoBox = HitTestList(p, m_diagram->GetInfoBoxes());
  m_selectedClass = HitTestList(p, m_diagram->GetClasses());
  m_selectedConnection = m_selectedClass ? nullptr : HitTestList(p, m_diagram->GetConnections());
  EditSelection();
}

// Editing needs the dialog of what is selected; without it the command
// would do nothing, so it is disabled.
bool CViewClasses::CanEditSelection() const {
  if (IsInfoBlockSelected()) return CanRunDialog(DiagramPropertiesRequest::kTemplateId);
  if (m_selectedInfoBox) return CanRunDialog(EditInfoBoxRequest::kTemplateId);
  if (m_selectedConnection) {
    const int kind = m_selectedConnection->GetKind();
    if (kind == kConnectionAssociation || kind == kConnectionComposition)
      return CanRunDialog(EditAssociationRequest::kTemplateId);
    if (kind == kConnectionInheritance) return CanRunDialog(EditInheritanceRequest::kTemplateId);
    return false;
  }
  if (m_selectedClass) return CanRunDialog(EditClassSheetRequest::kTemplateId);
  return true;
}

void CViewClasses::EditSelection() {
  // The information block, when it is the selection, is edited as a double
  // click on it would.
  if (EditInfoBlock()) return;
  if (m_selectedInfoBox) {
    // The note's own dialog; a confirmed change must reach the save question.
    if (m_selectedInfoBox->Edit()) MarkModified();
    Invalidate(false);
    return;
  }
  if (m_selectedConnection) {
    EditConnection();
    return;
  }
  if (m_selectedClass) {
    EditClassSheetRequest request(m_diagram, m_selectedClass);
    request.types = GetTypeList();
    RunModalDialog(request);
    if (request.changed) {
      m_selectedClass->InvalidateLayout();
      MarkModified();
      // The status pane names the selected class by its name as it is now.
      if (m_selectedClass) SetStatus(m_selectedClass->GetName());
    }
    Invalidate(false);
  }
}

void CViewClasses::EditConnection() {
  CConnection* c = m_selectedConnection;
  if (!c) return;
  const int kind = c->GetKind();
  if (kind == kConnectionAssociation || kind == kConnectionComposition) {
    EditAssociationRequest request(m_diagram, c);
    RunModalDialog(request);
    // The association dialog reports applied changes in its own flag, so they count however the
    // dialog was closed. The inheritance dialog below goes by its OK result instead.
    if (request.applied) {
      c->InvalidateLayout();
      MarkModified();
      Invalidate(false);
    }
  } else if (kind == kConnectionInheritance) {
    EditInheritanceRequest request(m_diagram, c);
    if (RunModalDialog(request) == kIdOk) {
      c->InvalidateLayout();
      MarkModified();
      Invalidate(false);
    }
  }
}

// ---------------------------------------------------------------- right button

std::vector<MenuItem> CViewClasses::ContextMenu(int popup) const {
  using namespace classcmd;
  auto item = [](int id, const char* text) { return MenuItem{id, text, {}}; };
  switch (popup) {
    case 0:
      return {item(NewOperation, "Neue Operation"),
              item(NewAttribute, "Neues Attribut"),
              item(NewInheritance, "Neue Vererbung"),
              item(NewAssociation, "Neue Assoziation"),
              item(Delete, "Klasse löschen"),
              item(CopyClass, "Klasse kopieren"),
              item(FindClass, "Klasse suchen"),
              item(Edit, "Klasse bearbeiten"),
              item(DisplayOptions, "Anzeigeoptionen"),
              item(Workspace, "&Arbeitsbereich"),
              item(ExportPartModel, "Teilmodell e&xportieren..."),
              MenuItem{0, "&Generieren",
                       {item(Transfer, "&Entwurfsüberführung..."), item(GenerateCode, "&Quellcode (C++/Java)...")}}};
    case 1:
      return {item(NewClassAtPoint, "Neue Klasse"),
              item(FindClass, "Klasse suchen"),
              item(Workspace, "&Arbeitsbereich"),
              item(DisplayOptions, "Anzeigeoptionen"),
              item(DiagramInfo, "&Diagramminfo"),
              item(Transfer, "&Entwurfsüberführung..."),
              item(GenerateCode, "&Quellcode generieren (C++/Java)...")};
    default:
      return {item(Edit, "Verbindung bearbeiten"), item(Delete, "Verbindung löschen"),
              item(Recalculate, "Neu berechnen"), item(Workspace, "&Arbeitsbereich")};
  }
}

void CViewClasses::OnRButtonDown(const MouseEvent& e) {
  if (m_draggedConnection) {
    // A right click during a segment drag only cancels it.
    CancelSegmentDrag();
    return;
  }
  const Point p = ClientToDiagram(e.pos);
  // Stored before the menu opens, because "Neue Klasse" places its class at this point through
  // OnNewClassAtPoint.
  SetLastRightClick(p);
  if (m_pending) CancelModes();
  if (!m_diagram) return;
  CClass* cls = HitTestList(p, m_diagram->GetClasses());
  // A class hides the connections beneath it, so at most one of the two pointers is set, and that
  // settles both the selection and the menu.
  CConnection* con = cls ? nullptr : HitTestList(p, m_diagram->GetConnections());
  // The class's commands (the export above all) take the marked classes:
  // the class gets its mark as a click gives it, and one that is marked
  // already keeps the others with it.
  if (cls && !cls->IsSelected()) MarkOnly(cls, e.modifiers);
  m_selectedInfoBox = nullptr;
  m_selectedClass = cls;
  m_selectedConnection = con;
  if (cls || con) UpdateSelectionTracker();
  else m_tracker.SetVisible(false);
  Invalidate(false);
  const int popup = cls ? 0 : con ? 2 : 1;
  const int chosen = TrackPopupMenu(ContextMenu(popup), e.pos);
  if (chosen) GetMenuRoute().Execute(chosen);
}

// ---------------------------------------------------------------- connections

void CViewClasses::StartConnection(int kind, bool fromClass) {
  m_source = fromClass ? static_cast<CElementBase*>(m_selectedClass) : m_selectedConnection;
  m_target = nullptr;
  CreateConnection(kind);
}

void CViewClasses::OnNewAssociation() { StartConnection(kConnectionAssociation, true); }
void CViewClasses::OnNewComposition() { StartConnection(kConnectionComposition, true); }
void CViewClasses::OnNewInheritance() { StartConnection(kConnectionInheritance, true); }
void CViewClasses::OnNewLinkConnection() { StartConnection(kConnectionLinkClass, false); }
void CViewClasses::OnNewSubset() { StartConnection(kConnectionSubset, false); }
void CViewClasses::OnNewOrConnection() { StartConnection(kConnectionOr, false); }

// Called twice for one connection. The first call has a source but no target, so it keeps the kind
// in m_connectionMode and leaves m_pending at 1; the second comes from CheckConnectionTarget with
// both ends and builds it. Without a source or diagram the mode is reset at once.
void CViewClasses::CreateConnection(int kind) {
  m_pending = 1;
  if (!m_source || !m_diagram) {
    m_pending = 0;
    m_connectionMode = -1;
    return;
  }
  if (!m_target) {
    m_connectionMode = kind;
    return;
  }
  auto* c = new CConnection;
  c->SetEnd1(m_source);
  c->SetEnd2(m_target);
  c->SetKind(kind);
  if (kind == kConnectionComposition) {
    c->SetStartDiamond(1);
    c->SetStartMultiplicity("1");
  } else if (kind == kConnectionSubset) {
    c->SetName("{Subset}");
    c->SetEndArrow(1);
  } else if (kind == kConnectionOr) {
    c->SetName("{Or}");
  }
  // From here the diagram's list holds the connection, and deleting goes through that list. Both
  // ends must know it too, so that it can be found from either element.
  m_diagram->GetConnections().push_back(c);
  m_source->AttachConnection(c);
  // A class may be associated with itself; the connection is then attached once and not listed
  // twice at the same element.
  if (m_target != m_source) m_target->AttachConnection(c);
  MarkModified();
  m_source = m_target = nullptr;
  m_connectionMode = -1;
  m_pending = 0;
  Invalidate(false);
}

// Decides whether the clicked element can end the pending connection. Subset and or connections
// need another connection as target, all other kinds a class. Inheritance may not end where it
// started, while an association may. A refusal shows its message and cancels everything, including
// the caller's selection; otherwise the target is set and the connection built.
void CViewClasses::CheckConnectionTarget(CElementBase* hit) {
  if (!m_pending || !hit) return;
  const int mode = m_connectionMode;
  auto refuse = [this](const char* text) {
    ShowMessage(text, MsgButtons::Ok);
    CancelModes();
  };
  if (dynamic_cast<CClass*>(hit)) {
    if (mode == kConnectionSubset || mode == kConnectionOr)
      return refuse("Verbindung zu einer Klasse nicht möglich !!!!");
    if (hit == m_source && mode == kConnectionInheritance)
      return refuse("Vererbung zu dieser Klasse nicht möglich !!");
    if (mode == kConnectionLinkClass && m_source && !m_source->CanConnectFrom())
      return refuse("Verbindung zu einer LinkVerbindung nicht möglich !!!!");
  } else {
    if (mode != kConnectionSubset && mode != kConnectionOr)
      return refuse("Verbindung zu einer Verbindung nicht möglich !!!!");
  }
  m_target = hit;
  CreateConnection(mode);
}

// Returns the view to its idle state: drags, pending connection, selection, frame and cursor.
// Drags go first because ending them still needs the pointers cleared below. Anyone who wants
// something selected must select it after this call.
void CViewClasses::CancelModes() {
  CancelSegmentDrag();
  if (m_tracker.IsTracking()) CancelTracking();
  m_pending = 0;
  m_connectionMode = -1;
  m_source = m_target = nullptr;
  m_selectedClass = nullptr;
  m_selectedConnection = nullptr;
  m_selectedInfoBox = nullptr;
  m_tracker.SetVisible(false);
  if (CViewWindow* w = GetWindow()) w->SetCursorShape(CursorShape::Arrow);
  Invalidate(false);
}

// ---------------------------------------------------------------- deleting

void CViewClasses::OnDelete() {
  if (!m_diagram) return;
  if (m_selectedInfoBox) DeleteInfoBox(m_selectedInfoBox);
  else if (m_selectedClass) DeleteClass(m_selectedClass);
  else if (m_selectedConnection) DeleteConnection(m_selectedConnection);
}

void CViewClasses::DeleteInfoBox(CElementInfoBox* box) {
  auto& boxes = m_diagram->GetInfoBoxes();
  auto it = std::find(boxes.begin(), boxes.end(), box);
  if (it == boxes.end()) return;
  if (!Confirm("InfoBox wirklich löschen ??")) return;
  boxes.erase(it);
  // The note has left the list, but selections still point to it. This view and then the other
  // views of the diagram let go before the delete, so no paint or drag callback can reach a freed
  // note.
  ClearSelection();
  DropSelectionsOf(m_diagram, this);
  delete box;
  MarkModified();
  Invalidate(false);
}

void CViewClasses::DeleteClass(CClass* c) {
  // Checked before anything is read from the class, so a pointer the diagram no longer holds ends
  // here without a question.
  if (m_diagram->FindClassIndex(c) < 0) return;
  const bool analysis = m_diagram->IsAnalysis() != 0;
  std::string question = "Klasse '" + c->GetName() + "' löschen ?";
  if (!analysis && c->GetTwin())
    question +=
        "\n\nDie Klasse wurde in der Analyse erstellt !!\n\nDas Löschen bewirkt keine Änderung zurück zum "
        "Analyse - Diagramm";
  if (analysis && c->GetTwin()) question += "\n\nDas Attribut hat eine Verbindung zum Entwurf !";
  if (c->GetConnectionCount() > 0)
    question += "\n\nDieser Vorgang löscht auch alle Verbindungen,\ndie mit dieser Klasse zusammenhängen.";
  if (!Confirm(question)) return;

  // Only deleting from the analysis offers to remove the design counterpart as well; from the
  // design side the analysis class always stays. The twin goes first, while the class that points
  // to it still exists, and a No here still deletes the class itself.
  if (analysis && c->GetTwin() &&
      Confirm("Verbundene Klasse '" + c->GetTwin()->GetName() + "' ebenfalls löschen ?")) {
    CClass* twin = c->GetTwin();
    if (CDiagramClasses* design = DesignDiagram(); design && design->FindClassIndex(twin) >= 0)
      RemoveAndDelete(*design, twin);
  }
  RemoveAndDelete(*m_diagram, c);
  MarkModified();
  UpdateAllViews();
  Invalidate(false);
}

// Runs like DeleteClass: check, question, optional design twin, then the connection itself.
// RemoveAndDelete does the deselecting, so the connection must not be used after it.
void CViewClasses::DeleteConnection(CConnection* c) {
  if (m_diagram->FindConnectionIndex(c) < 0) return;
  const bool analysis = m_diagram->IsAnalysis() != 0;
  std::string question = std::string("Diese ") + ConnectionKindName(c->GetKind()) + " löschen ?";
  if (!analysis && c->GetTwin())
    question +=
        "\n\nDie Verbindung wurde in der Analyse erstellt !!\n\nDas Löschen bewirkt keine Änderung zurück zum "
        "Analyse - Diagramm";
  if (analysis && c->GetTwin()) question += "\n\nDie Verbindung hat eine Verbindung zum Entwurf !";
  if (!Confirm(question)) return;

  if (analysis && c->GetTwin() && Confirm("Verbindung in OOD ebenfalls löschen ?")) {
    CConnection* twin = c->GetTwin();
    if (CDiagramClasses* design = DesignDiagram(); design && design->FindConnectionIndex(twin) >= 0)
      RemoveAndDelete(*design, twin);
  }
  RemoveAndDelete(*m_diagram, c);
  MarkModified();
  UpdateAllViews();
  Invalidate(false);
}

// The design counterpart of an analysis diagram is the project's general class diagram found with
// argument 0. It may be null, when there is no project or no such diagram yet.
CDiagramClasses* CViewClasses::DesignDiagram() const {
  CProjectServices* project = GetProject();
  return project ? project->FindGeneralClassDiagram(0) : nullptr;
}

// Only what the diagram holds is deleted (a twin it does not hold belongs to
// someone else).  Every view of the diagram, this one included, may hold the
// element or one of its connections as selection or as the start of a
// pending connection, so they drop both first.
void CViewClasses::RemoveAndDelete(CDiagramClasses& diagram, CElementBase* element) {
  if (&diagram == m_diagram) {
    CancelModes();
    ClearSelection();
    SetStatus("Bereit");  // the status pane named what is gone
  }
  // This view is passed as the exception because the block above has already cleared it. If the
  // element belongs to another diagram, this view does not show it and keeps its own selection.
  DropSelectionsOf(&diagram, this);
  diagram.RemoveElement(element);
  delete element;
}

void CViewClasses::DropSelectionsOf(const CDiagramBase* diagram, const CViewClasses* except) {
  for (CViewClasses* v : ViewsOf(diagram)) {
    if (v == except) continue;
    v->CancelModes();
    v->Invalidate(false);
  }
}

// ---------------------------------------------------------------- creating

void CViewClasses::RunNewClassRequest(NewClassRequest& request) {
  RunModalDialog(request);
  if (request.created) MarkModified();
  Invalidate(false);
}

void CViewClasses::OnNewClassAtPoint() {
  if (!m_diagram) return;
  NewClassRequest request(*m_diagram, GetLastRightClick());
  RunNewClassRequest(request);
}

void CViewClasses::OnNewClass() {
  if (!m_diagram) return;
  NewClassRequest request(*m_diagram, GetVisibleRect());
  RunNewClassRequest(request);
}

template <class Request>
void CViewClasses::RunNewMemberRequest() {
  if (!m_diagram || !m_selectedClass) return;
  CClass* c = m_selectedClass;
  Request request(*m_diagram, *c, GetTypeList());
  RunModalDialog(request);
  if (request.created) {
    c->InvalidateLayout();
    MarkModified();
  }
  Invalidate(false);
}

void CViewClasses::OnNewAttribute() { RunNewMemberRequest<NewAttributeRequest>(); }
void CViewClasses::OnNewOperation() { RunNewMemberRequest<NewOperationRequest>(); }

void CViewClasses::OnNewInfoBox() {
  if (!m_diagram) return;
  m_diagram->GetInfoBoxes().push_back(new CElementInfoBox);
  MarkModified();
  Invalidate(false);
}

void CViewClasses::OnCopyClass() {
  if (!m_diagram || !m_selectedClass) return;
  const CClass& source = *m_selectedClass;
  if (!Confirm("Wollen Sie wirklich eine Kopie\nder Klasse '" + source.GetName() + "' erstellen ?")) return;
  auto* copy = new CClass;
  copy->CopyFrom(source);
  // A name of its own, so that a part-model export and import (which join
  // connections by class name) cannot mistake the copy for its original.
  const std::string name = m_diagram->FreeNumberedName(source.GetName());
  copy->SetName(name);
  // The copied constructors still bear the old class name, so they are renamed along with the
  // class. The source name must be the one before the change, which is why it is taken from the
  // source and not from the copy.
  copy->RenameConstructors(source.GetName(), name);
  copy->SetDescription(CreationNote(Now()));
  m_diagram->GetClasses().push_back(copy);
  MarkModified();
  Invalidate(false);
}

// ---------------------------------------------------------------- finding

void CViewClasses::OnFindClass() {
  if (!m_diagram) return;
  SearchClassRequest request(&m_diagram->GetClasses());
  if (RunModalDialog(request) != kIdOk) return;
  CClass* c = request.chosen;
  // Only a class the diagram still holds can be selected.
  if (!c || m_diagram->FindClassIndex(c) < 0) return;
  // The order matters: CancelModes clears the selection, so it must come before SelectClass.
  // MarkOnly gets 0 for the modifiers, which leaves the found class as the only marked one.
  CancelModes();
  MarkOnly(c, 0);
  SelectClass(c);
  ScrollClassToMiddle(*c);
}

void CViewClasses::ScrollClassToMiddle(const CClass& c) {
  // Scroll positions are unzoomed pixels; half the window is taken at the
  // zoom, so that the corner lands in the middle at every zoom.
  const Rect r = c.GetRect();
  const Size client = GetWindow() ? GetWindow()->GetClientSizePixels() : Size();
  const int z = GetZoom();
  // With a client width of 800 pixels and zoom 200, half the window is 400 zoomed or 200 unzoomed
  // pixels, so a class whose left edge is at 1000 gives a scroll position of 800. A class near the
  // origin would give a negative value and is held at 0.
  const int x = std::max(0, TwipsToPixelsX(r.left) - MulDiv(client.cx / 2, 100, z));
  const int y = std::max(0, TwipsToPixelsY(r.top) - MulDiv(client.cy / 2, 100, z));
  SetScrollPosition({x, y});
  // The frame is placed relative to the scroll origin, so it has to be set again once the position
  // has changed.
  UpdateSelectionTracker();
  Invalidate(false);
}

// ---------------------------------------------------------------- display options

void CViewClasses::OnDisplayOptions() {
  if (!m_diagram) return;
  DisplayOptionsRequest request(m_diagram->IsAnalysis() ? 1 : 0, m_selectedClass);
  request.compartmentMode = m_compartmentMode;
  request.showStereotypes = m_showStereotypes != 0;
  request.attributeMode = m_attributeMode;
  request.operationMode = m_operationMode;
  if (RunModalDialog(request) != kIdOk) return;
  // These modes belong to the view, so changing them does not mark the project as modified; only
  // storedDataChanged does. All elements are measured again because the modes decide how much of a
  // class is shown.
  m_compartmentMode = request.compartmentMode;
  m_showStereotypes = request.showStereotypes ? 1 : 0;
  m_attributeMode = request.attributeMode;
  m_operationMode = request.operationMode;
  if (request.storedDataChanged) MarkModified();
  m_diagram->InvalidateAll();
  Invalidate(false);
}

// ---------------------------------------------------------------- transfer

void CViewClasses::OnTransfer() {
  if (!m_diagram || !m_diagram->IsAnalysis() || m_diagram->IsGeneral() != 1) return;
  // The dialog drives the work: it calls back into TransferClasses and passes a progress function,
  // which is then called before each class.
  DesignTransferRequest request(m_selectedClass, [this](const DesignTransferRequest::Progress& progress) {
    TransferClasses(progress);
  });
  RunModalDialog(request);
  Invalidate(false);
}

// Returns the document hooks when a design diagram is shown and the project has a path, and null
// in all other cases. Null means the user refused or the conditions are not met, and the callers
// just stop.
CViewDocumentHooks* CViewClasses::SavedProjectForGeneration() {
  if (!m_diagram || m_diagram->IsAnalysis()) return nullptr;
  CViewDocumentHooks* document = DocumentHooks();
  if (!document) return nullptr;
  // Generation needs a saved project: its folder is the first target.
  if (document->GetProjectPath().empty()) {
    if (!Confirm("Bevor Sie die Generierung starten,\nmüssen Sie das Projekt speichern.\nWollen Sie das Projekt jetzt "
                 "speichern?"))
      return nullptr;
    document->SaveProject();
    // The path is asked for again because saving can be broken off; an empty path still means
    // there is no folder to generate into.
    if (document->GetProjectPath().empty()) return nullptr;
  }
  return document;
}

void CViewClasses::OnGenerateJavaApplication() {
  CViewDocumentHooks* document = SavedProjectForGeneration();
  if (!document) return;
  ApplicationGenerationRequest request(m_diagram, document->GetProjectPath());
  // The function to run is optional and is called only after the dialog has closed with OK.
  if (RunModalDialog(request) == kIdOk && request.runApplication) request.runApplication();
}

void CViewClasses::OnGenerateCode() {
  CViewDocumentHooks* document = SavedProjectForGeneration();
  if (!document) return;
  // A class selected before the save may have gone meanwhile.
  const CClass* klass = m_selectedClass && m_diagram->FindClassIndex(m_selectedClass) >= 0 ? m_selectedClass : nullptr;
  CodeGenerationRequest request(m_diagram, klass, GetTypeList(), document->GetProjectPath());
  RunModalDialog(request);
}

void CViewClasses::OnImportHeaders() {
  // Headers are imported into an empty diagram only. The test repeats the one that enables the
  // command, so the rule also holds when the method is reached another way.
  if (!m_diagram || m_diagram->GetClassCount() != 0) return;
  ImportHeadersRequest request(m_diagram);
  if (RunModalDialog(request) != kIdOk) return;
  if (request.imported > 0) MarkModified();
  Invalidate(false);
}

void CViewClasses::TransferClasses(const DesignTransferRequest::Progress& beforeEachClass) {
  if (!m_diagram) return;
  CProjectServices* project = GetProject();
  // The classes need a design diagram to go to, so a missing one is created first if the document
  // hooks are there to do it.
  if (project && !project->FindGeneralClassDiagram(0)) {
    if (CViewDocumentHooks* document = DocumentHooks()) document->CreateGeneralClassDiagram(0);
  }
  // A class chosen before the dialog may have gone meanwhile.
  std::vector<CClass*> classes;
  if (m_selectedClass) {
    if (m_diagram->FindClassIndex(m_selectedClass) >= 0) classes.push_back(m_selectedClass);
  } else {
    // This copies the list of pointers, so the loop does not depend on the diagram's own list
    // staying unchanged. With a class selected, only that class is transferred.
    classes = m_diagram->GetClasses();
  }
  bool transferred = false;
  // The design names are looked up, not searched, once per class.
  std::unordered_set<std::string> designNames = CClass::DesignClassNames();
  for (CClass* c : classes) {
    if (beforeEachClass) beforeEachClass(*c);
    // A name clash is reported by the class itself; the others go on.
    if (c->TransferToDesign(designNames) == TransferResult::Transferred) transferred = true;
  }
  // One successful class is enough to mark the project as modified. The views are updated in any
  // case, since a design diagram may have been created even if no class was transferred.
  if (transferred) MarkModified();
  UpdateAllViews();
}

// ---------------------------------------------------------------- view flag

void CViewClasses::OnToggleViewFlag() {
  if (!m_diagram) return;
  // Any value other than 0 counts as set and is switched to 0, so after the first toggle the flag
  // is either 0 or 1.
  m_diagram->SetViewFlag(m_diagram->GetViewFlag() ? 0 : 1);
  Invalidate(false);
}
