#pragma once
// An area of a dialog that draws itself through the drawing interface, as
// the model's elements do: coordinates are twips with y growing upward, the
// origin at the area's top-left corner, so the area runs from (0, 0) to
// (width, -height).  The mapping follows the device's resolution (15 twips
// a pixel at 96 dots per inch).  The dialog hands over a painter and asks
// for a new picture with Redraw whenever what it shows has changed.
#include <QFrame>
#include <QImage>
#include <functional>

#include "platform/core/DrawContext.h"
#include "platform/core/Geometry.h"

class CPreviewArea : public QFrame {
 public:
  // Draws the picture; `area` is the whole area in twips.
  using Painter = std::function<void(DrawContext& dc, const Rect& area)>;

  explicit CPreviewArea(QWidget* parent = nullptr);

  void SetPainter(Painter painter);
  // Asks for a new picture at the next paint.
  void Redraw() { update(); }

  // The area in twips at the widget's size: (0, 0, width, -height).
  Rect Area() const;
  // The font of the dialog in twips (negative em height), for texts drawn
  // in the dialog's own face.
  LogFont DialogFont() const;

  // The picture at the widget's size (at least 1 by 1 pixel) on the
  // dialog's background, as the screen shows it.
  QImage Render() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintInto(QPaintDevice& device) const;

  Painter m_painter;
};
