#pragma once
// What the elements of state and business-process diagrams share while they
// measure and draw themselves: the options that apply, text measured at
// zoom 100, zoomed rectangles, the 3D look and giving the device context
// back what it held.
#include <functional>
#include <string>

#include "model/DrawServices.h"

class COptions;

// The options of the view's project, else of the open project, else the
// defaults.
const COptions& OptionsOf(const CDrawServices& view);

// One line of text in a font of the options made at zoom 100, so that the
// size comes in logical units whatever the view's zoom.
Size MeasureAtZoom100(DrawContext& dc, const COptions& options, int textCategory, const std::string& text);

// A logical rectangle (or size) at the zoom, rounded as MulDiv rounds.
Rect Zoomed(const Rect& logical, int zoom);
Size Zoomed(Size logical, int zoom);

// The logical rectangle that an element reaches when it draws a text beside
// its own rectangle (a name below or above it); the text's rectangle is
// given in zoomed units, as the layout keeps it.
Rect WithZoomedText(const Rect& logical, const Rect& zoomedText, int zoom);

// The 3D look is on (the project's "Do3DShow" is 1).
bool Is3DShown(const CDrawServices& view);

// Draws a shape in the 3D look: shifted 15 drawing units left and up with
// the border pen, 15 right and down with the shadow pen, then in place with
// `inPlacePen`; all with the 3D brush `brush` (Color3DIndex values).  The
// shift is one screen pixel and does not follow the zoom.
void Draw3D(DrawContext& dc, const CDrawServices& view, int brush, int inPlacePen,
            const std::function<void(int dx, int dy)>& shape);

// Gives the device context back its pen, brush, font, colours and modes.
class DcRestore {
 public:
  explicit DcRestore(DrawContext& dc) : m_dc(dc), m_saved(dc.SaveDC()) {}
  ~DcRestore() { m_dc.RestoreDC(m_saved); }
  DcRestore(const DcRestore&) = delete;
  DcRestore& operator=(const DcRestore&) = delete;

 private:
  DrawContext& m_dc;
  int m_saved;
};
