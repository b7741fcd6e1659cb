#pragma once
// The services a view offers to the elements that draw themselves into it:
// zoom-scaled fonts and pens of the presentation options, the scroll origin,
// visibility tests, primitives clipped to the diagram area, and the display
// modes and printing state that decide what an element shows.
#include <string>

#include "platform/core/DrawContext.h"

class CProjectServices;
class CDiagramBase;

// Flags of DrawArrowLine.
namespace arrow {
constexpr int Half = 1, Filled = 2, NoShaft = 4;
}

class CDrawServices {
 public:
  virtual ~CDrawServices() = default;

  virtual LogFont GetElementFont(int textCategory, bool recreate = false) = 0;
  virtual COLORREF GetFontColor(int textCategory) = 0;
  virtual LogPen GetElementPen(int lineCategory, bool recreate = false) = 0;
  virtual int GetZoom() const = 0;
  virtual Point GetScrollOrigin() const = 0;
  virtual bool IsRectVisible(const Rect& logical) const = 0;
  virtual bool IsPointVisible(Point logical) const = 0;
  virtual bool IsPointInRange(Point drawing) const = 0;
  virtual void DrawClippedLine(DrawContext& dc, int x1, int y1, int x2, int y2) = 0;
  virtual void DrawArrowLine(DrawContext& dc, int x1, int y1, int x2, int y2, int headLength, int flags,
                             const LogPen* pen, int angleDivisor) = 0;
  virtual void DrawClippedRect(DrawContext& dc, int left, int top, int right, int bottom) = 0;
  virtual void DrawClippedRoundRect(DrawContext& dc, int left, int top, int right, int bottom, int cw,
                                    int ch) = 0;
  virtual Size GetMultiLineTextExtent(DrawContext& dc, const std::string& text) = 0;

  // 1 between the start and the end of printing or print preview.
  virtual bool IsPrinting() const = 0;
  // The project whose options and 3D colours apply; may be null in tests.
  virtual CProjectServices* GetProject() const = 0;

  // Display modes of the class view (0 everywhere else: per class).
  virtual int GetClassCompartmentMode() const { return 0; }
  virtual int GetAttributeDisplayMode() const { return 0; }
  virtual int GetOperationDisplayMode() const { return 0; }
  // 1 while the class view prints class information.
  virtual bool IsClassInfoMode() const { return false; }
  // The diagram the view shows (its model decides how members read); null
  // when the view has none.
  virtual CDiagramBase* GetDiagram() const { return nullptr; }
  // The class view's diagram-wide switch: stereotype lines are shown.
  virtual bool GetShowStereotypes() const { return false; }
  // Size in drawing units (height negative) of a member-visibility bitmap
  // (resource 126 or 207) at the view's zoom: 13 units per bitmap pixel at
  // 100 %.  Views that hold the bitmaps answer with their real size; the
  // default assumes 16 by 16 pixels.
  virtual Size GetVisibilityIconSize(int bitmapResource) const {
    (void)bitmapResource;
    return {16 * MulDiv(13, GetZoom(), 100), 16 * MulDiv(-13, GetZoom(), 100)};
  }
  // Draws one of the member-visibility bitmaps (resource 126 or 207)
  // stretched into the rectangle; views that hold the bitmaps override it.
  virtual void DrawVisibilityIcon(DrawContext& dc, int bitmapResource, const Rect& dest) {
    dc.DrawImage(bitmapResource, dest);
  }
};
