// Printing of the base view: pages counted from the diagram's size in
// sheets, one tile of the diagram per page, and the decoration of every page.
#include <algorithm>
#include <cstdio>

#include "model/DiagramBase.h"
#include "model/ProjectServices.h"
#include "platform/core/Profile.h"
#include "platform/core/Ui.h"
#include "views/ViewBase.h"
#include "views/ViewDocumentHooks.h"

namespace {
CPrintService* g_printService = nullptr;

// The A4 sheet in twips, portrait.
constexpr int kSheetShort = 11909;
constexpr int kSheetLong = 16834;
// The page setup offers 1 to 10 sheets each way; more comes only from
// damaged files.
constexpr int kMaxSheets = 10;

int CeilDiv(long long a, long long b) { return int((a + b - 1) / b); }

bool Switch(const char* key) { return AppProfile().GetInt(printsettings::kSection, key, 1) != 0; }
}  // namespace

void SetPrintService(CPrintService* service) { g_printService = service; }
CPrintService* GetPrintService() { return g_printService; }

bool PrintPages(CViewBase& view, CPrintDevice& device, CPrintInfo& info) {
  const Size page = device.PageSize();
  const Rect area(0, 0, page.cx, page.cy);
  DrawContext& dc = device.Context();
  info.drawRect = area;
  info.continuePrinting = true;
  view.OnBeginPrinting(dc, info);
  bool ok = true;
  int printed = 0;
  // The last page may change in OnBeginPrinting, and a view that does not
  // know it stops the loop itself.
  for (int n = info.FirstPage(); n <= info.LastPage() && info.continuePrinting; ++n) {
    info.currentPage = n;
    view.OnPrepareDC(dc, &info);
    if (!info.continuePrinting) break;
    if (printed > 0 && !device.NewPage()) {
      ok = false;
      break;
    }
    info.drawRect = area;
    view.OnPrint(dc, info);
    ++printed;
  }
  view.OnEndPrinting(dc, info);
  return ok;
}

void CViewBase::SetPrinting(bool on) {
  m_printing = on;
  m_printOrigin = Point();
  m_printTile = Rect(0, 0, MulDiv(kArea, 100, m_zoom), MulDiv(-kArea, 100, m_zoom));
}

Size CViewBase::CountPages(Size page) const {
  // The document's diagram: a working copy carries neither its sheets nor its name.
  const CDiagramBase* d = GetDocumentDiagram();
  const int w = d ? std::clamp(d->GetWidthInPages(), 1, kMaxSheets) : 1;
  const int h = d ? std::clamp(d->GetHeightInPages(), 1, kMaxSheets) : 1;
  const bool portrait = -page.cy > page.cx;
  const long long sheetWidth = w * static_cast<long long>(MulDiv(portrait ? kSheetShort : kSheetLong, m_zoom, 100));
  const long long sheetHeight = h * static_cast<long long>(MulDiv(portrait ? kSheetLong : kSheetShort, m_zoom, 100));
  // A tile is the page less the header and footer bands; the diagram needs
  // as many as cover its sheets, and not one more when they fit exactly.
  const long long tileWidth = page.cx;
  const long long tileHeight = -static_cast<long long>(page.cy) - m_headerBand - m_footerBand;
  const int across = tileWidth > 0 ? std::max(1, CeilDiv(sheetWidth, tileWidth)) : 1;
  const int down = tileHeight > 0 ? std::max(1, CeilDiv(sheetHeight, tileHeight)) : 1;
  return {across, down};
}

bool CViewBase::OnPreparePrinting(CPrintInfo& info) {
  if (m_classInfoMode) {
    info.direct = true;
    return true;
  }
  const Size pages = CountPages(GetPrintablePageSize());
  SetPages(pages.cx, pages.cy);
  info.maxPage = pages.cx * pages.cy;
  return true;
}

void CViewBase::OnBeginPrinting(DrawContext& dc, CPrintInfo& info) {
  (void)dc;
  SetPrinting(true);
  ++m_contentRevision;
  BeginPrintRun();
  if (m_classInfoMode) return;
  // The page printed on may not be the one the pages were counted for (the
  // print dialog chooses printer and paper).
  const Size pages = CountPages(Size(info.drawRect.Width(), info.drawRect.Height()));
  SetPages(pages.cx, pages.cy);
  info.maxPage = pages.cx * pages.cy;
}

void CViewBase::OnPrint(DrawContext& dc, CPrintInfo& info) {
  if (m_classInfoMode) return;
  const int w = info.drawRect.Width();
  const int h = info.drawRect.Height();
  const int across = std::max(1, m_pagesAcross);
  const int down = std::max(1, m_pagesDown);
  const int n = info.currentPage;
  const int column = (n - 1) % across;
  const int row = (n - 1) / across;
  // The tile in drawing units: the page's width, its height less both bands.
  const int tileHeight = h + m_headerBand + m_footerBand;
  const int x = column * w;
  const int y = row * tileHeight;
  // Diagram y 0 of the tile lands the header band below the page's top.
  m_printOrigin = Point(x, y + m_headerBand);
  m_printTile = Rect(MulDiv(x, 100, m_zoom), MulDiv(y, 100, m_zoom), MulDiv(x + w, 100, m_zoom),
                     MulDiv(y + tileHeight, 100, m_zoom));
  OnDraw(dc);
  DrawPageDecoration(dc, n, across, down, w, h);
}

void CViewBase::OnEndPrinting(DrawContext& dc, CPrintInfo& info) {
  (void)dc;
  (void)info;
  m_printing = false;
  if (m_classInfoMode) {
    m_classInfoMode = false;
  } else {
    // The view shows the diagram from its top-left corner, bars included.
    SetScrollPosition(Point());
  }
  Invalidate(false);
  EndPrintRun();
}

void CViewBase::DrawPageDecoration(DrawContext& dc, int page, int across, int down, int w, int h) {
  const LogPen oldPen = dc.SelectPen(LogPen{penstyle::Solid, {10, 0}, RGB(200, 200, 200)});
  const LogBrush oldBrush = dc.SelectBrush(LogBrush{brushstyle::Null, 0, 0});
  LogFont font;
  font.height = 240;
  font.weight = 400;
  font.faceName = "Arial";
  const LogFont oldFont = dc.SelectFont(font);
  const COLORREF oldColor = dc.SetTextColor(RGB(0, 0, 0));
  const int oldBk = dc.SetBkMode(bkmode::Transparent);

  // Whatever the tile drew into the bands goes.
  dc.FillSolidRect(Rect(-100, 100, w + 100, -500), RGB(255, 255, 255));
  dc.FillSolidRect(Rect(-100, h + 1000, w + 100, 2 * h + 1000), RGB(255, 255, 255));

  const CDiagramBase* d = GetDocumentDiagram();
  if (Switch(printsettings::kShowHeadLine) && d) {
    const std::string& name = d->GetName();
    dc.TextOut((w - dc.GetTextExtent(name).cx) / 2, 0, name);
  }
  if (Switch(printsettings::kShowDate)) {
    const LocalTime t = Now();
    char date[32];
    std::snprintf(date, sizeof date, "%02d / %02d / %04d", t.day, t.month, t.year);
    dc.TextOut(w - dc.GetTextExtent(date).cx, 0, date);
  }
  if (Switch(printsettings::kShowCutLines)) {
    const int f = w / 10;
    const int u = h / 10;
    auto across3 = [&](int y) {
      for (auto [a, b] : {std::pair{0, f - 1}, {4 * f - 1, 6 * f - 1}, {9 * f - 1, 10 * f - 1}}) {
        dc.MoveTo(a, y);
        dc.LineTo(b, y);
      }
    };
    auto down3 = [&](int x) {
      for (auto [a, b] : {std::pair{-500, u + 1}, {4 * u + 1, 6 * u + 1}, {9 * u + 1, h + 1000}}) {
        dc.MoveTo(x, a);
        dc.LineTo(x, b);
      }
    };
    across3(-500);
    across3(h + 1000);
    down3(0);
    down3(w - 1);
  }
  if (Switch(printsettings::kShowPageNumber)) {
    char text[64];
    std::snprintf(text, sizeof text, "Seite %d von %d", page, across * down);
    const Size extent = dc.GetTextExtent(text);
    dc.TextOut(w - extent.cx, h + extent.cy, text);
    dc.TextOut(0, h + extent.cy, "Kavor");
  }
  if (Switch(printsettings::kShowNavigator) && across > 0 && down > 0) {
    const int cw = 800 / across;
    const int ch = 800 / down;
    const int left = (w - across * cw) / 2;
    const LogBrush filled{brushstyle::Solid, RGB(100, 100, 100), 0};
    for (int i = 0; i < down; ++i) {
      for (int j = 0; j < across; ++j) {
        const bool current = i * across + j + 1 == page;
        if (current) dc.SelectBrush(filled);
        dc.Rectangle(left + j * cw, h + 800 - i * ch, left + (j + 1) * cw, h + 800 - (i + 1) * ch);
        if (current) dc.SelectBrush(LogBrush{brushstyle::Null, 0, 0});
      }
    }
  }

  dc.SetBkMode(oldBk);
  dc.SetTextColor(oldColor);
  dc.SelectFont(oldFont);
  dc.SelectBrush(oldBrush);
  dc.SelectPen(oldPen);
}

void CViewBase::OnFilePrint(PrintCommand command) {
  if (CPrintService* service = GetPrintService()) service->Print(*this, command);
}

void CViewBase::BeginPrintRun() {
  if (auto* hooks = dynamic_cast<CViewDocumentHooks*>(GetProject())) hooks->BeginPrintRun();
}

void CViewBase::EndPrintRun() {
  if (auto* hooks = dynamic_cast<CViewDocumentHooks*>(GetProject())) hooks->EndPrintRun();
}
