#pragma once
// The drawing interface that elements and views draw with.  Coordinates are
// drawing coordinates: twips with y growing upward, the origin at the top-left
// corner of the client area (so visible y values are negative), already zoomed
// and shifted by the caller.  Pens, brushes and fonts are plain values; Select*
// returns what was selected before so that callers can give it back.
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace penstyle {
constexpr int Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5, InsideFrame = 6;
}

// A pen: style, width in drawing units (0 is the thinnest line of the
// device; negative widths count as their absolute value), colour.
struct LogPen {
  int style = penstyle::Solid;
  Point width{0, 0};
  COLORREF color = 0;
  bool operator==(const LogPen&) const = default;
};

namespace brushstyle {
constexpr int Solid = 0, Null = 1, Hatched = 2;
}

struct LogBrush {
  int style = brushstyle::Solid;
  COLORREF color = RGB(255, 255, 255);
  int hatch = 0;
  bool operator==(const LogBrush&) const = default;
};

// A font as the options describe it: a negative height is the em height in
// drawing units, a positive one the cell height.  The face name stays as
// stored; the Qt side substitutes a face that is installed.
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  int italic = 0;
  int underline = 0;
  int strikeOut = 0;
  int charSet = 0;
  int outPrecision = 0;
  int clipPrecision = 0;
  int quality = 0;
  int pitchAndFamily = 0;
  std::string faceName;
  bool operator==(const LogFont&) const = default;
};

namespace bkmode {
constexpr int Transparent = 1, Opaque = 2;
}

// Alignment and layout flags of DrawText.
namespace dt {
constexpr unsigned Left = 0x0, Center = 0x1, Right = 0x2, VCenter = 0x4, Bottom = 0x8, WordBreak = 0x10,
                   SingleLine = 0x20, NoClip = 0x100, CalcRect = 0x400, NoPrefix = 0x800;
}

// Pixels of a picture, the top row first, each 0x00BBGGRR.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class DrawContext {
 public:
  virtual ~DrawContext() = default;

  virtual LogPen SelectPen(const LogPen& pen) = 0;
  virtual LogBrush SelectBrush(const LogBrush& brush) = 0;
  virtual LogFont SelectFont(const LogFont& font) = 0;
  virtual LogPen GetPen() const = 0;
  virtual LogBrush GetBrush() const = 0;
  virtual LogFont GetFont() const = 0;
  virtual COLORREF SetTextColor(COLORREF c) = 0;
  virtual COLORREF GetTextColor() const = 0;
  virtual COLORREF SetBkColor(COLORREF c) = 0;
  virtual int SetBkMode(int mode) = 0;
  virtual int GetBkMode() const = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual Point GetCurrentPosition() const = 0;
  virtual void Polyline(const std::vector<Point>& points) = 0;
  virtual void Polygon(const std::vector<Point>& points) = 0;  // outlined with the pen, filled with the brush
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Counter-clockwise from the ray towards (x1, y1) to the ray towards (x2, y2).
  virtual void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
  virtual void FillSolidRect(const Rect& r, COLORREF c) = 0;

  // Text with its top-left corner at (x, y), in the selected font and text colour.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Text in a rectangle with dt:: flags; returns the text height.  With
  // dt::CalcRect nothing is drawn and the rectangle's right and bottom are
  // set to fit the text.
  virtual int DrawText(const std::string& text, Rect& rect, unsigned flags) = 0;
  // Width and height (both positive) of one line in the selected font.
  virtual Size GetTextExtent(const std::string& text) const = 0;
  // The picture of a resource id (a bitmap or icon), stretched into dest.
  virtual void DrawImage(int resourceId, const Rect& dest) = 0;
  // Pixels stretched into dest and combined with what is there by AND, so
  // that white pixels leave the background unchanged.
  virtual void DrawPixelsAnd(const PixelImage& image, const Rect& dest) {
    (void)image;
    (void)dest;
  }

  virtual void IntersectClipRect(const Rect& r) = 0;
  // Saves pens, brushes, font, colours, modes and clipping; RestoreDC takes a
  // value of SaveDC (or -1 for the last one).
  virtual int SaveDC() = 0;
  virtual void RestoreDC(int saved) = 0;

  // True for printers and print previews.
  virtual bool IsPrinting() const = 0;
  // Device pixels per inch.
  virtual int LogPixelsX() const = 0;
  virtual int LogPixelsY() const = 0;

  // Height and width of several lines split at line feeds.
  Size GetMultiLineTextExtent(const std::string& text) const;
};
