#pragma once
// The small pictures of the association and inheritance dialogs: the two
// connected classes as boxes with two compartment lines, the reading arrows
// and the line or inheritance triangle between them.  Drawn through the
// drawing interface in twips with y upward, in the look of the open project
// (its 3D colours when it draws in 3D).
#include <string>

#include "platform/core/DrawContext.h"
#include "platform/core/Geometry.h"

class CElementBase;
class CProjectServices;

// The colours of the preview.
struct PreviewLook {
  bool do3D = false;
  LogBrush background;  // the class box filling: 3D colour "Hintergrund", else white
  LogPen border;        // 3D colour "Rand"
  LogPen shadow;        // 3D colour "Schatten"
  LogFont font;         // the dialog's font
};
// The project's look; without a project (or its 3D pens) the plain one.
PreviewLook LookOf(const CProjectServices* project, const LogFont& font);

// The name of the class at a connection's end; empty for another element.
std::string EndClassName(const CElementBase* end);

// A class name as the preview shows it: longer than 10 characters, its
// first 8 followed by "..".
std::string ShortPreviewName(const std::string& name);

// The places within a preview area (see CPreviewArea): the association's
// two class boxes side by side with the reading arrows between them, the
// inheritance's superclass above its subclass.
struct AssociationPreviewPlaces {
  Rect leftBox, rightBox, leftArrow, rightArrow;
};
AssociationPreviewPlaces PlaceAssociationPreview(const Rect& area);
struct InheritancePreviewPlaces {
  Rect upperBox, lowerBox;
};
InheritancePreviewPlaces PlaceInheritancePreview(const Rect& area);

// One class box: filled and framed, the name centred at its top, the 3D
// edges when the look asks for them, and two compartment lines.
void DrawPreviewClassBox(DrawContext& dc, const Rect& r, const std::string& name, const PreviewLook& look);
// A filled black triangle in the rectangle pointing left or right.
void DrawReadingArrow(DrawContext& dc, const Rect& r, bool pointsLeft);

// The whole pictures; the names are drawn as given (shorten them first).
void DrawAssociationPreview(DrawContext& dc, const AssociationPreviewPlaces& at, const std::string& first,
                            const std::string& second, const PreviewLook& look);
void DrawInheritancePreview(DrawContext& dc, const InheritancePreviewPlaces& at, const std::string& first,
                            const std::string& second, const PreviewLook& look);
