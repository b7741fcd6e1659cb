#pragma once
// A drawing context that draws nothing and records every call, with fixed,
// font-independent text metrics, so that layout and drawing can be tested
// without fonts or a display.
//
// Metrics: a line of n characters in a font of |height| h (200 when the font
// has no height) is n * (h / 2) wide and h high; bold adds nothing.
#include <string>
#include <vector>

#include "platform/core/DrawContext.h"

class RecordingDC : public DrawContext {
 public:
  struct Op {
    std::string name;         // "LineTo", "Rectangle", "TextOut", ...
    std::vector<int> args;    // coordinates in call order
    std::vector<Point> points;
    std::string text;
    LogPen pen;
    LogBrush brush;
    LogFont font;
    COLORREF textColor = 0;
    int bkMode = bkmode::Opaque;
    unsigned flags = 0;
  };

  explicit RecordingDC(bool printing = false) : m_printing(printing) {}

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
  // Recorded as "DrawPixelsAnd" with width, height, dest left, top, right, bottom.
  void DrawPixelsAnd(const PixelImage& image, const Rect& dest) override;
  void IntersectClipRect(const Rect& r) override;
  int SaveDC() override;
  void RestoreDC(int saved) override;
  bool IsPrinting() const override { return m_printing; }
  int LogPixelsX() const override { return 96; }
  int LogPixelsY() const override { return 96; }

  const std::vector<Op>& Ops() const { return m_ops; }
  std::vector<Op> OpsNamed(const std::string& name) const;
  // Lines as drawn: each LineTo gives (from.x, from.y, to.x, to.y).
  std::vector<std::vector<int>> Lines() const;
  std::vector<std::string> Texts() const;
  void Clear() { m_ops.clear(); }
  Rect GetClip() const { return m_state.clip; }
  bool HasClip() const { return m_state.hasClip; }

  static int CharWidth(const LogFont& f);
  static int LineHeight(const LogFont& f);

 private:
  struct State {
    LogPen pen;
    LogBrush brush;
    LogFont font;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = bkmode::Opaque;
    Point pos;
    Rect clip;
    bool hasClip = false;
  };
  Op& Record(const std::string& name, std::vector<int> args = {});

  bool m_printing;
  State m_state;
  std::vector<State> m_saved;
  std::vector<Op> m_ops;
};
