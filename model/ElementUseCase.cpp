/*
 * Measures, draws and stores the elements of a business-process diagram. Each element keeps its
 * rectangle unzoomed, with y growing upwards, and derives a rectangle in drawing units from it by
 * the zoom percentage; the scroll origin is subtracted only while painting. Loading, copying and
 * editing mark the layout as stale, and the next Draw of a bubble or an actor runs Layout first.
 * The boundary and the connection work out their geometry in Draw itself, the connection from the
 * rectangles of its two ends.
 */
#include "model/ElementUseCase.h"

#include <algorithm>

#include "model/ElementDrawing.h"
#include "model/Options.h"
#include "model/ProjectServices.h"
#include "model/DiagramDialogRequests.h"

namespace {
// Color3DIndex values.
constexpr int kFace = 0, kBackground = 1;

// Takes the rectangle by value, so the stored one stays independent of scrolling and needs no new
// layout when the view moves.
Rect Shifted(Rect r, Point origin) {
  r.OffsetRect(-origin.x, -origin.y);
  return r;
}

// The centre of a rectangle with the halvings of integer division, summed
// wide: a damaged file may hold corners near the ends of the int range.
Point Centre(const Rect& r) {
  // The division rounds towards zero: edges -5 and 2 add up to -3 and give -1.
  return {int((static_cast<long long>(r.left) + r.right) / 2), int((static_cast<long long>(r.top) + r.bottom) / 2)};
}
}  // namespace

// ---------------------------------------------------------------- shared

void CElementNamed::Serialize(Archive& ar) {
  ar.Io(m_text);
  ar.Io(m_rect);
  if (ar.IsLoading()) {
    m_rect = ClampStoredRect(m_rect);
    m_needsLayout = true;
  }
}

void CElementNamed::CopyNamedFrom(const CElementNamed& source) {
  m_text = source.m_text;
  source.GetRect(m_rect);
  // The zoomed rectangles and the minimum size are not taken over, so the copy has to work out its
  // own.
  m_needsLayout = true;
}

int CElementNamed::EditName() {
  RenameRequest request(m_text);
  if (RunModalDialog(request) != kIdOk) return 0;
  m_text = request.name;
  InvalidateLayout();
  return 1;
}

// ---------------------------------------------------------------- text bubble

void CElementTextBubble::Layout(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  const LogFont old = dc.SelectFont(view.GetElementFont(kTextUseCase));
  const Size text = view.GetMultiLineTextExtent(dc, m_text);
  dc.SelectFont(old);
  // The extent is in drawing units; dividing the zoom out gives 200 for a width of 300 at zoom
  // 150.
  int w = MulDiv(text.cx, 100, z);
  int h = MulDiv(text.cy, 100, z);
  // A bubble without text would shrink to a point, so it gets a fixed size.
  if (w == 0 || h == 0) {
    w = 600;
    h = 400;
  }
  const Size min = Zoomed(Size(w, h), z);
  SetMinSize(min.cx, min.cy);
  // An ellipse one and a half times the text, around the same centre.
  const Point c = Centre(m_rect);
  // Half of one and a half text widths: w = 200 gives a = 150, an ellipse 300 wide. Both sides lie
  // equally far from the centre, so repeated layouts do not make the bubble drift.
  const int a = (w + (w >> 1)) >> 1;
  const int b = (h + (h >> 1)) >> 1;
  m_rect = Rect(c.x - a, c.y + b, c.x + a, c.y - b);
  m_deviceRect = Zoomed(m_rect, z);
  // The ellipse extends a quarter of the text size beyond the text on each side, so with w = 200
  // the text starts 50 units in from the left edge.
  const int left = m_deviceRect.left + MulDiv(w >> 2, z, 100);
  const int top = m_deviceRect.top - MulDiv(h >> 2, z, 100);
  m_textRect = Rect(left, top, left + MulDiv(w, z, 100), top - MulDiv(h, z, 100));
  m_needsLayout = false;
}

void CElementTextBubble::Draw(DrawContext& dc, CDrawServices& view) {
  // Layout can change m_rect, so it has to come before the visibility test.
  if (m_needsLayout) Layout(dc, view);
  if (!view.IsRectVisible(m_rect)) return;
  DcRestore restore(dc);
  const Point origin = view.GetScrollOrigin();
  const Rect r = Shifted(m_deviceRect, origin);
  auto ellipse = [&](int dx, int dy) { dc.Ellipse(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy); };
  if (Is3DShown(view)) {
    Draw3D(dc, view, kBackground, kBackground, ellipse);
  } else {
    dc.SelectPen(view.GetElementPen(kLineTextBubbles));
    ellipse(0, 0);
  }
  Rect text = Shifted(m_textRect, origin);
  if (m_text.empty() || !view.IsPointInRange(text.TopLeft())) return;
  dc.SetBkMode(bkmode::Transparent);
  dc.SelectFont(view.GetElementFont(kTextUseCase));
  dc.SetTextColor(view.GetFontColor(kTextUseCase));
  dc.DrawText(m_text, text, dt::Center);
}

int CElementTextBubble::Edit() {
  EditTextRequest request(m_text);
  if (RunModalDialog(request) != kIdOk) return 0;
  m_text = request.text;
  InvalidateLayout();
  return 1;
}

int CElementTextBubble::GetEditTemplateId() const { return EditTextRequest::kTemplateId; }

// ---------------------------------------------------------------- actor

void CElementActor::Layout(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  m_rect.right = m_rect.left + 700;
  m_rect.bottom = m_rect.top - 1600;
  // The foot point is 100 units above the lower edge: a figure with left 0 and top 0 has its
  // bottom at -1600 and its anchor at (350, -1500) at zoom 100.
  m_anchor = Point(MulDiv((m_rect.left + m_rect.right) / 2, z, 100), MulDiv(m_rect.bottom + 100, z, 100));
  const LogFont old = dc.SelectFont(view.GetElementFont(kTextUseCase));
  const Size name = dc.GetTextExtent(m_text);
  dc.SelectFont(old);
  SetMinSize(name.cx, name.cy);
  m_deviceRect = Zoomed(m_rect, z);
  const int left = m_anchor.x - (name.cx >> 1);
  // z drawing units are 100 unzoomed ones, so the name begins at the figure's lower edge and
  // extends downwards, centred on the anchor.
  m_nameRect = Rect(left, m_anchor.y - z, left + name.cx, m_anchor.y - name.cy - z);
  m_drawnRect = WithZoomedText(m_rect, m_nameRect, z);
  m_needsLayout = false;
}

void CElementActor::Draw(DrawContext& dc, CDrawServices& view) {
  if (m_needsLayout) Layout(dc, view);
  // The name below the figure may be wider than the figure.
  if (!view.IsRectVisible(WithZoomedText(m_rect, m_nameRect, view.GetZoom()))) return;
  DcRestore restore(dc);
  const Point origin = view.GetScrollOrigin();
  const Rect r = Shifted(m_deviceRect, origin);
  if (Is3DShown(view)) {
    Draw3D(dc, view, kBackground, kBackground, [&](int dx, int dy) {
      view.DrawClippedRect(dc, r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
    });
  } else {
    dc.FillSolidRect(r, dc.GetBrush().color);
  }

  // One unit is 500 at zoom 100. The legs reach 500 above the foot point, the spine 1000 and the
  // head 1333, which stays inside the 1600 of the figure.
  const int u = 5 * view.GetZoom();
  const int x = m_anchor.x - origin.x;
  const int y = m_anchor.y - origin.y;
  dc.SelectPen(view.GetElementPen(kLineFigure));
  view.DrawClippedLine(dc, x, y + u, x, y + 2 * u);          // spine
  view.DrawClippedLine(dc, x - u / 2, y, x, y + u);          // legs
  view.DrawClippedLine(dc, x + u / 2, y, x, y + u);
  view.DrawClippedLine(dc, x - u / 2, y + 2 * u - u / 3, x + u / 2, y + 2 * u - u / 3);  // arms
  dc.Ellipse(x - u / 3, y + 2 * u + 2 * u / 3, x + u / 3, y + 2 * u);                   // head

  Rect name = Shifted(m_nameRect, origin);
  if (m_text.empty() || !view.IsPointInRange(name.TopLeft())) return;
  dc.SetBkMode(bkmode::Transparent);
  dc.SelectFont(view.GetElementFont(kTextUseCase));
  dc.SetTextColor(view.GetFontColor(kTextUseCase));
  dc.DrawText(m_text, name, dt::Center | dt::SingleLine);
}

int CElementActor::GetEditTemplateId() const { return RenameRequest::kTemplateId; }

// ---------------------------------------------------------------- system boundary

void CElementBoundary::Draw(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  DcRestore restore(dc);
  // No layout of its own: every drawing makes room for the name.
  dc.SelectFont(view.GetElementFont(kTextUseCase));
  const Size text = dc.GetTextExtent(m_text);
  // A margin of 100 unzoomed units on each side; the name rectangle below is inset by the same z.
  const Size needed(text.cx + 2 * z, text.cy + 2 * z);
  SetMinSize(needed.cx, needed.cy);
  // The frame only grows, from its fixed top left corner: at zoom 100 a name 400 wide needs 600,
  // so a width of 500 becomes 600 and one of 800 stays.
  m_rect.right = m_rect.left + std::max(MulDiv(needed.cx, 100, z), m_rect.right - m_rect.left);
  m_rect.bottom = m_rect.top - std::max(MulDiv(needed.cy, 100, z), m_rect.top - m_rect.bottom);
  m_deviceRect = Zoomed(m_rect, z);
  m_needsLayout = false;
  if (!view.IsRectVisible(m_rect)) return;

  const Rect r = Shifted(m_deviceRect, view.GetScrollOrigin());
  auto frame = [&](int dx, int dy) { view.DrawClippedRect(dc, r.left + dx, r.top + dy, r.right + dx, r.bottom + dy); };
  if (Is3DShown(view)) {
    Draw3D(dc, view, kFace, kFace, frame);
  } else {
    dc.SelectPen(view.GetElementPen(kLineUseCaseFrame));
    frame(0, 0);
  }
  Rect name(r.left + z, r.top, r.right - z, r.bottom);
  if (m_text.empty() || !view.IsPointInRange(name.TopLeft())) return;
  dc.SetBkMode(bkmode::Transparent);
  dc.SetTextColor(view.GetFontColor(kTextUseCase));
  dc.DrawText(m_text, name, dt::Center | dt::SingleLine);
}

int CElementBoundary::GetEditTemplateId() const { return RenameRequest::kTemplateId; }

// ---------------------------------------------------------------- connection

void CConnectionUseCase::SerializeWithin(Archive& ar, const CElementList& list,
                                         const CElementList::Positions& positions, int readBefore) {
  if (ar.IsStoring()) {
    ar.WriteInt(StoredEnd(positions, m_end1));
    ar.WriteInt(StoredEnd(positions, m_end2));
    return;
  }
  // Both ends are resolved before either is joined, so a damaged position throws while the
  // connection is still unattached.
  CElementBase* end1 = ResolveStoredEnd(list, ar.ReadInt(), readBefore);
  CElementBase* end2 = ResolveStoredEnd(list, ar.ReadInt(), readBefore);
  JoinEnds(*this, end1, end2);
  m_needsLayout = true;
}

void CConnectionUseCase::Draw(DrawContext& dc, CDrawServices& view) {
  if (!m_end1 || !m_end2) return;
  const int z = view.GetZoom();
  const Point a = Centre(m_end1->GetRect());
  const Point b = Centre(m_end2->GetRect());
  // Keeps the direction from end 1 to end 2 and may have left greater than right, whereas m_rect
  // is put in order for the visibility test: ends at (300, 200) and (100, 500) give left 100, top
  // 500, right 300, bottom 200.
  m_deviceRect = Rect(MulDiv(a.x, z, 100), MulDiv(a.y, z, 100), MulDiv(b.x, z, 100), MulDiv(b.y, z, 100));
  m_rect = Rect(std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y));
  m_needsLayout = false;
  if (!view.IsRectVisible(m_rect)) return;
  DcRestore restore(dc);
  const Rect line = Shifted(m_deviceRect, view.GetScrollOrigin());
  dc.SelectPen(view.GetElementPen(kLineUseCaseConnection));
  view.DrawClippedLine(dc, line.left, line.top, line.right, line.bottom);
}
