/*
 * Holds the drawing helpers that elements share: finding the options that apply, converting
 * between logical and zoomed rectangles, and painting a shape in three shifted passes. The
 * functions keep no state between calls apart from one default options object. MeasureAtZoom100
 * gives the font back itself, whereas Draw3D leaves its brush and pen selected, so its caller has
 * to restore the device context.
 */
#include "model/ElementDrawing.h"

#include <algorithm>
#include <iterator>

#include "model/Options.h"
#include "model/ProjectServices.h"

namespace {
constexpr int k3DShift = 15;
constexpr int kBorderPen = 2, kShadowPen = 3;
}  // namespace

const COptions& OptionsOf(const CDrawServices& view) {
  if (CProjectServices* p = view.GetProject()) return p->GetOptions();
  if (CProjectServices* p = GetCurrentProject()) return p->GetOptions();
  // Static, so that the returned reference outlives the call.
  static const COptions defaults;
  return defaults;
}

Size MeasureAtZoom100(DrawContext& dc, const COptions& options, int textCategory, const std::string& text) {
  LogFont font;
  options.GetLogFont(textCategory, &font, 100);
  const LogFont old = dc.SelectFont(font);
  const Size s = dc.GetTextExtent(text);
  dc.SelectFont(old);
  return s;
}

Rect Zoomed(const Rect& r, int z) {
  return Rect(MulDiv(r.left, z, 100), MulDiv(r.top, z, 100), MulDiv(r.right, z, 100), MulDiv(r.bottom, z, 100));
}

Size Zoomed(Size s, int z) { return Size(MulDiv(s.cx, z, 100), MulDiv(s.cy, z, 100)); }

Rect WithZoomedText(const Rect& logical, const Rect& zoomedText, int zoom) {
  // Keeps the divisions below from dividing by zero.
  zoom = std::max(1, zoom);
  const int xs[] = {logical.left, logical.right, MulDiv(zoomedText.left, 100, zoom),
                    MulDiv(zoomedText.right, 100, zoom)};
  const int ys[] = {logical.top, logical.bottom, MulDiv(zoomedText.top, 100, zoom),
                    MulDiv(zoomedText.bottom, 100, zoom)};
  // As y grows upwards, the top is the largest y and the bottom the smallest. At zoom 50, a text
  // at (-50, -110, 250, -140) is (-100, -220, 500, -280) in logical units; joined with (0, 0, 400,
  // -200) it gives (-100, 0, 500, -280).
  return Rect(*std::min_element(std::begin(xs), std::end(xs)), *std::max_element(std::begin(ys), std::end(ys)),
              *std::max_element(std::begin(xs), std::end(xs)), *std::min_element(std::begin(ys), std::end(ys)));
}

bool Is3DShown(const CDrawServices& view) {
  CProjectServices* project = view.GetProject();
  return project && project->GetDo3DShow() == 1;
}

void Draw3D(DrawContext& dc, const CDrawServices& view, int brush, int inPlacePen,
            const std::function<void(int dx, int dy)>& shape) {
  CProjectServices* project = view.GetProject();
  // Without a project the shape is not drawn at all, not even flat.
  if (!project) return;
  if (const LogBrush* b = project->Get3DBrush(brush)) dc.SelectBrush(*b);
  struct Pass {
    int pen, dx, dy;
  };
  // The pass in place comes last, so that it covers the inner parts of the two shifted ones. Where
  // a pen is missing, the shape is still drawn with the pen selected before.
  for (const Pass& p : {Pass{kBorderPen, -k3DShift, k3DShift}, Pass{kShadowPen, k3DShift, -k3DShift},
                        Pass{inPlacePen, 0, 0}}) {
    if (const LogPen* pen = project->Get3DPen(p.pen)) dc.SelectPen(*pen);
    shape(p.dx, p.dy);
  }
}
