/*
 * Sizes a note from its text and paints it as a sheet with a folded corner, flat or in the 3D
 * look. Changes to text, frame or place only set m_needsLayout; the next Draw selects the font,
 * runs Layout and then paints from the rectangles it left. The flag m_moved locks the position
 * from the first placement until that layout clears it.
 */
#include "model/ElementInfoBox.h"

#include "model/Options.h"
#include "model/ProjectServices.h"

namespace {
// The 3D outline's offset in drawing units: one screen pixel, whatever the zoom.
constexpr int k3DShift = 15;

// Returns a copy because the 3D passes each start again from the unshifted shape.
std::vector<Point> Shifted(const std::vector<Point>& points, int dx, int dy) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (Point p : points) out.push_back({p.x + dx, p.y + dy});
  return out;
}
}  // namespace

void CElementInfoBox::CopyFrom(const CElementInfoBox& source) {
  m_rect = source.GetRect();
  m_text = source.m_text;
  m_showFrame = source.m_showFrame;
  m_needsLayout = true;
  // Locks the copied position: SetRect is ignored until Layout clears the flag.
  m_moved = true;
}

void CElementInfoBox::Serialize(Archive& ar) {
  // The same calls serve loading and storing, so their order is the stored format: frame,
  // rectangle, text.
  ar.Io(m_showFrame);
  ar.Io(m_rect);
  if (ar.IsLoading()) m_rect = ClampStoredRect(m_rect);
  ar.Io(m_text);
  if (ar.IsLoading()) {
    m_needsLayout = true;
    m_moved = false;
  }
}

void CElementInfoBox::SetRect(int left, int top, int right, int bottom) {
  // Set before the early return, so even an ignored placement leads to a new layout, which in turn
  // opens the box for the next placement.
  m_needsLayout = true;
  // Until the next layout only the first placement counts: the tracker and
  // the view may both place the box after one drag.
  if (m_moved) return;
  m_rect = Rect(left, top, right, bottom);
  m_moved = true;
}

// Expects the info font to be selected in dc already and a zoom other than 0, by which it divides.
// Only left and top of the old rectangle survive.
void CElementInfoBox::Layout(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  if (!m_text.empty()) {
    const Size extent = view.GetMultiLineTextExtent(dc, m_text);
    // The extent is in drawing units, the margins of 300 and 200 in logical ones. At zoom 50 an
    // extent of 800 by 150 gives a box of 1600 + 300 = 1900 by 300 + 200 = 500.
    m_rect.right = m_rect.left + MulDiv(extent.cx, 100, z) + 300;
    m_rect.bottom = m_rect.top - MulDiv(extent.cy, 100, z) - 200;
  } else {
    m_rect.right = m_rect.left + 600;
    m_rect.bottom = m_rect.top - 400;
  }
  m_deviceRect = Rect(MulDiv(m_rect.left, z, 100), MulDiv(m_rect.top, z, 100), MulDiv(m_rect.right, z, 100),
                      MulDiv(m_rect.bottom, z, 100));
  // z drawing units are 100 logical ones at every zoom, so the margins are 100 at the left, top
  // and bottom and 200 at the right, which add up to the 300 and 200 above.
  m_textRect = Rect(m_deviceRect.left + z, m_deviceRect.top - z, m_deviceRect.right - 2 * z, m_deviceRect.bottom + z);
  m_needsLayout = false;
  m_moved = false;
}

void CElementInfoBox::Draw(DrawContext& dc, CDrawServices& view) {
  const int saved = dc.SaveDC();
  dc.SelectFont(view.GetElementFont(kTextInfo));
  dc.SetTextColor(view.GetFontColor(kTextInfo));
  dc.SetBkMode(bkmode::Transparent);
  // Comes after the font is selected, since Layout measures with it, and before the visibility
  // test, which needs the new size.
  if (m_needsLayout) Layout(dc, view);
  if (view.IsRectVisible(m_rect)) {
    const int z = view.GetZoom();
    const Point origin = view.GetScrollOrigin();
    Rect r = m_deviceRect;
    r.OffsetRect(-origin.x, -origin.y);
    Rect text = m_textRect;
    text.OffsetRect(-origin.x, -origin.y);

    dc.SelectPen(view.GetElementPen(m_showFrame ? kLineInfoBox : kLineInvisibleObjects));
    if (m_showFrame == 1) {
      // The fold measures 200 logical units at every zoom.
      const int c = 2 * z;
      // Five points, because the top right corner is cut off by the slope on which the fold lies;
      // the triangle after it fills the fold.
      const std::vector<Point> outline = {
          {r.left, r.top}, {r.right - c, r.top}, {r.right, r.top - c}, {r.right, r.bottom}, {r.left, r.bottom}};
      const std::vector<Point> corner = {{r.right - c, r.top - c}, {r.right - c, r.top}, {r.right, r.top - c}};
      CProjectServices* project = view.GetProject();
      if (project && project->GetDo3DShow() == 1) {
        struct Pass {
          int pen, dx, dy;
        };
        // Border up and left, shadow down and right, then in place.
        auto draw3D = [&](const std::vector<Point>& shape, int brush, int facePen) {
          if (const LogBrush* b = project->Get3DBrush(brush)) dc.SelectBrush(*b);
          for (const Pass& p : {Pass{2, -k3DShift, k3DShift}, Pass{3, k3DShift, -k3DShift}, Pass{facePen, 0, 0}}) {
            if (const LogPen* pen = project->Get3DPen(p.pen)) dc.SelectPen(*pen);
            dc.Polygon(Shifted(shape, p.dx, p.dy));
          }
        };
        // The sheet goes first, so that the fold lies on top of it.
        draw3D(outline, 1, 1);
        draw3D(corner, 0, 0);
      } else {
        dc.Polygon(outline);
        dc.Polygon(corner);
      }
    } else if (m_showFrame == 0 && !view.IsPrinting()) {
      // An invisible note still shows where it is, on screen only.
      view.DrawClippedRect(dc, r.left, r.top, r.right, r.bottom);
    }
    if (!m_text.empty() && view.IsPointInRange(text.TopLeft())) dc.DrawText(m_text, text, dt::Left);
  }
  dc.RestoreDC(saved);
}

int CElementInfoBox::Edit() {
  EditInfoBoxRequest request(*this);
  // On cancel the box keeps its text and frame, as the dialog only edits the request.
  if (RunModalDialog(request) != kIdOk) return 0;
  m_text = request.text;
  m_showFrame = request.showFrame;
  m_needsLayout = true;
  return 1;
}

int CElementInfoBox::GetEditTemplateId() const { return EditInfoBoxRequest::kTemplateId; }
