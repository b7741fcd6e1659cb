#pragma once
// The view of a class diagram.  It edits the document's diagram in place
// (no working copy, no undo): selecting and moving class boxes and notes,
// dragging connection segments, creating connections in a two-click mode,
// editing and deleting elements, the diagram-wide display modes that the
// class boxes ask for while they draw, and the commands on the diagram as a
// whole (new classes, members and notes, copy, find, display options, the
// transfer to design, code generation and the Java application, the view
// flag).  Dialogs open through requests.
//
// Mouse editing runs over plain events: a press on a class or note starts
// the tracker (move only), a press on a selected connection starts a
// segment drag that follows the moves until the release; Escape, a right
// click or a lost capture cancel either.
#include <array>
#include <string>
#include <vector>

#include "model/Options.h"
#include "views/ClassViewRequests.h"
#include "views/TileIndex.h"
#include "views/ViewBase.h"
#include "views/ViewDocumentHooks.h"
#include "views/ViewFrameHooks.h"

class CClass;
class CConnection;
class CDiagramClasses;
class CElementBase;
class CElementInfoBox;
class CTypeList;
struct NewClassRequest;

// Command numbers of the class view.
namespace classcmd {
constexpr int NewAssociation = 32787, NewComposition = 32788, NewInheritance = 32864, NewLinkConnection = 32837,
              NewSubset = 32840, NewOrConnection = 32843, Edit = 32835, Escape = 32845, Delete = 32783,
              ExportPartModel = 32857;
// Commands of the context menu; the workspace (32770) and the diagram info
// (32856) are answered elsewhere.
constexpr int NewClassAtPoint = 32772, NewAttribute = 32774, NewOperation = 32776, CopyClass = 32794,
              FindClass = 32798, DisplayOptions = 32848, Workspace = 32770, Transfer = 32832,
              GenerateCode = 32830, DiagramInfo = 32856, Recalculate = 32822;
// The diagram-wide commands.  "Klasse suchen" of the context menu (32798)
// has no handler; the search runs under 32799.
constexpr int NewClass = 33000, NewInfoBox = 32842, Find = 32799, ToggleViewFlag = 32792,
              GenerateJavaApplication = 32855, ImportHeaders = 32866, PrintClassInfo = 32865;
}  // namespace classcmd

class CViewClasses : public CViewBase {
 public:
  CViewClasses();
  ~CViewClasses() override;

  // Frame hooks of this view alone; without them the installed ones apply.
  void SetFrameHooks(CViewFrameHooks* hooks) { m_hooks = hooks; }
  // What the view asks of the document; without them the project is asked
  // when it implements CViewDocumentHooks.
  void SetDocumentHooks(CViewDocumentHooks* hooks) { m_documentHooks = hooks; }
  // The type list that the member dialogs offer (not owned; null: none).
  static void SetTypeList(const CTypeList* types);
  static const CTypeList* GetTypeList();

  // --- commit protocol: the diagram is edited in place ---
  // Also attaches the information block and tells toolbar and palette.
  void SetDiagram(CDiagramBase* diagram) override;
  bool IsDiagramModified() override { return false; }
  CDiagramBase* CommitDiagram() override;
  bool QueryCommitDiagram() override { return true; }

  // --- what the class boxes ask ---
  CDiagramBase* GetDiagram() const override;
  CDiagramClasses* GetClassDiagram() const { return m_diagram; }
  int GetClassCompartmentMode() const override { return m_compartmentMode; }
  void SetClassCompartmentMode(int v) { m_compartmentMode = v; }
  bool GetShowStereotypes() const override { return m_showStereotypes != 0; }
  void SetShowStereotypes(int v) { m_showStereotypes = v; }
  int GetAttributeDisplayMode() const override { return m_attributeMode; }
  void SetAttributeDisplayMode(int v) { m_attributeMode = v; }
  int GetOperationDisplayMode() const override { return m_operationMode; }
  void SetOperationDisplayMode(int v) { m_operationMode = v; }
  // The bitmap of resource 126 (which 1) or 207 (which 2), else null.
  const CDib* GetVisibilityIcon(int which);
  // By resource number (126 or 207): its size in drawing units at the zoom.
  Size GetVisibilityIconSize(int bitmapResource) const override;

  // --- drawing and updates ---
  void OnDraw(DrawContext& dc) override;
  // The extent as the last drawing pass measured the classes (the diagram's
  // own before the first).
  Size GetDiagramExtent() const override;
  // Lays every element out again and takes the icon sizes to the zoom.
  void OnUpdate() override;

  // --- input ---
  bool IsTracking() const override;
  void OnLButtonDown(const MouseEvent& e) override;
  void OnLButtonUp(const MouseEvent& e) override;
  void OnLButtonDblClk(const MouseEvent& e) override;
  void OnRButtonDown(const MouseEvent& e) override;
  void OnMouseMove(const MouseEvent& e) override;
  void OnKeyDown(const KeyEvent& e) override;
  void OnSetFocus() override;
  void OnCaptureLost() override;

  // --- hit testing: the list's last element that answers ---
  template <class T>
  static T* HitTestList(Point p, const std::vector<T*>& list);

  // --- connection modes ---
  // Starts (no target yet) or completes (target set) a connection of a kind.
  void CreateConnection(int kind);
  // Tests the element clicked while a connection is pending; refused
  // targets are reported and cancel the mode.
  void CheckConnectionTarget(CElementBase* hit);
  // Ends the connection mode and a segment drag and clears the selection.
  void CancelModes();
  int GetConnectionMode() const { return m_connectionMode; }
  bool IsConnectionPending() const { return m_pending != 0; }

  // --- commands ---
  void OnNewAssociation();
  void OnNewComposition();
  void OnNewInheritance();
  void OnNewLinkConnection();
  void OnNewSubset();
  void OnNewOrConnection();
  void OnEdit() { EditSelection(); }
  void OnEscape() { CancelModes(); }
  void OnDelete();
  void EditSelection();
  void EditConnection();
  // "Neue Klasse" at the last right-click point (32772) or at a free place
  // of the visible part of the diagram (33000).
  void OnNewClassAtPoint();
  void OnNewClass();
  void OnNewAttribute();
  void OnNewOperation();
  void OnNewInfoBox();
  void OnCopyClass();
  // The search dialog; the chosen class is selected and scrolled to the
  // middle of the window.
  void OnFindClass();
  void ScrollClassToMiddle(const CClass& c);
  void OnDisplayOptions();
  // The design-transfer dialog, in the analysis model's general class
  // diagram only.
  void OnTransfer();
  // Transfers the selected class, or every class of the diagram in list
  // order, to the design model, creating its general class diagram when it
  // has none.  A class whose name clashes is reported and skipped.
  void TransferClasses(const DesignTransferRequest::Progress& beforeEachClass = {});
  // The code-generation dialog for the selected class or the whole design
  // diagram, once the project has been saved.
  void OnGenerateCode();
  // The application-generation dialog for the whole design diagram, once
  // the project has been saved; after OK the compiled application is
  // started when the dialog asks for it.
  void OnGenerateJavaApplication();
  // "Header-Dateien" (Alt+P) while the diagram holds no class; the project
  // is marked modified when a class was imported.
  void OnImportHeaders();
  void OnToggleViewFlag();

  // --- printing ---
  // Elements are laid out again for the printer and again for the screen.
  void OnBeginPrinting(DrawContext& dc, CPrintInfo& info) override;
  void OnEndPrinting(DrawContext& dc, CPrintInfo& info) override;
  // In class-information mode the printout ends once it is complete.
  void OnPrepareDC(DrawContext& dc, CPrintInfo* info = nullptr) override;
  // In class-information mode one page of the printout.
  void OnPrint(DrawContext& dc, CPrintInfo& info) override;
  // "Klasseninformation drucken": the chosen classes, each with its
  // attributes and operations, one class per page (a long one goes on over
  // further pages), straight to the printer.
  void OnPrintClassInfo();
  // For a text wider than `width`: part 1 is the shortest beginning that is
  // at least that wide, part 2 the rest; other parts are empty.
  static std::string FitText(const std::string& text, int part, DrawContext& dc, int width);
  // Every carriage return and line feed becomes a blank.
  static std::string FlattenLineBreaks(const std::string& text);

  // --- selection ---
  CClass* GetSelectedClass() const { return m_selectedClass; }
  CConnection* GetSelectedConnection() const { return m_selectedConnection; }
  CElementInfoBox* GetSelectedInfoBox() const { return m_selectedInfoBox; }
  void SelectClass(CClass* c);
  void ClearSelection();
  void UpdateSelectionTracker();
  // Every open class view that shows the diagram.
  static std::vector<CViewClasses*> ViewsOf(const CDiagramBase* diagram);

 private:
  void RegisterCommands();
  // What the elements' places depend on besides the elements themselves.
  struct TilesKey {
    unsigned revision = ~0u;
    bool printing = false;
    int zoom = 0, labelHeight = 0;
    int classes = 0, connections = 0, boxes = 0;
    bool operator==(const TilesKey&) const = default;
  };
  TilesKey CurrentTilesKey();
  // Drawing: every element that needs layout or meets the area, or, while
  // the diagram stands still, those that the index finds for the area.
  void DrawElements(DrawContext& dc, const Rect& area);
  void IndexTiles(const Rect& tile);
  void DrawTile(DrawContext& dc);
  int ConnectionLabelHeight();
  CViewFrameHooks* Hooks() const { return m_hooks ? m_hooks : GetViewFrameHooks(); }
  CViewDocumentHooks* DocumentHooks() const;
  // The document of a design diagram whose project has a file, after the
  // save question when it had none; null when generation cannot start.
  CViewDocumentHooks* SavedProjectForGeneration();
  void RunNewClassRequest(NewClassRequest& request);
  template <class Request>
  void RunNewMemberRequest();
  // Other views that might hold the element: their modes end.
  static void DropSelectionsOf(const CDiagramBase* diagram, const CViewClasses* except);
  void SetStatus(const std::string& text);
  void TellFrame();
  void MarkModified();
  void UpdateAllViews();
  void StartConnection(int kind, bool fromClass);
  // The selected marks as a click leaves them: without Shift only `hit`
  // (may be null) is marked, with Shift it is marked besides the others.
  void MarkOnly(CClass* hit, int modifiers);
  bool TrackInfoBox(Point p, Point mouse);
  bool TrackClass(Point p, Point mouse);
  bool TrackConnection(Point p);
  Rect ToTrackerPixels(const Rect& drawn) const;
  Rect PixelsToLogical(const Rect& pixels) const;
  // Where a class or note moved by the tracker goes: the frame's corner,
  // the element's size, inside the diagram area.
  Rect MovedInsideArea(const CElementBase& element, const Rect& trackerPixels) const;
  void CancelSegmentDrag();
  std::vector<MenuItem> ContextMenu(int popup) const;
  void DeleteInfoBox(CElementInfoBox* box);
  bool CanEditSelection() const;
  void DeleteClass(CClass* c);
  void DeleteConnection(CConnection* c);
  CDiagramClasses* DesignDiagram() const;
  void RemoveAndDelete(CDiagramClasses& diagram, CElementBase* element);

  int m_connectionMode = -1;
  int m_compartmentMode = 0;
  int m_showStereotypes = 0;
  int m_attributeMode = 0;
  int m_operationMode = 0;
  Size m_iconSizes[2];
  CElementBase* m_source = nullptr;  // not owned
  CElementBase* m_target = nullptr;  // not owned
  CDiagramClasses* m_diagram = nullptr;  // not owned
  CConnection* m_selectedConnection = nullptr;
  CElementInfoBox* m_selectedInfoBox = nullptr;
  CClass* m_selectedClass = nullptr;
  int m_pending = 0;
  CConnection* m_draggedConnection = nullptr;  // while a segment drag runs
  Size m_drawnExtent;
  bool m_hasDrawnExtent = false;
  // What the elements were last measured for as a whole (0: not yet).
  int m_measuredZoom = 0;
  std::array<int, 4> m_measuredModes{};
  COptions m_measuredOptions;
  CViewFrameHooks* m_hooks = nullptr;
  CViewDocumentHooks* m_documentHooks = nullptr;

  // The elements of the diagram by tile, as they stood for `key`; the key
  // of the last paint; the elements the index found for this one.
  struct Tiles {
    CTileIndex index;
    bool built = false;
    TilesKey key;
    TilesKey lastPaint;
    std::vector<int> found;
  } m_tiles;

  // The class-information printout: the chosen classes (positions in the
  // class list) and where the printout stands.  The cursors hold the last
  // member printed, -1 when its section is not under way.
  void PrintClassInfoPage(DrawContext& dc, CPrintInfo& info);
  std::vector<int> m_printSelection;
  int m_printCount = 0;
  int m_classCursor = -1;  // position in m_printSelection
  int m_attributeCursor = -1;
  int m_operationCursor = -1;
  bool m_continueWithOperations = false;
  bool m_printFinished = false;
};

template <class T>
T* CViewClasses::HitTestList(Point p, const std::vector<T*>& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it && (*it)->HitTest(p.x, p.y)) return *it;
  return nullptr;
}
