/*
 * Places and paints the small pictures of an association and of an inheritance between two
 * classes. LookOf gathers colours and font, the Place functions split an area into rectangles, and
 * the Draw functions paint into those rectangles with the look and the two names. y grows upward,
 * so a rectangle's top is the larger number and a height is top minus bottom. Both picture
 * functions hold a PreviewState while they draw and share the class box painter.
 */
#include "dialogs/class/ConnectionPreview.h"

#include <algorithm>

#include "model/Class.h"
#include "model/ProjectServices.h"

namespace {
constexpr int kMargin = 150;  // twips between the area's edge and the boxes

const LogPen kBlackPen{};

// Characters of a UTF-8 text, so that a name is never cut inside one.
std::size_t CharacterCount(const std::string& s) {
  // In UTF-8 each byte after a character's first has the bits 10xxxxxx. Leaving those out counts
  // characters, so "Größe" gives 5 although it has 7 bytes.
  return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string FirstCharacters(const std::string& s, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    // The cut falls on the first byte of character n + 1, so the one before it stays whole: two
    // characters of "Müll" end at index 3 and give "Mü".
    if (seen == n) return s.substr(0, i);
    ++seen;
  }
  return s;
}

int Middle(int a, int b) { return a + (b - a) / 2; }
}  // namespace

PreviewLook LookOf(const CProjectServices* project, const LogFont& font) {
  PreviewLook look;
  look.font = font;
  look.border = kBlackPen;
  look.shadow = kBlackPen;
  if (!project || !project->GetDo3DShow()) return look;
  const LogBrush* background = project->Get3DBrush(1);
  const LogPen* border = project->Get3DPen(2);
  const LogPen* shadow = project->Get3DPen(3);
  // The 3D look needs both pens and the brush; if one is missing, the plain look set above is
  // returned whole, not a mix.
  if (!background || !border || !shadow) return look;
  look.do3D = true;
  look.background = *background;
  look.border = *border;
  look.shadow = *shadow;
  return look;
}

std::string EndClassName(const CElementBase* end) {
  const auto* c = dynamic_cast<const CClass*>(end);
  return c ? c->GetName() : std::string();
}

std::string ShortPreviewName(const std::string& name) {
  // Ten characters stay unchanged; eleven become 8 plus two dots, so the result never has more
  // than ten.
  return CharacterCount(name) > 10 ? FirstCharacters(name, 8) + ".." : name;
}

AssociationPreviewPlaces PlaceAssociationPreview(const Rect& area) {
  const int width = area.right - area.left, height = area.top - area.bottom;
  // In an area from 0 to 3000 each box is 900 wide: they span 150 to 1050 and 1950 to 2850, which
  // leaves 900 for the line.
  const int boxWidth = width * 3 / 10;
  const int top = area.top - kMargin, bottom = area.bottom + kMargin;
  AssociationPreviewPlaces at;
  at.leftBox = Rect(area.left + kMargin, top, area.left + kMargin + boxWidth, bottom);
  at.rightBox = Rect(area.right - kMargin - boxWidth, top, area.right - kMargin, bottom);
  // The arrows sit side by side above the middle of the line.
  const int size = std::max(60, std::min(240, height / 5));
  const int cx = Middle(area.left, area.right), lineY = Middle(top, bottom);
  // The arrows' lower edge lies 90 above the line and each arrow keeps 60 from the centre. A
  // height of 1000 gives them size 200.
  at.leftArrow = Rect(cx - 60 - size, lineY + 90 + size, cx - 60, lineY + 90);
  at.rightArrow = Rect(cx + 60, lineY + 90 + size, cx + 60 + size, lineY + 90);
  return at;
}

InheritancePreviewPlaces PlaceInheritancePreview(const Rect& area) {
  const int width = area.right - area.left, height = area.top - area.bottom;
  const int boxWidth = width * 4 / 10;
  // Room between the boxes for the triangle (200 high) and a line below it.
  const int boxHeight = std::max(150, (height - 2 * kMargin - 500) / 2);
  const int cx = Middle(area.left, area.right);
  InheritancePreviewPlaces at;
  // A height of 2000 gives boxes of 600 and a gap of 500. Below 1100 the minimum of 150 holds and
  // the gap shrinks instead.
  at.upperBox = Rect(cx - boxWidth / 2, area.top - kMargin, cx + boxWidth / 2, area.top - kMargin - boxHeight);
  at.lowerBox = Rect(cx - boxWidth / 2, area.bottom + kMargin + boxHeight, cx + boxWidth / 2, area.bottom + kMargin);
  return at;
}

// Outline and filling come from the pen and brush selected at the time, so the caller must select
// black ones first.
void DrawReadingArrow(DrawContext& dc, const Rect& r, bool pointsLeft) {
  const int m = r.top + (r.bottom - r.top) / 2;
  if (pointsLeft)
    dc.Polygon({{r.right, r.top}, {r.left, m}, {r.right, r.bottom}});
  else
    dc.Polygon({{r.left, r.top}, {r.right, m}, {r.left, r.bottom}});
}

void DrawPreviewClassBox(DrawContext& dc, const Rect& r, const std::string& name, const PreviewLook& look) {
  // Only the filling comes from the look here; the frame uses the pen the caller selected.
  const LogBrush oldBrush = dc.SelectBrush(look.background);
  dc.Rectangle(r.left, r.top, r.right, r.bottom);
  dc.SelectBrush(oldBrush);
  Rect text = r;
  dc.DrawText(name, text, dt::Center | dt::SingleLine | dt::NoPrefix);
  const LogPen oldPen = dc.GetPen();
  if (look.do3D) {
    dc.SelectPen(look.border);
    // With y upward, bottom + 25 lies above the lower edge. The border pen runs up the left side
    // and along the top, the shadow pen down the right side and along the bottom; both stop 25
    // short of the two corners they would share.
    dc.MoveTo(r.left, r.bottom + 25);
    dc.LineTo(r.left, r.top);
    dc.LineTo(r.right - 25, r.top);
    dc.SelectPen(look.shadow);
    dc.MoveTo(r.right, r.top - 25);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.left + 25, r.bottom);
    dc.SelectPen(look.border);
  } else {
    dc.SelectPen(kBlackPen);
  }
  for (int third : {1, 2}) {
    // bottom - top is negative, so y steps downward. Multiplying before dividing keeps the
    // rounding small: from 850 to 150 the lines lie at 617 and 384.
    const int y = r.top + third * (r.bottom - r.top) / 3;
    dc.MoveTo(r.left, y);
    dc.LineTo(r.right, y);
  }
  dc.SelectPen(oldPen);
}

namespace {
// The state both pictures start from: transparent text in the dialog's font.
class PreviewState {
 public:
  // SaveDC runs before the first change, so the destructor can undo whatever the picture selects.
  PreviewState(DrawContext& dc, const PreviewLook& look) : m_dc(dc), m_saved(dc.SaveDC()) {
    dc.SetBkMode(bkmode::Transparent);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SelectFont(look.font);
    dc.SelectPen(kBlackPen);
  }
  ~PreviewState() { m_dc.RestoreDC(m_saved); }
  // A copy would restore the same saved state twice.
  PreviewState(const PreviewState&) = delete;
  PreviewState& operator=(const PreviewState&) = delete;

 private:
  DrawContext& m_dc;
  int m_saved;
};
}  // namespace

void DrawAssociationPreview(DrawContext& dc, const AssociationPreviewPlaces& at, const std::string& first,
                            const std::string& second, const PreviewLook& look) {
  PreviewState state(dc, look);
  // Black fills the arrows; each class box then selects its own filling and puts this brush back.
  dc.SelectBrush(LogBrush{brushstyle::Solid, RGB(0, 0, 0)});
  DrawReadingArrow(dc, at.leftArrow, true);
  DrawReadingArrow(dc, at.rightArrow, false);
  DrawPreviewClassBox(dc, at.leftBox, first, look);
  DrawPreviewClassBox(dc, at.rightBox, second, look);
  dc.SelectPen(kBlackPen);
  dc.MoveTo(at.leftBox.right, Middle(at.leftBox.top, at.leftBox.bottom));
  dc.LineTo(at.rightBox.left, Middle(at.rightBox.top, at.rightBox.bottom));
}

void DrawInheritancePreview(DrawContext& dc, const InheritancePreviewPlaces& at, const std::string& first,
                            const std::string& second, const PreviewLook& look) {
  PreviewState state(dc, look);
  if (look.do3D) dc.SelectBrush(look.background);
  DrawPreviewClassBox(dc, at.upperBox, first, look);
  DrawPreviewClassBox(dc, at.lowerBox, second, look);
  const Rect& u = at.upperBox;
  const Rect& l = at.lowerBox;
  const int cx = Middle(u.left, u.right);
  dc.SelectPen(kBlackPen);
  dc.MoveTo(cx, u.bottom);
  // The triangle is made of lines only, so it is not filled. Its tip touches the upper box, its
  // base is 300 wide and lies 200 lower.
  dc.LineTo(cx + 150, u.bottom - 200);
  dc.LineTo(cx - 150, u.bottom - 200);
  dc.LineTo(cx, u.bottom);
  // Starting at the base instead of the tip keeps the connecting line out of the triangle.
  dc.MoveTo(cx, u.bottom - 200);
  dc.LineTo(Middle(l.left, l.right), l.top);
}
