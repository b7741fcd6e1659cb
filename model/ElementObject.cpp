/*
 * Stores, measures, draws and edits the box of an object, a head line over a body of values.
 * Layout keeps the top-left corner of m_rect and derives its right and bottom edges from the text,
 * with y values falling downwards; it also leaves the zoomed head in m_headRect and the zoomed
 * body in m_deviceRect. Loading and copying merely set m_needsLayout, because measuring needs a
 * device context, and the next Draw runs Layout before it uses any of these rectangles.
 */
#include "model/ElementObject.h"

#include <algorithm>

#include "model/Options.h"
#include "model/ProjectServices.h"

namespace {
// The 3D outline's offset in drawing units: one screen pixel, whatever the zoom.
constexpr int k3DShift = 15;
}  // namespace

// The owner stays as it is, so the working copy of the dialog, which has no diagram, can hand its
// contents back to an object that has one.
void CElementObject::CopyFrom(const CElementObject& source) {
  m_objectName = source.m_objectName;
  m_className = source.m_className;
  m_values = source.m_values;
  m_rect = source.GetRect();
  m_needsLayout = true;
}

// The class name comes before the object name in the record. The order of the four Io calls is the
// stored format for both directions.
void CElementObject::Serialize(Archive& ar) {
  ar.Io(m_className);
  ar.Io(m_objectName);
  ar.Io(m_values);
  ar.Io(m_rect);
  if (ar.IsLoading()) m_rect = ClampStoredRect(m_rect);
  if (ar.IsLoading()) m_needsLayout = true;
}

void CElementObject::Layout(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  // The colon is measured even without a class name, so that naming the
  // class later does not change the width by a character.
  dc.SelectFont(view.GetElementFont(kTextObjectHead));
  const Size headText = dc.GetTextExtent(m_objectName + ":" + m_className);
  // Text is measured in the zoomed font and scaled back to zoom 100, then padded by 200: at zoom
  // 50 an extent of 300 gives 600 + 200 = 800. Heights are subtracted because y falls downwards.
  Rect head(m_rect.left, m_rect.top, m_rect.left + MulDiv(headText.cx, 100, z) + 200,
            m_rect.top - MulDiv(headText.cy, 100, z) - 200);

  dc.SelectFont(view.GetElementFont(kTextObjectBody));
  const Size bodyText = view.GetMultiLineTextExtent(dc, m_values);
  Rect body(m_rect.left, head.bottom, m_rect.left + MulDiv(bodyText.cx, 100, z) + 200,
            head.bottom - MulDiv(bodyText.cy, 100, z) - 200);

  // Head and body share the wider right edge, so the dividing line spans the box.
  const int right = std::max(head.right, body.right);
  m_rect.right = right;
  m_rect.bottom = body.bottom;
  m_headRect = Rect(MulDiv(head.left, z, 100), MulDiv(head.top, z, 100), MulDiv(right, z, 100),
                    MulDiv(head.bottom, z, 100));
  m_deviceRect = Rect(m_headRect.left, m_headRect.bottom, m_headRect.right, MulDiv(body.bottom, z, 100));
  SetMinSize(bodyText.cx, bodyText.cy);
  m_needsLayout = false;
}

void CElementObject::Draw(DrawContext& dc, CDrawServices& view) {
  // Saved ahead of Layout, which selects fonts of its own.
  const int saved = dc.SaveDC();
  if (m_needsLayout) Layout(dc, view);
  if (view.IsRectVisible(m_rect)) {
    const int z = view.GetZoom();
    const Point origin = view.GetScrollOrigin();
    Rect head = m_headRect;
    head.OffsetRect(-origin.x, -origin.y);
    Rect body = m_deviceRect;
    body.OffsetRect(-origin.x, -origin.y);
    const Rect outline(head.left, head.top, head.right, body.bottom);

    CProjectServices* project = view.GetProject();
    if (project && project->GetDo3DShow() == 1) {
      if (const LogBrush* b = project->Get3DBrush(1)) dc.SelectBrush(*b);
      struct Pass {
        int pen, dx, dy;
      };
      // Border up and left, shadow down and right, then the face in place.
      for (const Pass& p : {Pass{2, -k3DShift, k3DShift}, Pass{3, k3DShift, -k3DShift}, Pass{1, 0, 0}}) {
        if (const LogPen* pen = project->Get3DPen(p.pen)) dc.SelectPen(*pen);
        view.DrawClippedRect(dc, outline.left + p.dx, outline.top + p.dy, outline.right + p.dx,
                             outline.bottom + p.dy);
      }
      if (const LogPen* pen = project->Get3DPen(2)) dc.SelectPen(*pen);
    } else {
      dc.SelectPen(view.GetElementPen(kLineObjects));
      view.DrawClippedRect(dc, outline.left, outline.top, outline.right, outline.bottom);
    }
    view.DrawClippedLine(dc, head.left, head.bottom, head.right, head.bottom);

    dc.SetBkMode(bkmode::Transparent);
    if (view.IsPointInRange(head.TopLeft())) {
      dc.SelectFont(view.GetElementFont(kTextObjectHead));
      dc.SetTextColor(view.GetFontColor(kTextObjectHead));
      Rect r = head;
      // Without a class name the colon is left out here, although Layout reserved its width.
      dc.DrawText(m_className.empty() ? m_objectName : m_objectName + ":" + m_className, r,
                  dt::Center | dt::VCenter | dt::SingleLine);
    }
    Rect text = body;
    // An inset of z zoomed units is 100 unzoomed units at any zoom, half of the padding of 200
    // that Layout adds.
    text.OffsetRect(z, -z);
    if (view.IsPointInRange(text.TopLeft())) {
      dc.SelectFont(view.GetElementFont(kTextObjectBody));
      dc.SetTextColor(view.GetFontColor(kTextObjectBody));
      dc.DrawText(m_values, text, dt::Left);
    }
  }
  dc.RestoreDC(saved);
}

// The dialog works on request.working, so a cancel leaves the object untouched.
int CElementObject::Edit() {
  EditObjectRequest request(*this);
  if (RunModalDialog(request) != kIdOk) return 0;
  CopyFrom(request.working);
  InvalidateLayout();
  return 1;
}

int CElementObject::GetEditTemplateId() const { return EditObjectRequest::kTemplateId; }
