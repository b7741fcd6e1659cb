/*
 * Runs a supplied painter over a widget in twips, for the screen through paintEvent and for an
 * image through Render. Both go through PaintInto with the widget's own resolution, so the two
 * pictures share one scale.
 */
#include "dialogs/PreviewArea.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "platform/qt/QtDC.h"

CPreviewArea::CPreviewArea(QWidget* parent) : QFrame(parent) {
  setMinimumSize(120, 60);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CPreviewArea::SetPainter(Painter painter) {
  m_painter = std::move(painter);
  update();
}

Rect CPreviewArea::Area() const {
  const int dpiX = logicalDpiX() > 0 ? logicalDpiX() : 96;
  const int dpiY = logicalDpiY() > 0 ? logicalDpiY() : 96;
  // At 96 dots per inch, 200 by 100 pixels give (0, 0, 3000, -1500).
  return Rect(0, 0, MulDiv(width(), 1440, dpiX), -MulDiv(height(), 1440, dpiY));
}

LogFont CPreviewArea::DialogFont() const {
  LogFont f;
  const QFont& q = font();
  f.faceName = q.family().toStdString();
  const double points = q.pointSizeF() > 0 ? q.pointSizeF() : 9.0;
  // A point is 20 twips: 9 points give a height of -180.
  f.height = -std::max(1, int(points * 20 + 0.5));
  f.weight = q.bold() ? 700 : 400;
  return f;
}

void CPreviewArea::PaintInto(QPaintDevice& device) const {
  if (!m_painter) return;
  QPainter painter(&device);
  QtDC dc(painter, false, logicalDpiX(), logicalDpiY());
  m_painter(dc, Area());
}

void CPreviewArea::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  PaintInto(*this);
}

QImage CPreviewArea::Render() const {
  QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  // Dots per inch become dots per metre: 96 * 10000 / 254 is about 3780.
  image.setDotsPerMeterX(MulDiv(logicalDpiX() > 0 ? logicalDpiX() : 96, 10000, 254));
  image.setDotsPerMeterY(MulDiv(logicalDpiY() > 0 ? logicalDpiY() : 96, 10000, 254));
  image.fill(palette().color(QPalette::Window));
  PaintInto(image);
  return image;
}
