#pragma once
// The base of every diagram view: zoom, scrolling and the conversions
// between window pixels and diagram twips, painting, the page raster, the
// diagram-information block with its commands, the caches of zoom-scaled
// fonts and pens, the drawing services that elements call, the selection
// tracker, and the four operations of the commit protocol.
//
// Units.  Scroll positions and scroll ranges are both unzoomed screen
// pixels, so the whole diagram can be reached at every zoom.  A pixel value
// p is p * T / 1000 twips and a twips value t is t * 1000 / T pixels, where
// T is the twips of 1000 screen pixels (15000 in x and -15000 in y at 96
// pixels per inch).  The vertical scroll position is kept negated, as
// diagram y grows upward.
//
// A concrete view overrides OnDraw (and the input handlers it needs); the
// host window calls OnCreate, OnSize, OnPaint, OnHScroll/OnVScroll and the
// Handle* entry points and implements CViewWindow.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/Dib.h"
#include "model/DrawServices.h"
#include "model/ElementDiagramInfo.h"
#include "platform/core/Commands.h"
#include "platform/core/Ui.h"
#include "views/PageSetupRequest.h"
#include "views/Printing.h"
#include "views/SelectionTracker.h"
#include "views/ViewWindow.h"

class CDiagramBase;
class COptions;

// Command numbers of the base view.
namespace viewcmd {
constexpr int TogglePageRaster = 32803, ZoomOut = 32806, ZoomIn = 32816, PageSetup = 32851,
              ToggleDiagramInfo = 32856;
constexpr int Print = 57607, PrintDirect = 57608, PrintPreview = 57609;
}


class CViewBase : public CDrawServices, public CommandTarget {
 public:
  static constexpr int kMinZoom = 10;
  static constexpr int kMaxZoom = 200;
  static constexpr int kArea = 30000;  // the diagram area: x 0..30000, y -30000..0
  static constexpr int kScrollLinePixels = 5;  // a scroll bar's line step on the screen

  CViewBase();
  ~CViewBase() override;
  CViewBase(const CViewBase&) = delete;
  CViewBase& operator=(const CViewBase&) = delete;

  // --- window and project ---
  void AttachWindow(CViewWindow* window);  // null detaches
  CViewWindow* GetWindow() const { return m_window; }
  // The project whose options apply; the open project unless one is set.
  void SetProject(CProjectServices* project) { m_project = project; }
  CProjectServices* GetProject() const override;
  // Fixes the screen resolution (tests, printing set-up); 0 goes back to the window's.
  void SetScreenDpi(int x, int y);
  // The printable page of the default printer in twips (width > 0, height
  // < 0); the application sets it, 11000 by -15000 without a printer.
  static void SetPrintablePageSize(Size page);
  static Size GetPrintablePageSize();

  // --- commit protocol ---
  virtual void SetDiagram(CDiagramBase* diagram) {
    m_diagram = diagram;
    ++m_contentRevision;
  }
  virtual bool IsDiagramModified() { return false; }
  virtual CDiagramBase* CommitDiagram() { return nullptr; }
  virtual bool QueryCommitDiagram() { return true; }
  CDiagramBase* GetBaseDiagram() const { return m_diagram; }
  // The document's diagram that the view shows: the one it draws, unless
  // the view edits a working copy of it.
  virtual CDiagramBase* GetDocumentDiagram() const { return m_diagram; }

  // --- drawing services ---
  LogFont GetElementFont(int textCategory, bool recreate = false) override;
  COLORREF GetFontColor(int textCategory) override;
  LogPen GetElementPen(int lineCategory, bool recreate = false) override;
  int GetZoom() const override { return m_zoom; }
  // While a page prints, the origin of its tile (printing never moves the
  // view's own scroll position).
  Point GetScrollOrigin() const override { return m_printing ? m_printOrigin : m_scrollOrigin; }
  bool IsRectVisible(const Rect& logical) const override;
  bool IsPointVisible(Point logical) const override;
  // What IsRectVisible tests against, in logical units: the part of the
  // diagram the window shows, or the tile of the page being printed.  A
  // drawing pass takes it once and tests its elements with Meets.
  Rect GetVisibleArea() const;
  // IsRectVisible for a rectangle and an area from GetVisibleArea.
  static bool Meets(const Rect& logical, const Rect& area) {
    if (logical.right < area.left || logical.bottom > area.top || logical.left > area.right) return false;
    return logical.top >= area.bottom;
  }
  bool IsPointInRange(Point drawing) const override;
  void DrawClippedLine(DrawContext& dc, int x1, int y1, int x2, int y2) override;
  void DrawArrowLine(DrawContext& dc, int x1, int y1, int x2, int y2, int headLength, int flags, const LogPen* pen,
                     int angleDivisor) override;
  void DrawClippedRect(DrawContext& dc, int left, int top, int right, int bottom) override;
  void DrawClippedRoundRect(DrawContext& dc, int left, int top, int right, int bottom, int cw, int ch) override;
  Size GetMultiLineTextExtent(DrawContext& dc, const std::string& text) override;
  bool IsPrinting() const override { return m_printing; }
  bool IsClassInfoMode() const override { return m_classInfoMode; }
  // Draws the bitmap of resource 126 or 207 with AND; other pictures by id.
  void DrawVisibilityIcon(DrawContext& dc, int bitmapResource, const Rect& dest) override;
  // The bitmap of a resource number, loaded on first use; null when there is none.
  const CDib* GetBitmap(int resourceId);

  // --- zoom ---
  // Accepted within 10..200; other values are ignored.
  void SetZoom(int zoom);
  void OnZoomIn();
  void OnZoomOut();
  bool CanZoomIn() const { return m_zoom < 176; }
  bool CanZoomOut() const { return m_zoom > 25; }
  // Called after a zoom step, for the toolbar's zoom box.
  void SetZoomListener(std::function<void(CViewBase&)> listener) { m_zoomListener = std::move(listener); }

  // --- units and scrolling ---
  int TwipsPer1000PixelsX() const;
  int TwipsPer1000PixelsY() const;  // negative
  int PixelsToTwipsX(int px) const;
  int PixelsToTwipsY(int py) const;
  int TwipsToPixelsX(int tx) const;
  int TwipsToPixelsY(int ty) const;
  Point PixelsToTwips(Point p) const { return {PixelsToTwipsX(p.x), PixelsToTwipsY(p.y)}; }
  Size PixelsToTwips(Size s) const { return {PixelsToTwipsX(s.cx), PixelsToTwipsY(s.cy)}; }
  Rect PixelsToTwips(const Rect& r) const;
  Point TwipsToPixels(Point p) const { return {TwipsToPixelsX(p.x), TwipsToPixelsY(p.y)}; }
  Size TwipsToPixels(Size s) const { return {TwipsToPixelsX(s.cx), TwipsToPixelsY(s.cy)}; }
  Rect TwipsToPixels(const Rect& r) const;

  // A client point in pixels as a diagram point; without a point, the cursor's.
  Point ClientToDiagram(const Point* client = nullptr) const;
  Point ClientToDiagram(Point client) const { return ClientToDiagram(&client); }
  Rect GetVisibleRect() const;
  // Scroll-bar positions in unzoomed pixels (x, and y as the bar shows it).
  Point GetScrollPosition() const { return {m_scrollX, -m_scrollY}; }
  // Sets both positions (bars included) and the origin; printing moves tile by tile.
  void SetScrollPosition(Point pos);
  Size GetScrollRanges() const { return m_scrollRange; }
  void UpdateScrollOrigin();
  void UpdateScrollRanges();
  // Client size in twips (width, negative height) and the raster extent.
  Size GetClientSizeTwips() const { return m_clientSize; }
  Size GetRasterExtent() const { return m_rasterExtent; }

  // --- events from the window ---
  virtual void OnCreate();
  virtual void OnSize(int widthPixels, int heightPixels);
  virtual void OnHScroll(ScrollCode code, int trackPos);
  virtual void OnVScroll(ScrollCode code, int trackPos);
  // Fills the client area with the window colour and draws.  When drawing
  // changed the diagram's extent, the window is asked for a range update
  // after the paint.
  void OnPaint(DrawContext& dc, COLORREF windowColor = RGB(255, 255, 255));
  // Before drawing on the screen (no print info) and before each printed
  // page; a view may end a printout there (CPrintInfo::continuePrinting).
  virtual void OnPrepareDC(DrawContext& dc, CPrintInfo* info = nullptr) {
    (void)dc;
    (void)info;
  }
  virtual void OnDraw(DrawContext& dc) { (void)dc; }
  // After a change of the diagram, zoom or options: new origin, new fonts
  // and pens, new scroll ranges, repaint.
  virtual void OnUpdate();
  // Runs a command of this view; the scroll ranges follow what it changed.
  bool ExecuteCommand(int id) override;

  // Entry points of the host: they drive a running drag first and then call
  // the handlers below.  After each, except a mere mouse move, the scroll
  // ranges follow the diagram and the command states are refreshed.
  void HandleMouse(const MouseEvent& e);
  void HandleKey(const KeyEvent& e);
  void HandleFocus(const FocusEvent& e);
  void HandleContextMenu(const ContextMenuEvent& e);
  void HandleCaptureLost();

  virtual void OnLButtonDown(const MouseEvent& e) { (void)e; }
  virtual void OnLButtonUp(const MouseEvent& e) { (void)e; }
  virtual void OnLButtonDblClk(const MouseEvent& e) { (void)e; }
  virtual void OnRButtonDown(const MouseEvent& e) { (void)e; }
  virtual void OnRButtonUp(const MouseEvent& e) { (void)e; }
  // The base sets the cursor from the shown tracker's handles.
  virtual void OnMouseMove(const MouseEvent& e);
  virtual void OnKeyDown(const KeyEvent& e) { (void)e; }
  virtual void OnKeyUp(const KeyEvent& e) { (void)e; }
  virtual void OnSetFocus() {}
  virtual void OnKillFocus() {}
  virtual void OnContextMenu(const ContextMenuEvent& e) { (void)e; }
  // The mouse was lost during a drag of the view's own (after the tracker's cancel).
  virtual void OnCaptureLost() {}

  // Fills in the command states of the items and shows the menu; the chosen
  // command id or 0.
  int TrackPopupMenu(std::vector<MenuItem> items, Point client);
  // The route of this view's commands alone (the frame adds the rest).
  CommandRoute GetCommandRoute() { return CommandRoute{this}; }
  // The route a popup menu's commands take: this view first, then the
  // frame's route.
  CommandRoute GetMenuRoute();

  // --- the selection tracker ---
  using TrackDone = std::function<void(CSelectionTracker::Result result, const Rect& pixels)>;
  CSelectionTracker& GetTracker() { return m_tracker; }
  // Starts dragging m_tracker when the press hits it; done runs on release
  // (Changed or Click) or on cancel (Cancelled).  False when nothing was hit.
  bool StartTracking(Point press, TrackDone done);
  // True while the mouse is captured by a drag (the tracker's or a view's own).
  virtual bool IsTracking() const { return m_tracker.IsTracking(); }
  void CancelTracking();

  // --- diagram-information block ---
  CElementDiagramInfo& GetDiagramInfo() { return m_info; }
  bool IsInfoBlockSelected() const { return m_infoSelected; }
  bool HitTestInfoBlock(Point diagram);
  void UpdateInfoTracker();
  bool TrackInfoBlock(Point mouse);
  bool EditInfoBlock();
  void OnToggleDiagramInfo();
  // Draws the block when its diagram shows it (views call it from OnDraw).
  void DrawDiagramInfo(DrawContext& dc);

  // --- page raster, page setup ---
  bool IsPageRasterShown() const { return m_pageRaster; }
  void OnTogglePageRaster();
  void DrawPageRaster(DrawContext& dc);
  void OnPageSetup();

  // --- printing ---
  // The view's part of a print job.  The diagram is cut into tiles of one
  // page each at the view's zoom, below a header band and above a footer
  // band; OnPreparePrinting counts the pages for the print dialog,
  // OnBeginPrinting counts them again for the page actually printed on.
  // Every view prints its OnDraw this way; while a page prints, the visible
  // part is that page's tile.  Sheets and headline come from the
  // document's diagram.  Views whose elements measure themselves mark them
  // for layout before the base's OnBeginPrinting and OnEndPrinting, so that
  // they measure on the printer and again on the screen.
  virtual bool OnPreparePrinting(CPrintInfo& info);
  virtual void OnBeginPrinting(DrawContext& dc, CPrintInfo& info);
  virtual void OnPrint(DrawContext& dc, CPrintInfo& info);
  virtual void OnEndPrinting(DrawContext& dc, CPrintInfo& info);
  // Headline, date, cut marks, page number, product name and navigator of
  // a page of width w and height h (twips, h < 0), as "PrintSettings" says.
  void DrawPageDecoration(DrawContext& dc, int page, int pagesAcross, int pagesDown, int w, int h);
  // Pages across and down that the diagram's sheets need at the zoom on a
  // printable page (twips, height negative); at least 1 each.
  Size CountPages(Size printablePage) const;
  // Runs a print command through the installed print service.
  void OnFilePrint(PrintCommand command);
  // The project's count of running print jobs and previews; the main
  // window refuses to close while it is not 0.
  void BeginPrintRun();
  void EndPrintRun();

  // --- caches and printing state ---
  void RecreateFontsAndPens();
  void SetLastRightClick(Point diagram) { m_lastRightClick = diagram; }
  Point GetLastRightClick() const { return m_lastRightClick; }
  // Printing without a page under way shows the whole diagram area.
  void SetPrinting(bool on);
  // Counts what may have changed the diagram's elements: every repaint
  // asked for with Invalidate, every input but mouse moves, every command,
  // update and new diagram, the start and end of printing.  While it stands
  // still (the window scrolled or exposed, a frame dragged, the pages of a
  // printout), a view may keep what it found out about its elements.
  unsigned GetContentRevision() const { return m_contentRevision; }
  void SetClassInfoMode(bool on) { m_classInfoMode = on; }
  int GetHeaderBand() const { return m_headerBand; }
  int GetFooterBand() const { return m_footerBand; }
  int GetPagesAcross() const { return m_pagesAcross; }
  int GetPagesDown() const { return m_pagesDown; }
  void SetPages(int across, int down) {
    m_pagesAcross = across;
    m_pagesDown = down;
  }

 protected:
  // A repaint because something shown may have changed.
  void Invalidate(bool erase = false);
  // A repaint of the same diagram seen otherwise: scrolled, or with a frame
  // dragged over it.
  void InvalidateView();
  const COptions& Options() const;
  // A rectangle in drawing units (zoomed, before the scroll shift) as
  // tracker pixels, and tracker pixels back to model units.
  // A rectangle (logical units, top above bottom) moved as little as needed
  // to lie inside the diagram area, keeping its size; one larger than the
  // area keeps its top-left corner in it.
  static Rect KeepInDiagramArea(const Rect& r);
  Rect DrawingToTrackerPixels(const Rect& drawing) const;
  Rect TrackerPixelsToModel(const Rect& pixels) const;
  // The diagram's extent in logical units (x and y positive): what its
  // elements and its information block reach.  A view that finds it while
  // it draws may answer from its last drawing pass.
  virtual Size GetDiagramExtent() const;
  // The diagram's extent in unzoomed pixels.
  Size GetExtentPixels() const;
  void SetInfoSelected(bool on);

  CSelectionTracker m_tracker;
  CElementDiagramInfo m_info;

 private:
  void RegisterCommands();
  int ScrollLine() const;
  void AfterInput();
  void Scroll(ScrollBar bar, ScrollCode code, int trackPos);
  int BarPos(ScrollBar bar) const;
  void FinishTracking(CSelectionTracker::Result result);

  std::array<std::optional<LogFont>, 16> m_fonts;
  std::array<std::optional<LogPen>, 21> m_pens;
  bool m_printing = false;
  bool m_pageRaster = false;
  bool m_classInfoMode = false;
  int m_scrollX = 0;
  int m_scrollY = 0;  // negated vertical bar position
  Size m_clientSize;
  Size m_rasterExtent;
  int m_pagesAcross = 0;
  int m_pagesDown = 0;
  int m_zoom = 100;
  int m_footerBand = 1000;
  int m_headerBand = 500;
  CDiagramBase* m_diagram = nullptr;  // not owned
  Point m_lastRightClick;
  bool m_infoSelected = false;
  Point m_scrollOrigin;
  Size m_scrollRange;
  Size m_rangeExtent;  // the extent the scroll ranges were set for
  // The page being printed, apart from the scroll state: the origin that
  // elements subtract and the tile of the diagram that the page shows.
  Point m_printOrigin;
  Rect m_printTile;

  unsigned m_contentRevision = 0;

  CViewWindow* m_window = nullptr;  // not owned
  CProjectServices* m_project = nullptr;
  int m_dpiX = 0, m_dpiY = 0;
  Size m_clientPixels;
  TrackDone m_trackDone;
  std::function<void(CViewBase&)> m_zoomListener;
  std::map<int, std::unique_ptr<CDib>> m_bitmaps;
};
