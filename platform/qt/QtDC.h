#pragma once
// The drawing interface on a QPainter (screen, image or printer).  Drawing
// coordinates are twips with y upward from the device's top-left corner;
// this context maps them to device pixels itself (a twip is dpi / 1440
// pixels, 15 twips a pixel at 96 dpi), so the painter keeps its plain
// transform and text stays upright.  A font's negative height is its em
// height in twips; a face that is not installed ("Arial") is substituted by
// fontconfig while the font keeps its stored name.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cstddef>
#include <vector>

#include "platform/core/DrawContext.h"

class QtDC : public DrawContext {
 public:
  // dpiX/dpiY: device pixels per inch of the mapping; 0 takes the painter
  // device's logical resolution (a printer's own).
  explicit QtDC(QPainter& painter, bool printing = false, int dpiX = 0, int dpiY = 0);
  ~QtDC() override;

  LogPen SelectPen(const LogPen& pen) override;
  LogBrush SelectBrush(const LogBrush& brush) override;
  LogFont SelectFont(const LogFont& font) override;
  LogPen GetPen() const override { return m_state.pen; }
  LogBrush GetBrush() const override { return m_state.brush; }
  LogFont GetFont() const override { return m_state.font; }
  COLORREF SetTextColor(COLORREF c) override;
  COLORREF GetTextColor() const override { return m_state.textColor; }
  COLORREF SetBkColor(COLORREF c) override;
  int SetBkMode(int mode) override;
  int GetBkMode() const override { return m_state.bkMode; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  Point GetCurrentPosition() const override { return m_state.pos; }
  void Polyline(const std::vector<Point>& points) override;
  void Polygon(const std::vector<Point>& points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RoundRect(int left, int top, int right, int bottom, int cw, int ch) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
  void FillSolidRect(const Rect& r, COLORREF c) override;
  void TextOut(int x, int y, const std::string& text) override;
  int DrawText(const std::string& text, Rect& rect, unsigned flags) override;
  Size GetTextExtent(const std::string& text) const override;
  void DrawImage(int resourceId, const Rect& dest) override;
  void DrawPixelsAnd(const PixelImage& image, const Rect& dest) override;
  void IntersectClipRect(const Rect& r) override;
  int SaveDC() override;
  void RestoreDC(int saved) override;
  bool IsPrinting() const override { return m_printing; }
  int LogPixelsX() const override { return m_dpiX; }
  int LogPixelsY() const override { return m_dpiY; }

  // The Qt font of a font entry on this device (for tests and widgets).
  QFont MakeFont(const LogFont& font) const;
  // How many fonts the context has made: each font is made once, however
  // often the elements select it again.
  std::size_t FontsMade() const { return m_fonts.size(); }
  // Device position of a drawing point.
  QPoint Map(int x, int y) const;

 private:
  struct State {
    LogPen pen;
    LogBrush brush;
    LogFont font;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = bkmode::Opaque;
    Point pos;
  };
  QRect MapRect(int left, int top, int right, int bottom) const;
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  int ToTwipsX(double px) const;
  int ToTwipsY(double py) const;

  // A font made for this device, with its metrics.
  struct MadeFont {
    LogFont log;
    QFont font;
    QFontMetricsF metrics;
  };
  const QFontMetricsF& Metrics() const { return m_fonts[m_font].metrics; }

  QPainter& m_painter;
  bool m_printing;
  int m_dpiX, m_dpiY;
  State m_state;
  std::vector<MadeFont> m_fonts;
  std::size_t m_font = 0;  // the selected one in m_fonts
  std::vector<State> m_saved;
};
