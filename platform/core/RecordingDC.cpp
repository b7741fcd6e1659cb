/*
 * Turns drawing calls into a list of operations that can be queried afterwards. The Select and Set
 * methods and MoveTo change only the current state; the drawing methods go through Record, which
 * copies most of that state into the new entry. SaveDC and RestoreDC keep a stack of whole states
 * and leave the recorded list alone. Text is measured from the selected font's height, never from
 * real glyphs.
 */
#include "platform/core/RecordingDC.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Codec1252.h"

// Copies pen, brush, font, text colour and background mode at the time of the call, so later
// selections don't alter earlier entries. The background colour is not part of an entry. The
// returned reference lets the caller fill in points, text or flags; use it before the next Record,
// which may reallocate the list.
RecordingDC::Op& RecordingDC::Record(const std::string& name, std::vector<int> args) {
  Op op;
  op.name = name;
  op.args = std::move(args);
  op.pen = m_state.pen;
  op.brush = m_state.brush;
  op.font = m_state.font;
  op.textColor = m_state.textColor;
  op.bkMode = m_state.bkMode;
  m_ops.push_back(std::move(op));
  return m_ops.back();
}

LogPen RecordingDC::SelectPen(const LogPen& pen) {
  LogPen old = m_state.pen;
  m_state.pen = pen;
  return old;
}

LogBrush RecordingDC::SelectBrush(const LogBrush& brush) {
  LogBrush old = m_state.brush;
  m_state.brush = brush;
  return old;
}

LogFont RecordingDC::SelectFont(const LogFont& font) {
  LogFont old = m_state.font;
  m_state.font = font;
  return old;
}

COLORREF RecordingDC::SetTextColor(COLORREF c) {
  COLORREF old = m_state.textColor;
  m_state.textColor = c;
  return old;
}

COLORREF RecordingDC::SetBkColor(COLORREF c) {
  COLORREF old = m_state.bkColor;
  m_state.bkColor = c;
  return old;
}

int RecordingDC::SetBkMode(int mode) {
  int old = m_state.bkMode;
  m_state.bkMode = mode;
  return old;
}

// Leaves no entry; the position shows up as the start point of the next LineTo.
void RecordingDC::MoveTo(int x, int y) { m_state.pos = {x, y}; }

void RecordingDC::LineTo(int x, int y) {
  Record("LineTo", {m_state.pos.x, m_state.pos.y, x, y});
  // The end becomes the next start, so consecutive calls record a connected path.
  m_state.pos = {x, y};
}

void RecordingDC::Polyline(const std::vector<Point>& points) { Record("Polyline").points = points; }

void RecordingDC::Polygon(const std::vector<Point>& points) { Record("Polygon").points = points; }

void RecordingDC::Rectangle(int l, int t, int r, int b) { Record("Rectangle", {l, t, r, b}); }

void RecordingDC::RoundRect(int l, int t, int r, int b, int cw, int ch) {
  Record("RoundRect", {l, t, r, b, cw, ch});
}

void RecordingDC::Ellipse(int l, int t, int r, int b) { Record("Ellipse", {l, t, r, b}); }

void RecordingDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  Record("Arc", {l, t, r, b, x1, y1, x2, y2});
}

void RecordingDC::FillSolidRect(const Rect& r, COLORREF c) {
  // Overrides the brush in this entry only; the selected brush stays as it was.
  Record("FillSolidRect", {r.left, r.top, r.right, r.bottom}).brush = LogBrush{brushstyle::Solid, c, 0};
}

void RecordingDC::TextOut(int x, int y, const std::string& text) { Record("TextOut", {x, y}).text = text; }

// At least 1, so that a font of height 1, where 1 / 2 gives 0, still has a width.
int RecordingDC::CharWidth(const LogFont& f) { return std::max(1, LineHeight(f) / 2); }

int RecordingDC::LineHeight(const LogFont& f) { return f.height == 0 ? 200 : std::abs(f.height); }

Size RecordingDC::GetTextExtent(const std::string& text) const {
  long chars = Cp1252Length(text);
  // A negative count means the text could not be counted as characters; its bytes are counted
  // instead. With font height -240, "abc" measures 3 * 120 = 360 by 240.
  if (chars < 0) chars = long(text.size());
  return {int(chars) * CharWidth(m_state.font), LineHeight(m_state.font)};
}

int RecordingDC::DrawText(const std::string& text, Rect& rect, unsigned flags) {
  const Size s = GetMultiLineTextExtent(text);
  // Empty text still takes up one line.
  const int h = text.empty() ? LineHeight(m_state.font) : s.cy;
  // A measuring call adjusts right and bottom, keeps left and top, and records nothing.
  if (flags & dt::CalcRect) {
    rect.right = rect.left + s.cx;
    rect.bottom = rect.top - h;  // y grows upward
    return h;
  }
  auto& op = Record("DrawText", {rect.left, rect.top, rect.right, rect.bottom});
  op.text = text;
  op.flags = flags;
  return h;
}

void RecordingDC::DrawImage(int resourceId, const Rect& d) {
  Record("DrawImage", {resourceId, d.left, d.top, d.right, d.bottom});
}

void RecordingDC::DrawPixelsAnd(const PixelImage& image, const Rect& d) {
  Record("DrawPixelsAnd", {image.width, image.height, d.left, d.top, d.right, d.bottom});
}

void RecordingDC::IntersectClipRect(const Rect& r) {
  Record("IntersectClipRect", {r.left, r.top, r.right, r.bottom});
  m_state.clip = r;
  m_state.hasClip = true;
}

int RecordingDC::SaveDC() {
  m_saved.push_back(m_state);
  // The number returned is the stack depth after the push, so the first save is 1, and 0 is never
  // a valid level.
  return int(m_saved.size());
}

void RecordingDC::RestoreDC(int saved) {
  if (m_saved.empty()) return;
  // Any negative number means the latest save. After three saves, RestoreDC(2) brings back the
  // second and drops the second and third, leaving one.
  std::size_t level = saved < 0 ? m_saved.size() : std::size_t(saved);
  if (level == 0 || level > m_saved.size()) return;
  m_state = m_saved[level - 1];
  m_saved.resize(level - 1);
}

std::vector<RecordingDC::Op> RecordingDC::OpsNamed(const std::string& name) const {
  std::vector<Op> out;
  for (const auto& op : m_ops)
    if (op.name == name) out.push_back(op);
  return out;
}

std::vector<std::vector<int>> RecordingDC::Lines() const {
  std::vector<std::vector<int>> out;
  for (const auto& op : m_ops)
    if (op.name == "LineTo") out.push_back(op.args);
  return out;
}

std::vector<std::string> RecordingDC::Texts() const {
  std::vector<std::string> out;
  for (const auto& op : m_ops)
    if (op.name == "TextOut" || op.name == "DrawText") out.push_back(op.text);
  return out;
}
