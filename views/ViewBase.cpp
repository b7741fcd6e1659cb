/*
 * Maps a zoomed, scrolled diagram onto a window and runs the commands, input and painting that
 * views share. Scroll positions are unzoomed pixels and the scroll origin is zoomed twips, so
 * UpdateScrollOrigin must follow a change of either the position or the zoom. Events enter through
 * the Handle functions: a running drag takes mouse and key events first, otherwise they go to the
 * On handlers, and AfterInput then updates scroll ranges and command states. A drag begins in
 * StartTracking and ends in FinishTracking, which passes the result to the callback given at the
 * start.
 */
#include "views/ViewBase.h"

#include <algorithm>
#include <cmath>

#include "model/DiagramBase.h"
#include "model/Options.h"
#include "model/ProjectServices.h"
#include "model/Strings.h"
#include "platform/core/BitmapResources.h"

namespace {
// Shared by the views, in twips; the height is negative because y runs upward.
Size g_printablePage{11000, -15000};

void RegisterPrompts() {
  // The initialiser of the static runs once, so the strings are registered by the first view and
  // later constructors pass over it.
  static const bool done = [] {
    RegisterString(viewcmd::ZoomIn, "Vergrößert das aktuelle Diagramm\nVergrößern");
    RegisterString(viewcmd::ZoomOut, "Verkleinert das aktuelle Diagramm\nVerkleinern");
    RegisterString(viewcmd::TogglePageRaster, "Blendet Seitenraster ein\nSeitenraster");
    RegisterString(viewcmd::ToggleDiagramInfo, "Blendet die Diagramminfo ein oder aus.\nDiagramminfo");
    RegisterString(viewcmd::PageSetup, "Diagrammgröße, Kopf- und Fußzeilen einstellen.\nSeite einrichten");
    return true;
  }();
  (void)done;
}

// Cuts toward zero, so 86.6 becomes 86 and -86.6 becomes -86.
int Trunc(double v) { return int(v); }
}  // namespace

CViewBase::CViewBase() {
  RegisterPrompts();
  RegisterCommands();
}

CViewBase::~CViewBase() = default;

void CViewBase::RegisterCommands() {
  OnCommand(
      viewcmd::ZoomIn, [this] { OnZoomIn(); }, [this](CmdUI& ui) { ui.Enable(CanZoomIn()); });
  OnCommand(
      viewcmd::ZoomOut, [this] { OnZoomOut(); }, [this](CmdUI& ui) { ui.Enable(CanZoomOut()); });
  OnCommand(
      viewcmd::TogglePageRaster, [this] { OnTogglePageRaster(); }, [this](CmdUI& ui) { ui.SetCheck(m_pageRaster); });
  OnCommand(
      viewcmd::ToggleDiagramInfo, [this] { OnToggleDiagramInfo(); },
      [this](CmdUI& ui) { ui.SetCheck(m_info.IsShown()); });
  OnCommand(
      viewcmd::PageSetup, [this] { OnPageSetup(); },
      [this](CmdUI& ui) { ui.Enable(m_info.GetDiagram() != nullptr); });
  // Printing needs the platform's print service and a diagram to print.
  auto canPrint = [this](CmdUI& ui) { ui.Enable(GetPrintService() != nullptr && m_diagram != nullptr); };
  OnCommand(viewcmd::Print, [this] { OnFilePrint(PrintCommand::Print); }, canPrint);
  OnCommand(viewcmd::PrintDirect, [this] { OnFilePrint(PrintCommand::PrintDirect); }, canPrint);
  OnCommand(viewcmd::PrintPreview, [this] { OnFilePrint(PrintCommand::Preview); }, canPrint);
}

// ---------------------------------------------------------------- window

void CViewBase::AttachWindow(CViewWindow* window) {
  // The drag is cancelled while m_window is still the old window, because FinishTracking releases
  // the mouse capture on it.
  if (m_window && m_tracker.IsTracking()) CancelTracking();
  m_window = window;
}

// The view's own project goes before the current one. The result may be null, so callers test it.
CProjectServices* CViewBase::GetProject() const { return m_project ? m_project : GetCurrentProject(); }

void CViewBase::SetScreenDpi(int x, int y) {
  // 0 means that no resolution is set; the conversion then asks the window, or takes 96 without
  // one.
  m_dpiX = x > 0 ? x : 0;
  m_dpiY = y > 0 ? y : 0;
}

void CViewBase::SetPrintablePageSize(Size page) { g_printablePage = page; }
Size CViewBase::GetPrintablePageSize() { return g_printablePage; }

void CViewBase::Invalidate(bool erase) {
  // The counter marks a possible change of content. Scrolling and dragging the frame use
  // InvalidateView instead, which repaints without raising it.
  ++m_contentRevision;
  if (m_window) m_window->Invalidate(erase);
}

void CViewBase::InvalidateView() {
  if (m_window) m_window->Invalidate(false);
}

const COptions& CViewBase::Options() const {
  // Static, so that the returned reference stays valid when there is no project.
  static const COptions defaults;
  CProjectServices* project = GetProject();
  return project ? project->GetOptions() : defaults;
}

// ---------------------------------------------------------------- units

int CViewBase::TwipsPer1000PixelsX() const {
  int dpi = m_dpiX ? m_dpiX : (m_window ? m_window->ScreenDpiX() : 96);
  if (dpi <= 0) dpi = 96;
  // An inch has 1440 twips, so 96 dpi gives 15000, that is 15 twips a pixel. The y factor is the
  // same with a minus, which turns y downward into y upward.
  return 1440000 / dpi;
}

int CViewBase::TwipsPer1000PixelsY() const {
  int dpi = m_dpiY ? m_dpiY : (m_window ? m_window->ScreenDpiY() : 96);
  if (dpi <= 0) dpi = 96;
  return -(1440000 / dpi);
}

// The products need 64 bits. The divisions cut toward zero, so a way there and back need not
// return the same value: 20 twips at 96 dpi are 1 pixel, which is 15 twips.
int CViewBase::PixelsToTwipsX(int px) const { return int(static_cast<long long>(px) * TwipsPer1000PixelsX() / 1000); }
int CViewBase::PixelsToTwipsY(int py) const { return int(static_cast<long long>(py) * TwipsPer1000PixelsY() / 1000); }
int CViewBase::TwipsToPixelsX(int tx) const { return int(static_cast<long long>(tx) * 1000 / TwipsPer1000PixelsX()); }
int CViewBase::TwipsToPixelsY(int ty) const { return int(static_cast<long long>(ty) * 1000 / TwipsPer1000PixelsY()); }

Rect CViewBase::PixelsToTwips(const Rect& r) const {
  return Rect(PixelsToTwipsX(r.left), PixelsToTwipsY(r.top), PixelsToTwipsX(r.right), PixelsToTwipsY(r.bottom));
}

Rect CViewBase::TwipsToPixels(const Rect& r) const {
  return Rect(TwipsToPixelsX(r.left), TwipsToPixelsY(r.top), TwipsToPixelsX(r.right), TwipsToPixelsY(r.bottom));
}

void CViewBase::UpdateScrollOrigin() {
  // Position 100 at 200 % is 200 screen pixels, at 96 dpi an origin of 3000 twips. m_scrollY holds
  // the bar position negated; the minus below restores it, and the y factor makes the origin
  // -3000.
  m_scrollOrigin.x = PixelsToTwipsX(MulDiv(m_scrollX, m_zoom, 100));
  m_scrollOrigin.y = PixelsToTwipsY(MulDiv(-m_scrollY, m_zoom, 100));
}

// Undoes the zoom first and adds the scroll position afterwards, since that is in unzoomed pixels:
// x 50 at 200 % with position 100 gives 25 + 100 = 125 pixels, or 1875 twips at 96 dpi. A null
// pointer means the window's cursor position.
Point CViewBase::ClientToDiagram(const Point* client) const {
  Point p = client ? *client : (m_window ? m_window->GetCursorPos() : Point());
  return {PixelsToTwipsX(MulDiv(p.x, 100, m_zoom) + m_scrollX), PixelsToTwipsY(MulDiv(p.y, 100, m_zoom) - m_scrollY)};
}

Rect CViewBase::GetVisibleRect() const {
  Rect r;
  r.left = PixelsToTwipsX(m_scrollX);
  r.top = PixelsToTwipsY(-m_scrollY);
  // The client size is in screen twips, so it is divided by the zoom to get the diagram part
  // shown. Its height is negative, which puts bottom below top.
  r.right = r.left + MulDiv(m_clientSize.cx, 100, m_zoom);
  r.bottom = r.top + MulDiv(m_clientSize.cy, 100, m_zoom);
  return r;
}

// Takes both positions as the scroll bars count them, positive to the right and down, and does not
// limit them to the range. While printing, the bars of the window are left alone.
void CViewBase::SetScrollPosition(Point pos) {
  m_scrollX = pos.x;
  m_scrollY = -pos.y;
  if (m_window && !m_printing) {
    m_window->SetScrollPos(ScrollBar::Horizontal, pos.x);
    m_window->SetScrollPos(ScrollBar::Vertical, pos.y);
  }
  UpdateScrollOrigin();
}

Size CViewBase::GetDiagramExtent() const { return m_diagram ? m_diagram->GetExtent() : Size(); }

Size CViewBase::GetExtentPixels() const {
  if (!m_diagram) return Size();
  const Size e = GetDiagramExtent();
  // The minus cancels the negative y factor, so a positive extent height gives a positive pixel
  // height.
  return {TwipsToPixelsX(e.cx), -TwipsToPixelsY(e.cy)};
}

void CViewBase::UpdateScrollRanges() {
  // Ranges in the unit of the positions (unzoomed pixels): the diagram's
  // extent less half of what the window shows at this zoom.
  const Size extent = GetExtentPixels();
  // An extent of 2000 in a window of 800 pixels at 200 %: half the window shows 200 unzoomed
  // pixels, so the range is 1800. Scrolled to its end, the edge of the diagram lies in the middle
  // of the window.
  int rx = extent.cx - MulDiv(m_clientPixels.cx / 2, 100, m_zoom);
  int ry = extent.cy - MulDiv(m_clientPixels.cy / 2, 100, m_zoom);
  bool moved = false;
  if (rx < 0) rx = 0;
  if (ry < 0) ry = 0;
  // A shrunken diagram or a smaller zoom can leave the position beyond the new range; it is pulled
  // back, and `moved` asks for the repaint this needs.
  if (m_scrollX > rx) {
    m_scrollX = rx;
    moved = true;
  }
  if (-m_scrollY > ry) {
    m_scrollY = -ry;
    moved = true;
  }
  m_scrollRange = Size(rx, ry);
  // Remembered so that OnPaint can tell when drawing has changed the extent and the ranges are out
  // of date.
  m_rangeExtent = extent;
  UpdateScrollOrigin();
  if (m_window) {
    m_window->SetScrollRange(ScrollBar::Horizontal, rx, MulDiv(m_clientPixels.cx, 100, m_zoom));
    m_window->SetScrollRange(ScrollBar::Vertical, ry, MulDiv(m_clientPixels.cy, 100, m_zoom));
    m_window->SetScrollPos(ScrollBar::Horizontal, m_scrollX);
    m_window->SetScrollPos(ScrollBar::Vertical, -m_scrollY);
    if (moved) m_window->Invalidate(false);
  }
}

int CViewBase::BarPos(ScrollBar bar) const {
  if (m_window) return m_window->GetScrollPos(bar);
  return bar == ScrollBar::Horizontal ? m_scrollX : -m_scrollY;
}

int CViewBase::ScrollLine() const { return std::max(1, MulDiv(kScrollLinePixels, 100, m_zoom)); }

void CViewBase::Scroll(ScrollBar bar, ScrollCode code, int trackPos) {
  const bool horizontal = bar == ScrollBar::Horizontal;
  const int range = horizontal ? m_scrollRange.cx : m_scrollRange.cy;
  const int client = horizontal ? m_clientPixels.cx : m_clientPixels.cy;
  // Steps are screen distances, converted to unzoomed pixels.
  const int page = std::max(1, MulDiv(client * 3 / 4, 100, m_zoom));
  int pos = BarPos(bar);
  bool set = true;
  switch (code) {
    case ScrollCode::LineUp: pos = std::max(0, pos - ScrollLine()); break;
    case ScrollCode::LineDown: pos = std::min(range, pos + ScrollLine()); break;
    case ScrollCode::PageUp: pos = std::max(0, pos - page); break;
    case ScrollCode::PageDown: pos = std::min(range, pos + page); break;
    case ScrollCode::ThumbTrack: pos = std::clamp(trackPos, 0, std::max(0, range)); break;
    default: set = false; break;
  }
  if (m_window) {
    if (set) m_window->SetScrollPos(bar, pos);
    // The window's bar has the last word: the view takes over the position that the bar reports,
    // also for codes that set none.
    pos = m_window->GetScrollPos(bar);
  }
  if (horizontal) m_scrollX = pos;
  else m_scrollY = -pos;
  UpdateScrollOrigin();
  InvalidateView();
}

void CViewBase::OnHScroll(ScrollCode code, int trackPos) { Scroll(ScrollBar::Horizontal, code, trackPos); }
void CViewBase::OnVScroll(ScrollCode code, int trackPos) { Scroll(ScrollBar::Vertical, code, trackPos); }

void CViewBase::OnCreate() {
  m_scrollX = m_scrollY = 0;
  if (m_window) {
    m_window->SetScrollPos(ScrollBar::Horizontal, 0);
    m_window->SetScrollPos(ScrollBar::Vertical, 0);
  }
  UpdateScrollOrigin();
}

void CViewBase::OnSize(int widthPixels, int heightPixels) {
  m_clientPixels = Size(widthPixels, heightPixels);
  m_clientSize = Size(PixelsToTwipsX(widthPixels), PixelsToTwipsY(heightPixels));
  const Size page = GetPrintablePageSize();
  // The raster covers the window or one page, whichever is larger; heights are negative, so min
  // picks the taller one.
  m_rasterExtent = Size(std::max(m_clientSize.cx, page.cx), std::min(m_clientSize.cy, page.cy));
}

// ---------------------------------------------------------------- zoom

void CViewBase::SetZoom(int zoom) {
  // A zoom outside the limits is ignored, not clamped. The listener is not told from here, just
  // from the zoom commands.
  if (zoom < kMinZoom || zoom > kMaxZoom) return;
  m_zoom = zoom;
  OnUpdate();
  // "Vergrößern" and "Verkleinern" follow every change of zoom.
  RefreshCommandStates();
}

void CViewBase::OnZoomIn() {
  if (!CanZoomIn()) return;
  // Goes to the next multiple of 25 above: 100 and 110 both become 125.
  SetZoom(m_zoom / 25 * 25 + 25);
  if (m_zoomListener) m_zoomListener(*this);
}

void CViewBase::OnZoomOut() {
  if (!CanZoomOut()) return;
  // Goes to the next multiple of 25 below: 110 becomes 100, and 100 becomes 75.
  SetZoom(m_zoom % 25 != 0 ? m_zoom / 25 * 25 : m_zoom - 25);
  if (m_zoomListener) m_zoomListener(*this);
}

void CViewBase::OnUpdate() {
  Invalidate(true);
  UpdateScrollOrigin();
  // The cached fonts and pens are scaled to a zoom, so they are rebuilt here, after SetZoom has
  // stored the new one.
  RecreateFontsAndPens();
  if (!m_printing) UpdateScrollRanges();
  Invalidate(false);
}

bool CViewBase::ExecuteCommand(int id) {
  // Raised before the command runs and even when nobody handles it. The scroll ranges are renewed
  // afterwards, since a command may change the extent.
  ++m_contentRevision;
  if (!CommandTarget::ExecuteCommand(id)) return false;
  if (!m_printing) UpdateScrollRanges();
  return true;
}

// ---------------------------------------------------------------- caches

LogFont CViewBase::GetElementFont(int category, bool recreate) {
  if (category < 0 || category >= int(m_fonts.size())) return LogFont();
  auto& slot = m_fonts[std::size_t(category)];
  // A slot is filled at its first use with the font for the current zoom and kept until `recreate`
  // asks for a new one. A category outside the table gets a default font.
  if (!slot || recreate) {
    LogFont f;
    Options().GetLogFont(category, &f, m_zoom);
    slot = f;
  }
  return *slot;
}

COLORREF CViewBase::GetFontColor(int category) {
  const FontEntry* e = Options().GetFontEntry(category);
  return e ? e->color : 0;
}

LogPen CViewBase::GetElementPen(int category, bool recreate) {
  if (category < 0 || category >= int(m_pens.size())) return LogPen();
  auto& slot = m_pens[std::size_t(category)];
  if (!slot || recreate) {
    LogPen p;
    Options().GetLogPen(category, &p, m_zoom);
    slot = p;
  }
  return *slot;
}

void CViewBase::RecreateFontsAndPens() {
  // Renews just the slots in use; an empty one picks up the current zoom when it is first asked
  // for.
  for (std::size_t i = 0; i < m_fonts.size(); ++i)
    if (m_fonts[i]) GetElementFont(int(i), true);
  for (std::size_t i = 0; i < m_pens.size(); ++i)
    if (m_pens[i]) GetElementPen(int(i), true);
}

const CDib* CViewBase::GetBitmap(int resourceId) {
  auto it = m_bitmaps.find(resourceId);
  if (it == m_bitmaps.end()) {
    auto dib = std::make_unique<CDib>();
    // A resource that is not found leaves an empty bitmap in the map, so the search is not
    // repeated, and callers get null. The map owns the bitmaps; callers must not delete them.
    if (const auto* packed = FindBitmapResource(resourceId)) dib->AttachHeader(*packed);
    it = m_bitmaps.emplace(resourceId, std::move(dib)).first;
  }
  return it->second->IsEmpty() ? nullptr : it->second.get();
}

void CViewBase::DrawVisibilityIcon(DrawContext& dc, int bitmapResource, const Rect& dest) {
  if (const CDib* dib = GetBitmap(bitmapResource)) dib->Draw(dc, dest);
  else dc.DrawImage(bitmapResource, dest);
}

// ---------------------------------------------------------------- visibility

Rect CViewBase::GetVisibleArea() const {
  // Only the tile of the page being printed: every element is drawn on the
  // pages it reaches and tested, nothing more, on the others.
  return m_printing ? m_printTile : GetVisibleRect();
}

bool CViewBase::IsRectVisible(const Rect& r) const { return Meets(r, GetVisibleArea()); }

bool CViewBase::IsPointVisible(Point p) const { return IsRectVisible(Rect(p.x, p.y, p.x, p.y)); }

bool CViewBase::IsPointInRange(Point p) const {
  return p.x >= -32000 && p.x <= 32000 && p.y >= -32000 && p.y <= 32000;
}

// ---------------------------------------------------------------- primitives

void CViewBase::DrawClippedLine(DrawContext& dc, int x1, int y1, int x2, int y2) {
  constexpr int X = kArea, Y = -kArea;
  // The area runs from 0 to kArea in x and from -kArea to 0 in y. With both ends beyond the same
  // side no part of the line can be inside.
  if ((x1 < 0 && x2 < 0) || (x1 > X && x2 > X) || (y1 > 0 && y2 > 0) || (y1 < Y && y2 < Y)) return;
  // Vertical and horizontal lines are handled apart because the general case divides by the x
  // distance and by the slope.
  if (x1 == x2) {
    dc.MoveTo(x1, std::clamp(y1, Y, 0));
    dc.LineTo(x2, std::clamp(y2, Y, 0));
    return;
  }
  if (y1 == y2) {
    dc.MoveTo(std::clamp(x1, 0, X), y1);
    dc.LineTo(std::clamp(x2, 0, X), y2);
    return;
  }
  // (xa, ya) the right end, (xb, yb) the left end.
  double xa = x1, ya = y1, xb = x2, yb = y2;
  if (x1 < x2) {
    xa = x2, ya = y2, xb = x1, yb = y1;
  }
  const double m = (ya - yb) / (xa - xb);
  // Moves an end along the line to the border: from (-100, -100) to (100, -300) the slope is -1,
  // and the left end becomes (0, -200). The upper and lower borders follow with the x values
  // corrected in the same way.
  if (xb < 0) {
    yb -= xb * m;
    xb = 0;
  }
  if (xa > X) {
    ya -= m * (xa - X);
    xa = X;
  }
  if (yb < ya) {
    if (yb < Y) {
      xb -= (yb - Y) / m;
      yb = Y;
    }
    if (ya > 0) {
      xa -= ya / m;
      ya = 0;
    }
  } else {
    if (yb > 0) {
      xb -= yb / m;
      yb = 0;
    }
    if (ya < Y) {
      xa -= (ya - Y) / m;
      ya = Y;
    }
  }
  const int ax = Trunc(xa), ay = Trunc(ya), bx = Trunc(xb), by = Trunc(yb);
  // A line that passes by the area ends outside it after clipping: nothing to draw.
  auto inside = [](int x, int y) { return x >= 0 && x <= X && y >= Y && y <= 0; };
  if (!inside(ax, ay) || !inside(bx, by)) return;
  dc.MoveTo(bx, by);
  dc.LineTo(ax, ay);
}

// Draws the shaft with the context's pen and the head with `pen`, if given. The tip is at (x2,
// y2); p1 and p2 are the ends of the arms of length L, and q lies at distance L on the shaft.
void CViewBase::DrawArrowLine(DrawContext& dc, int x1, int y1, int x2, int y2, int L, int flags, const LogPen* pen,
                              int divisor) {
  if (divisor < 1) divisor = 1;
  // The angle between shaft and arm is 90 degrees over the divisor, so 3 gives 30. With L 100, a
  // line from (0, -500) to (1000, -500) then has its arms end at (914, -450) and (914, -550).
  const double h = 3.141592654 / (2.0 * divisor);
  const LogPen oldPen = dc.GetPen();
  if (!(flags & arrow::NoShaft)) DrawClippedLine(dc, x1, y1, x2, y2);
  if (pen) dc.SelectPen(*pen);
  if (L == 0) {
    dc.SelectPen(oldPen);
    return;
  }
  const Point p0(x2, y2);
  Point p1, p2, q;
  // The arctangent does not tell the two directions of a line apart, so the sign turns the head
  // back from the tip toward the start.
  const int s = x1 >= x2 ? 1 : -1;
  if (y1 == y2) {
    const int c = Trunc(L * std::cos(h)), sn = Trunc(L * std::sin(h));
    p1 = Point(x2 + s * c, y2 + sn);
    p2 = Point(x2 + s * c, y2 - sn);
    q = Point(x2 + s * L, y2);
  } else if (x1 == x2) {
    const int t = y1 >= y2 ? 1 : -1;
    const int c = Trunc(L * std::cos(h)), sn = Trunc(L * std::sin(h));
    p1 = Point(x2 + sn, y2 + t * c);
    p2 = Point(x2 - sn, y2 + t * c);
    q = Point(x2, y2 + t * L);
  } else {
    const double a = std::atan(double(y2 - y1) / double(x2 - x1));
    p1 = Point(x2 + s * Trunc(L * std::cos(a - h)), y2 + s * Trunc(L * std::sin(a - h)));
    p2 = Point(x2 + s * Trunc(L * std::cos(a + h)), y2 + s * Trunc(L * std::sin(a + h)));
    q = Point(x2 + s * Trunc(L * std::cos(a)), y2 + s * Trunc(L * std::sin(a)));
  }
  if (flags & arrow::Filled) {
    // Taken after the pen was selected, so the filling has the colour of the head's pen.
    const LogBrush oldBrush = dc.SelectBrush(LogBrush{brushstyle::Solid, dc.GetPen().color, 0});
    if (flags & arrow::Half) {
      // The half head keeps the arm with the higher y, or the left one when both are level, and
      // closes the triangle along the shaft at q.
      if (p1.y > p2.y || (p1.y == p2.y && p1.x < p2.x)) p2 = q;
      else p1 = q;
    }
    dc.Polygon({p0, p1, p2});
    dc.SelectBrush(oldBrush);
  } else if (flags & arrow::Half) {
    const Point end = x1 < x2 ? p1 : p2;
    DrawClippedLine(dc, p0.x, p0.y, end.x, end.y);
  } else {
    DrawClippedLine(dc, p0.x, p0.y, p1.x, p1.y);
    DrawClippedLine(dc, p0.x, p0.y, p2.x, p2.y);
  }
  dc.SelectPen(oldPen);
}

namespace {
// True when the box lies wholly beyond one side; a box that reaches into the area passes.
bool OutsideArea(int l, int t, int r, int b) {
  constexpr int X = CViewBase::kArea, Y = -CViewBase::kArea;
  return (l < 0 && r < 0) || (l > X && r > X) || (t > 0 && b > 0) || (t < Y && b < Y);
}
}  // namespace

void CViewBase::DrawClippedRect(DrawContext& dc, int l, int t, int r, int b) {
  if (OutsideArea(l, t, r, b)) return;
  // Far-off edges are pulled just outside the area, so the frame's own edges
  // there stay out of sight.
  auto cx = [](int v) { return v < -kArea ? -100 : v > kArea ? kArea : v; };
  auto cy = [](int v) { return v > kArea ? 100 : v < -kArea ? -kArea : v; };
  dc.Rectangle(cx(l), cy(t), cx(r), cy(b));
}

void CViewBase::DrawClippedRoundRect(DrawContext& dc, int l, int t, int r, int b, int cw, int ch) {
  if (OutsideArea(l, t, r, b)) return;
  auto c = [](int v) { return std::clamp(v, -kArea, kArea); };
  dc.RoundRect(c(l), c(t), c(r), c(b), cw, ch);
}

Size CViewBase::GetMultiLineTextExtent(DrawContext& dc, const std::string& text) {
  return dc.GetMultiLineTextExtent(text);
}

// ---------------------------------------------------------------- painting

void CViewBase::OnPaint(DrawContext& dc, COLORREF windowColor) {
  // The fill may change the background mode, so it is put back before the view draws.
  const int oldBk = dc.GetBkMode();
  dc.FillSolidRect(Rect(0, 0, m_clientSize.cx, m_clientSize.cy), windowColor);
  dc.SetBkMode(oldBk);
  OnPrepareDC(dc);
  OnDraw(dc);
  // Drawn last to lie on top of the diagram. The frame is in client pixels, so it needs the screen
  // factors but no zoom or scroll origin.
  if (m_tracker.IsTracking() || m_tracker.IsVisible())
    m_tracker.Draw(dc, TwipsPer1000PixelsX(), TwipsPer1000PixelsY());
  // Class boxes take their size when they are first drawn.
  if (!m_printing && m_window && GetExtentPixels() != m_rangeExtent) m_window->PostScrollRangeUpdate();
}

void CViewBase::OnTogglePageRaster() {
  m_pageRaster = !m_pageRaster;
  Invalidate(false);
}

void CViewBase::DrawPageRaster(DrawContext& dc) {
  if (m_printing) return;  // the raster is for the screen only
  const Size page = GetPrintablePageSize();
  const int cw = MulDiv(page.cx, m_zoom, 100);
  // The page height is negative, so positive header and footer bands shorten it: -15000 with two
  // bands of 500 leaves -14000.
  const int ch = MulDiv(page.cy + m_headerBand + m_footerBand, m_zoom, 100);
  if (cw <= 0 || ch >= 0) return;  // no page to lay out
  const LogPen oldPen = dc.SelectPen(LogPen{penstyle::Solid, {MulDiv(4, m_zoom, 100), 0}, RGB(200, 200, 200)});
  const LogBrush oldBrush = dc.SelectBrush(LogBrush{brushstyle::Null, 0, 0});
  const Point o = m_scrollOrigin;
  // The first page edge at or right of the window's left side: with an origin of 3000 and pages
  // 11000 wide, -3000 is lifted to 8000. The remainder keeps the sign of the left operand, hence
  // the correction.
  int x = (-o.x) % cw;
  if (x < 0) x += cw;
  for (; x < m_rasterExtent.cx; x += cw) {
    dc.MoveTo(x, 0);
    dc.LineTo(x, m_rasterExtent.cy);
  }
  // The same downward: with an origin of -3000 and a page of -14000 the remainder is 3000, which
  // lies above the window, and one page less gives -11000.
  int y = (-o.y) % (-ch);
  if (y < 0) y += -ch;
  if (y >= 1) y += ch;
  for (; y > m_rasterExtent.cy; y += ch) {
    dc.MoveTo(0, y);
    dc.LineTo(m_rasterExtent.cx, y);
  }
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}

void CViewBase::OnPageSetup() {
  if (!m_info.GetDiagram()) return;
  PageSetupRequest request(m_info.GetDiagram());
  // The other print settings live in the profile, so the project counts as modified just when the
  // page counts of the diagram changed.
  if (RunModalDialog(request) == kIdOk && request.diagramChanged) {
    if (CProjectServices* project = GetProject()) project->SetModifiedFlag(true);
  }
}

// ---------------------------------------------------------------- info block

void CViewBase::SetInfoSelected(bool on) {
  m_infoSelected = on;
  // A running drag still needs its frame, so the tracker is not hidden under it.
  if (!on && !m_tracker.IsTracking()) m_tracker.SetVisible(false);
}

bool CViewBase::HitTestInfoBlock(Point diagram) {
  // The test also sets the selection: a miss deselects the block.
  m_infoSelected = m_info.HitTest(diagram.x, diagram.y) != nullptr;
  return m_infoSelected;
}

void CViewBase::UpdateInfoTracker() {
  if (!m_infoSelected) return;
  const Rect r = m_info.GetRect();
  const Point o = m_scrollOrigin;
  // Zoomed first, then moved by the origin, which is in zoomed twips: left 1000 at 200 % with
  // origin 500 is 1500 twips, or pixel 100 at 96 dpi.
  const Rect d(MulDiv(r.left, m_zoom, 100) - o.x, MulDiv(r.top, m_zoom, 100) - o.y,
               MulDiv(r.right, m_zoom, 100) - o.x, MulDiv(r.bottom, m_zoom, 100) - o.y);
  // A block scrolled too far away loses its selection, so callers must test m_infoSelected again
  // afterwards.
  if (!IsPointInRange(d.TopLeft())) {
    SetInfoSelected(false);
    return;
  }
  const Rect px = TwipsToPixels(d);
  m_tracker.SetRect(px);
  m_tracker.SetStyle(trackerstyle::HatchedBorder | trackerstyle::ResizeInside);
  // Without handles the frame can be moved but not resized.
  m_tracker.SetHandleMask(0);
  m_tracker.SetMinSize(Size(std::abs(px.Width()), std::abs(px.bottom - px.top)));
  m_tracker.SetVisible(true);
}

bool CViewBase::TrackInfoBlock(Point mouse) {
  UpdateInfoTracker();
  if (!m_infoSelected) return false;
  return StartTracking(mouse, [this](CSelectionTracker::Result result, const Rect& px) {
    if (result != CSelectionTracker::Result::Changed) return;
    const Rect logical = TrackerPixelsToModel(px);
    // Only inside the diagram area.  The block belongs to the document's
    // diagram, so moving it changes the project.
    if (logical.left >= 1 && logical.top < 0) {
      m_info.SetRect(logical);
      if (CProjectServices* project = GetProject()) project->SetModifiedFlag(true);
    }
    // Puts the frame back on the block, which matters when the drop was refused and the block
    // stayed where it was.
    UpdateInfoTracker();
    Invalidate(false);
  });
}

// Shifts the rectangle without changing its size: a left edge at -200 moves it by 200, a top at
// 150 moves it down by 150.
Rect CViewBase::KeepInDiagramArea(const Rect& r) {
  // Right and bottom first, so that left and top win for a rectangle larger
  // than the area.
  int dx = std::min(0, kArea - r.right);
  int dy = std::max(0, -kArea - r.bottom);
  dx = std::max(dx, -r.left);
  dy = std::min(dy, -r.top);
  return Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

// The rectangle given is already zoomed, so just the origin is taken off. TrackerPixelsToModel
// goes the other way and removes the zoom as well.
Rect CViewBase::DrawingToTrackerPixels(const Rect& d) const {
  const Point o = m_scrollOrigin;
  return TwipsToPixels(Rect(d.left - o.x, d.top - o.y, d.right - o.x, d.bottom - o.y));
}

Rect CViewBase::TrackerPixelsToModel(const Rect& px) const {
  const Rect t = PixelsToTwips(px);
  const Point o = m_scrollOrigin;
  // The origin is added before the zoom is divided out: pixel 100 at 96 dpi is 1500 twips, with
  // origin 500 that makes 2000, and at 200 % the model value is 1000.
  return Rect(MulDiv(t.left + o.x, 100, m_zoom), MulDiv(t.top + o.y, 100, m_zoom), MulDiv(t.right + o.x, 100, m_zoom),
              MulDiv(t.bottom + o.y, 100, m_zoom));
}

bool CViewBase::EditInfoBlock() {
  // The result says whether there was a selected block to edit, not whether the dialog changed it.
  if (!m_infoSelected) return false;
  // The dialog edits the document's diagram itself.
  if (m_info.Edit())
    if (CProjectServices* project = GetProject()) project->SetModifiedFlag(true);
  if (!m_info.IsShown()) SetInfoSelected(false);
  Invalidate(false);
  return true;
}

void CViewBase::OnToggleDiagramInfo() {
  // Whether the block shows is stored with the document's diagram.
  if (!m_info.GetDiagram()) return;
  m_info.SetShown(!m_info.IsShown());
  if (CProjectServices* project = GetProject()) project->SetModifiedFlag(true);
  if (!m_info.IsShown()) SetInfoSelected(false);
  Invalidate(false);
}

void CViewBase::DrawDiagramInfo(DrawContext& dc) {
  if (m_info.IsShown()) m_info.Draw(dc, *this);
}

// ---------------------------------------------------------------- input

bool CViewBase::StartTracking(Point press, TrackDone done) {
  // There is one tracker for one drag at a time; the callback of the old drag still runs, with
  // Cancelled. A press that misses the frame returns false and its callback is dropped.
  if (m_tracker.IsTracking()) CancelTracking();
  if (!m_tracker.Begin(press)) return false;
  m_trackDone = std::move(done);
  if (m_window) m_window->SetCapture();
  return true;
}

void CViewBase::FinishTracking(CSelectionTracker::Result result) {
  // The tracker must already be idle here: should releasing the capture lead to HandleCaptureLost,
  // CancelTracking then finds no drag and does not finish it twice.
  if (m_window && m_window->HasCapture()) m_window->ReleaseCapture();
  // Callback and rectangle are taken out before the call, since the callback may start another
  // drag or set the frame anew, as the one of the info block does.
  TrackDone done = std::move(m_trackDone);
  m_trackDone = nullptr;
  const Rect r = m_tracker.GetRect();
  Invalidate(false);
  if (done) done(result, r);
}

void CViewBase::CancelTracking() {
  if (!m_tracker.IsTracking()) return;
  m_tracker.Cancel();
  FinishTracking(CSelectionTracker::Result::Cancelled);
}

void CViewBase::OnMouseMove(const MouseEvent& e) {
  if (m_window && m_tracker.IsVisible()) m_window->SetCursorShape(m_tracker.GetCursorShape(e.pos));
}

void CViewBase::HandleMouse(const MouseEvent& e) {
  if (e.action != MouseAction::Move) ++m_contentRevision;
  // During a drag the On handlers see no mouse events. A left release ends it, a right press
  // cancels it, and other buttons have no effect on it.
  if (m_tracker.IsTracking()) {
    if (e.action == MouseAction::Move) {
      // The frame moves over the diagram; the diagram waits for the release.
      if (m_tracker.Move(e.pos)) InvalidateView();
    } else if (e.action == MouseAction::Release && e.button == MouseButton::Left) {
      FinishTracking(m_tracker.End(e.pos));
    } else if ((e.action == MouseAction::Press || e.action == MouseAction::DoubleClick) &&
               e.button == MouseButton::Right) {
      CancelTracking();
    }
    if (e.action != MouseAction::Move) AfterInput();
    return;
  }
  switch (e.action) {
    case MouseAction::Press:
      if (e.button == MouseButton::Left) OnLButtonDown(e);
      else if (e.button == MouseButton::Right) OnRButtonDown(e);
      break;
    case MouseAction::Release:
      if (e.button == MouseButton::Left) OnLButtonUp(e);
      else if (e.button == MouseButton::Right) OnRButtonUp(e);
      break;
    // A right double click is handled as another right press, so the second press is not lost.
    case MouseAction::DoubleClick:
      if (e.button == MouseButton::Left) OnLButtonDblClk(e);
      else if (e.button == MouseButton::Right) OnRButtonDown(e);
      break;
    case MouseAction::Move:
      // A move changes no command's state; refreshing every action per move
      // would cost more than the move.
      OnMouseMove(e);
      return;
  }
  AfterInput();
}

void CViewBase::AfterInput() {
  // New ranges can shift the scroll position, which would move the diagram away under a frame
  // being dragged, so they wait for the end of the drag.
  if (!m_tracker.IsTracking() && !m_printing) UpdateScrollRanges();
  RefreshCommandStates();
}

void CViewBase::HandleKey(const KeyEvent& e) {
  ++m_contentRevision;
  if (m_tracker.IsTracking()) {
    // Escape cancels the drag; other keys are swallowed until it is over.
    if (e.press && e.key == vk::Escape) CancelTracking();
    AfterInput();
    return;
  }
  if (e.press) OnKeyDown(e);
  else OnKeyUp(e);
  AfterInput();
}

void CViewBase::HandleFocus(const FocusEvent& e) {
  if (e.gained) {
    OnSetFocus();
  } else {
    OnKillFocus();
  }
  RefreshCommandStates();
}

void CViewBase::HandleContextMenu(const ContextMenuEvent& e) {
  if (m_tracker.IsTracking()) return;
  ++m_contentRevision;
  OnContextMenu(e);
  AfterInput();
}

void CViewBase::HandleCaptureLost() {
  ++m_contentRevision;
  // Does nothing when the capture was released by a drag that ended normally; OnCaptureLost is
  // called in either case.
  CancelTracking();
  OnCaptureLost();
}

CommandRoute CViewBase::GetMenuRoute() {
  CommandRoute r = CurrentCommandRoute();
  // The view answers first even when the frame's route does not start here.
  if (r.Targets().empty() || r.Targets().front() != this) {
    CommandRoute mine{this};
    for (CommandTarget* t : r.Targets()) mine.Add(t);
    return mine;
  }
  return r;
}

int CViewBase::TrackPopupMenu(std::vector<MenuItem> items, Point client) {
  if (!m_window) return 0;
  const CommandRoute route = GetMenuRoute();
  // A std::function, so that the lambda can call itself for submenus. Entries with id 0 and no
  // submenu keep their state.
  std::function<void(std::vector<MenuItem>&)> fill = [&](std::vector<MenuItem>& list) {
    for (MenuItem& item : list) {
      if (!item.items.empty()) {
        fill(item.items);
      } else if (item.id != 0) {
        const CmdUI ui = route.Query(item.id);
        item.enabled = ui.enabled;
        item.checked = ui.checked;
      }
    }
  };
  // The states are set on the view's own copy of the items before the menu opens. The result is
  // the window's answer, or 0 without a window; running a chosen command is left to the caller.
  fill(items);
  return m_window->TrackPopupMenu(items, client);
}
