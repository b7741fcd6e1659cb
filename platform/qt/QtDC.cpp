/*
 * Draws by turning twip coordinates into device pixels with Map and handing them to the QPainter.
 * The selected state lives in m_state: pen, brush and font go to the painter when they are
 * selected, while text colours, background mode and current position are only read when something
 * is drawn. SaveDC and RestoreDC move m_state and the painter's own stack in step. Measured text
 * sizes travel the other way, from pixels to twips, through ToTwipsX and ToTwipsY.
 */
#include "platform/qt/QtDC.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/qt/ImageRegistry.h"

namespace {
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Lines as the model keeps them (CR LF) become plain line feeds.
QString TextLines(const std::string& s) {
  QString q = ToQString(s);
  q.remove(QLatin1Char('\r'));
  return q;
}

Qt::PenStyle ToQtPenStyle(int style) {
  switch (style) {
    case penstyle::Dash: return Qt::DashLine;
    case penstyle::Dot: return Qt::DotLine;
    case penstyle::DashDot: return Qt::DashDotLine;
    case penstyle::DashDotDot: return Qt::DashDotDotLine;
    case penstyle::Null: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle ToQtHatch(int hatch) {
  switch (hatch) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
  }
}

int DeviceDpiX(QPainter& p) { return p.device() ? p.device()->logicalDpiX() : 96; }
int DeviceDpiY(QPainter& p) { return p.device() ? p.device()->logicalDpiY() : 96; }
}  // namespace

QtDC::QtDC(QPainter& painter, bool printing, int dpiX, int dpiY)
    : m_painter(painter),
      m_printing(printing),
      m_dpiX(dpiX > 0 ? dpiX : DeviceDpiX(painter)),
      m_dpiY(dpiY > 0 ? dpiY : DeviceDpiY(painter)) {
  if (m_dpiX <= 0) m_dpiX = 96;
  if (m_dpiY <= 0) m_dpiY = 96;
  // Matched by the last restore in the destructor, so the caller's painter gets its settings back.
  m_painter.save();
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
  ApplyPen();
  ApplyBrush();
  // Must run before any text call: Metrics() indexes m_fonts, which is empty until the first font
  // is made.
  ApplyFont();
}

QtDC::~QtDC() {
  // Undoes each SaveDC that was not restored, since the painter's stack has to be balanced.
  while (!m_saved.empty()) {
    m_saved.pop_back();
    m_painter.restore();
  }
  m_painter.restore();
}

QPoint QtDC::Map(int x, int y) const {
  // 1440 twips make an inch and y changes sign: at 96 dpi the point (1440, -720) lands on pixel
  // (96, 48).
  return QPoint(qRound(double(x) * m_dpiX / 1440.0), qRound(-double(y) * m_dpiY / 1440.0));
}

// Accepts the corners in either order. A QRect built from two points includes both, so the far
// edges step back one pixel: at 96 dpi, 0 to 150 twips covers pixels 0 to 9. Rectangles that share
// an edge therefore neither overlap nor leave a gap.
QRect QtDC::MapRect(int left, int top, int right, int bottom) const {
  const QPoint a = Map(left, top), b = Map(right, bottom);
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

// Rounds up so that text is not reported smaller than it measured: at 96 dpi 10.01 pixels give 151
// twips. The small subtraction keeps floating-point noise from lifting an exact 150 to 151.
int QtDC::ToTwipsX(double px) const { return int(std::ceil(px * 1440.0 / m_dpiX - 1e-9)); }
int QtDC::ToTwipsY(double py) const { return int(std::ceil(py * 1440.0 / m_dpiY - 1e-9)); }

void QtDC::ApplyPen() {
  const LogPen& p = m_state.pen;
  if (p.style == penstyle::Null) {
    m_painter.setPen(Qt::NoPen);
    return;
  }
  // The pen width is in twips and scaled by the horizontal resolution alone: at 96 dpi 30 twips
  // are 2 pixels, while 10 twips are 0.67 and fall to the thinnest line.
  const double width = std::abs(p.width.x) * double(m_dpiX) / 1440.0;
  QPen pen(ToQColor(p.color));
  pen.setStyle(ToQtPenStyle(p.style));
  pen.setWidthF(width < 1.0 ? 0.0 : width);  // 0: the thinnest line of the device
  // Qt's default square cap would extend lines and dashes past their ends.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  m_painter.setPen(pen);
}

void QtDC::ApplyBrush() {
  const LogBrush& b = m_state.brush;
  if (b.style == brushstyle::Null) m_painter.setBrush(Qt::NoBrush);
  else if (b.style == brushstyle::Hatched) m_painter.setBrush(QBrush(ToQColor(b.color), ToQtHatch(b.hatch)));
  else m_painter.setBrush(QBrush(ToQColor(b.color)));
}

QFont QtDC::MakeFont(const LogFont& f) const {
  QFont font(ToQString(f.faceName.empty() ? std::string("Arial") : f.faceName));
  // Point sizes are taken at the device's resolution; our mapping may use another.
  const int deviceDpi = DeviceDpiY(m_painter) > 0 ? DeviceDpiY(m_painter) : 96;
  // Qt converts points to pixels at the device's resolution, so a different mapping resolution is
  // made up for here. A height of -240 is 12 points; mapped at 192 dpi on a 96 dpi device it
  // becomes 24.
  const double scale = double(m_dpiY) / deviceDpi;
  if (f.height < 0) {
    // Qt rejects point sizes of zero or less, hence the lower bound.
    font.setPointSizeF(std::max(0.5, -f.height / 20.0 * scale));
  } else {
    // Height 0 stands for a cell of 200 twips.
    const double cell = f.height == 0 ? 200.0 : f.height;
    font.setPointSizeF(std::max(0.5, cell / 20.0 * scale));
    // A cell height: shrink the em until ascent and descent fill the cell.
    const QFontMetricsF fm(font, m_painter.device());
    // For a cell of 240 twips at 96 dpi the target is 16 pixels; if the 12 point trial font
    // measures 20, the size becomes 12 * 16 / 20 = 9.6 points.
    const double want = cell * m_dpiY / 1440.0;
    if (fm.height() > 0) font.setPointSizeF(std::max(0.5, font.pointSizeF() * want / fm.height()));
  }
  // Weight 0 counts as the normal 400.
  font.setWeight(QFont::Weight(std::clamp(f.weight == 0 ? 400 : f.weight, 100, 900)));
  font.setItalic(f.italic != 0);
  font.setUnderline(f.underline != 0);
  font.setStrikeOut(f.strikeOut != 0);
  return font;
}

void QtDC::ApplyFont() {
  // Elements select a handful of fonts over and over; each is made once.
  std::size_t i = 0;
  while (i < m_fonts.size() && !(m_fonts[i].log == m_state.font)) ++i;
  if (i == m_fonts.size()) {
    QFont font = MakeFont(m_state.font);
    m_fonts.push_back(MadeFont{m_state.font, font, QFontMetricsF(font, m_painter.device())});
  }
  // An index stays valid when push_back moves the entries; a reference obtained from Metrics()
  // does not, so it must not be held across a font selection.
  m_font = i;
  m_painter.setFont(m_fonts[i].font);
}

LogPen QtDC::SelectPen(const LogPen& pen) {
  LogPen old = m_state.pen;
  m_state.pen = pen;
  ApplyPen();
  return old;
}

LogBrush QtDC::SelectBrush(const LogBrush& brush) {
  LogBrush old = m_state.brush;
  m_state.brush = brush;
  ApplyBrush();
  return old;
}

LogFont QtDC::SelectFont(const LogFont& font) {
  LogFont old = m_state.font;
  // The painter already carries this font, so the search through m_fonts can be skipped.
  if (!(font == m_state.font)) {
    m_state.font = font;
    ApplyFont();
  }
  return old;
}

// No painter call is needed: the text methods set this colour themselves around each drawText.
COLORREF QtDC::SetTextColor(COLORREF c) {
  COLORREF old = m_state.textColor;
  m_state.textColor = c;
  return old;
}

COLORREF QtDC::SetBkColor(COLORREF c) {
  COLORREF old = m_state.bkColor;
  m_state.bkColor = c;
  return old;
}

int QtDC::SetBkMode(int mode) {
  int old = m_state.bkMode;
  m_state.bkMode = mode;
  return old;
}

// The position is kept in twips and mapped only when a line is drawn, so rounding does not add up
// along a chain of LineTo calls.
void QtDC::MoveTo(int x, int y) { m_state.pos = {x, y}; }

void QtDC::LineTo(int x, int y) {
  m_painter.drawLine(Map(m_state.pos.x, m_state.pos.y), Map(x, y));
  m_state.pos = {x, y};
}

// Neither uses nor moves the current position.
void QtDC::Polyline(const std::vector<Point>& points) {
  QPolygon poly;
  for (const Point& p : points) poly << Map(p.x, p.y);
  m_painter.drawPolyline(poly);
}

void QtDC::Polygon(const std::vector<Point>& points) {
  QPolygon poly;
  for (const Point& p : points) poly << Map(p.x, p.y);
  m_painter.drawPolygon(poly);
}

void QtDC::Rectangle(int left, int top, int right, int bottom) {
  // As the platform draws it: the outline inside the rectangle, the right
  // and bottom edges one pixel in.
  const QRect r = MapRect(left, top, right, bottom);
  // Without an outline the fill has to cover the whole of r. With one, Qt's drawRect reaches one
  // pixel beyond the given width and height, so a 10 pixel wide r is passed as 9 and its outline
  // still ends on the last pixel.
  if (m_painter.pen().style() == Qt::NoPen) m_painter.fillRect(r, m_painter.brush());
  else m_painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

void QtDC::RoundRect(int left, int top, int right, int bottom, int cw, int ch) {
  const QRect r = MapRect(left, top, right, bottom);
  // cw and ch are the full width and height of the corner ellipse, while Qt wants radii: 300 twips
  // at 96 dpi are 20 pixels, so the radius is 10.
  const double rx = std::abs(cw) * double(m_dpiX) / 1440.0 / 2.0;
  const double ry = std::abs(ch) * double(m_dpiY) / 1440.0 / 2.0;
  m_painter.drawRoundedRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1), rx, ry);
}

void QtDC::Ellipse(int left, int top, int right, int bottom) {
  const QRect r = MapRect(left, top, right, bottom);
  m_painter.drawEllipse(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

void QtDC::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  const QRect r = MapRect(left, top, right, bottom);
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  // The arc runs between the points where the rays from the centre meet the
  // ellipse.  Qt measures its angles on the circle that the ellipse is
  // squeezed from, so each ray's point is given in that circle's terms (the
  // offsets divided by the radii); drawing coordinates have y upward, so
  // these are the visual angles.
  const double rx = std::abs(right - left) / 2.0, ry = std::abs(top - bottom) / 2.0;
  auto angle = [&](int x, int y) {
    // A flat rectangle has a zero radius; the plain offset is used then to avoid dividing by zero.
    const double dx = rx > 0 ? (x - cx) / rx : x - cx, dy = ry > 0 ? (y - cy) / ry : y - cy;
    return std::atan2(dy, dx) * 180.0 / M_PI;
  };
  const double a1 = angle(x1, y1);
  const double a2 = angle(x2, y2);
  // Brings the sweep from the first ray to the second into 0 to 360, counter-clockwise. Adding 720
  // keeps the operand positive: from 90 to 0 degrees it is 630, which leaves 270.
  double span = std::fmod(a2 - a1 + 720.0, 360.0);
  // Two rays in the same direction mean the whole ellipse.
  if (span <= 0.0) span = 360.0;
  // Qt takes angles in sixteenths of a degree, positive counter-clockwise, so a sweep of 270 is
  // passed as 4320.
  m_painter.drawArc(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1), qRound(a1 * 16), qRound(span * 16));
}

// Leaves the selected pen and brush untouched.
void QtDC::FillSolidRect(const Rect& rc, COLORREF c) {
  const QPoint a = Map(rc.left, rc.top), b = Map(rc.right, rc.bottom);
  m_painter.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                           QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1)),
                     ToQColor(c));
}

void QtDC::TextOut(int x, int y, const std::string& text) {
  const QString s = ToQString(text);
  const QFontMetricsF& fm = Metrics();
  const QPoint p = Map(x, y);
  if (m_state.bkMode == bkmode::Opaque)
    m_painter.fillRect(QRectF(p.x(), p.y(), fm.horizontalAdvance(s), fm.height()), ToQColor(m_state.bkColor));
  // The text colour replaces the painter's pen only within this pair; otherwise the next line
  // would be drawn in it.
  m_painter.save();
  m_painter.setPen(ToQColor(m_state.textColor));
  // The given point is the top left of the text, but drawText at a point expects the baseline,
  // which lies one ascent lower.
  m_painter.drawText(QPointF(p.x(), p.y() + fm.ascent()), s);
  m_painter.restore();
}

// Either measures or draws, depending on CalcRect, and returns the text height in twips both ways.
// Empty text counts as one line high.
int QtDC::DrawText(const std::string& text, Rect& rect, unsigned flags) {
  const QFontMetricsF& fm = Metrics();
  QString s = (flags & dt::SingleLine) ? ToQString(text) : TextLines(text);
  if (flags & dt::SingleLine) s.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
  // The extra pixel makes up for rounding in a rectangle sized by CalcRect: 10.2 pixels at 96 dpi
  // become 153 twips, which map back to only 10.
  const QRect box = MapRect(rect.left, rect.top, rect.right, rect.bottom).adjusted(0, 0, 1, 1);

  int qflags = 0;
  if (flags & dt::Center) qflags |= Qt::AlignHCenter;
  else if (flags & dt::Right) qflags |= Qt::AlignRight;
  else qflags |= Qt::AlignLeft;
  // Vertical centring and bottom alignment work only together with SingleLine; other text starts
  // at the top.
  if ((flags & dt::SingleLine) && (flags & dt::VCenter)) qflags |= Qt::AlignVCenter;
  else if ((flags & dt::SingleLine) && (flags & dt::Bottom)) qflags |= Qt::AlignBottom;
  else qflags |= Qt::AlignTop;
  if (flags & dt::WordBreak) qflags |= Qt::TextWordWrap;
  if (flags & dt::NoClip) qflags |= Qt::TextDontClip;

  if (flags & dt::CalcRect) {
    // Without word wrap the width is practically unlimited, so only line feeds break the text.
    const double width = (flags & dt::WordBreak) ? std::max(1, box.width()) : 1e6;
    const QRectF need = fm.boundingRect(QRectF(0, 0, width, 1e6), qflags & ~Qt::TextDontClip, s);
    const double h = s.isEmpty() ? fm.height() : need.height();
    rect.right = rect.left + ToTwipsX(need.width());
    // The top left corner stays put and y points upward, so the bottom is below the top by
    // subtraction: top 0 and 16 pixels at 96 dpi give -240.
    rect.bottom = rect.top - ToTwipsY(h);
    return ToTwipsY(h);
  }
  if (m_state.bkMode == bkmode::Opaque && !s.isEmpty()) {
    // Only the area the text occupies is filled, not the whole box.
    const QRectF used = fm.boundingRect(QRectF(box), qflags, s);
    m_painter.fillRect(used, ToQColor(m_state.bkColor));
  }
  m_painter.save();
  m_painter.setPen(ToQColor(m_state.textColor));
  QRectF used;
  m_painter.drawText(QRectF(box), qflags, s, &used);
  m_painter.restore();
  return ToTwipsY(s.isEmpty() ? fm.height() : used.height());
}

Size QtDC::GetTextExtent(const std::string& text) const {
  const QFontMetricsF& fm = Metrics();
  return {ToTwipsX(fm.horizontalAdvance(ToQString(text))), ToTwipsY(fm.height())};
}

void QtDC::DrawImage(int resourceId, const Rect& dest) {
  const QImage image = FindImage(resourceId);
  if (image.isNull()) return;
  const QRect r = MapRect(dest.left, dest.top, dest.right, dest.bottom);
  // The image is stretched to the destination whatever its own proportions.
  m_painter.drawImage(r, image);
}

// Combines the image with what is already drawn by a bitwise AND: white leaves the background as
// it is and black turns it black.
void QtDC::DrawPixelsAnd(const PixelImage& image, const Rect& dest) {
  // The loops below index width * height pixels, so a shorter buffer is refused.
  if (image.IsEmpty() || image.pixels.size() < std::size_t(image.width) * std::size_t(image.height)) return;
  const QRect r = MapRect(dest.left, dest.top, dest.right, dest.bottom);
  if (r.isEmpty()) return;
  const bool rasterOps = m_painter.paintEngine() && m_painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  // The fallback needs an alpha channel for its transparent white. Its other colours cover the
  // background instead of being ANDed with it.
  QImage q(image.width, image.height, rasterOps ? QImage::Format_RGB32 : QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(q.scanLine(y));
    for (int x = 0; x < image.width; ++x) {
      const COLORREF c = image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
      const bool white = (c & 0xFFFFFF) == 0xFFFFFF;
      // Devices without raster operations (printers) get white as transparent.
      line[x] = (!rasterOps && white) ? qRgba(0, 0, 0, 0) : qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    }
  }
  m_painter.save();
  if (rasterOps) m_painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  m_painter.drawImage(r, q);
  m_painter.restore();
}

void QtDC::IntersectClipRect(const Rect& rc) {
  const QPoint a = Map(rc.left, rc.top), b = Map(rc.right, rc.bottom);
  const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
  // Successive calls can only narrow the clip; RestoreDC brings back the wider one through the
  // painter's restore.
  m_painter.setClipRect(r, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

int QtDC::SaveDC() {
  m_saved.push_back(m_state);
  m_painter.save();
  // The result is the depth after saving, so the first level is 1 and 0 is never a valid level.
  return int(m_saved.size());
}

void QtDC::RestoreDC(int saved) {
  if (m_saved.empty()) return;
  // A negative value restores the latest save; a positive one goes back to that level and discards
  // those above it. After three saves, RestoreDC(2) pops two entries, ends with the state of the
  // second save and leaves one.
  const std::size_t level = saved < 0 ? m_saved.size() : std::size_t(saved);
  if (level == 0 || level > m_saved.size()) return;
  while (m_saved.size() >= level) {
    m_state = m_saved.back();
    m_saved.pop_back();
    m_painter.restore();
  }
  // Selects the restored state again. ApplyFont is needed above all because the painter's restore
  // does not reset m_font, which the text metrics depend on.
  ApplyPen();
  ApplyBrush();
  ApplyFont();
}
