/*
 * Edits three switches and four colours in the page's own members, and draws the colours as one 3D
 * box inside another. The check boxes are moved by DoDataExchange; the colours have no control
 * value and live only in m_colors, which the buttons change and the preview reads. OnInitDialog
 * loads everything and OnApply writes it back. Visibility belongs to the options' working copy,
 * whereas the other settings are read from and written to the project directly.
 */
#include "dialogs/options/DlgOptionsGeneral.h"

#include <algorithm>

#include "dialogs/options/OptionsSheetRequest.h"

using namespace optionsgeneral;

namespace {
// Color3DIndex: 0 face, 1 background, 2 border, 3 shadow.
constexpr int kFaceIndex = 0, kBackgroundIndex = 1, kBorderIndex = 2, kShadowIndex = 3;

DialogTemplate GeneralTemplate() {
  using K = ControlKind;
  return {CDlgOptionsGeneral::kTemplateId,
          "Allgemein",
          {
              {kBackBuffering, K::CheckBox, "Hintergrundzeichnen"},
              {kVisibilityAsSymbol, K::CheckBox, "Sichtbarkeit als Symbol"},
              {k3DView, K::CheckBox, "3D Ansicht"},
              {kFace, K::PushButton, "Fläche"},
              {kBackground, K::PushButton, "Hintergrund"},
              {kBorder, K::PushButton, "Rand"},
              {kShadow, K::PushButton, "Schatten"},
              {kReset, K::PushButton, "Rücksetzen"},
              {kPreview, K::Preview, "", 0, 0, 220, 110},
          }};
}

// A filled, framed rectangle with a 3D edge of one pixel inside the frame:
// the light colour on the top and left, the shadow on the bottom and right.
void Draw3DBox(DrawContext& dc, const Rect& r, COLORREF fill, COLORREF light, COLORREF shadow, int px, int py) {
  dc.FillSolidRect(r, fill);
  const LogPen oldPen = dc.SelectPen(LogPen{penstyle::Solid, {0, 0}, RGB(0, 0, 0)});
  // The null brush keeps Rectangle from painting over the fill; it draws just the black frame.
  const LogBrush oldBrush = dc.SelectBrush(LogBrush{brushstyle::Null, 0, 0});
  dc.Rectangle(r.left, r.top, r.right, r.bottom);
  // The edge is inset by one pixel at the left and top and by two at the right and bottom, with y
  // growing upwards. For left 0, top 1000, right 2000, bottom 0 and 15 units per pixel this gives
  // l = 15, t = 985, rr = 1970 and b = 30.
  const int l = r.left + px, t = r.top - py, rr = r.right - 2 * px, b = r.bottom + 2 * py;
  dc.SelectPen(LogPen{penstyle::Solid, {0, 0}, light});
  dc.MoveTo(l, b);
  dc.LineTo(l, t);
  dc.LineTo(rr, t);
  dc.SelectPen(LogPen{penstyle::Solid, {0, 0}, shadow});
  // The shadow continues from the point (rr, t) where the light line ended, so the two strokes
  // must stay in this order.
  dc.LineTo(rr, b);
  dc.LineTo(l, b);
  dc.SelectBrush(oldBrush);
  // oldPen holds the pen from before the first selection; the pens returned by the later SelectPen
  // calls are the box's own and are dropped.
  dc.SelectPen(oldPen);
}
}  // namespace

const COLORREF CDlgOptionsGeneral::kResetColors[4] = {RGB(183, 176, 255), RGB(210, 210, 255), RGB(240, 255, 220),
                                                      RGB(150, 150, 150)};

CDlgOptionsGeneral::CDlgOptionsGeneral(CProjectSettings& project, COptions& working)
    : CDlgPropertyPage(GeneralTemplate()), m_project(project), m_working(working) {
  OnClicked(kFace, [this] { OnColorButton(kFaceIndex); });
  OnClicked(kBackground, [this] { OnColorButton(kBackgroundIndex); });
  OnClicked(kBorder, [this] { OnColorButton(kBorderIndex); });
  OnClicked(kShadow, [this] { OnColorButton(kShadowIndex); });
  OnClicked(kReset, [this] { OnReset(); });
}

void CDlgOptionsGeneral::DoDataExchange(CDataExchange& dx) {
  dx.Check(kBackBuffering, m_backBuffering);
  dx.Check(kVisibilityAsSymbol, m_visibilityAsSymbol);
  dx.Check(k3DView, m_3DView);
}

void CDlgOptionsGeneral::OnInitDialog() {
  m_visibilityAsSymbol = m_working.GetVisibilityAsSymbol();
  m_backBuffering = m_project.GetDoBackBuffering();
  m_3DView = m_project.GetDo3DShow();
  for (int i = 0; i < 4; ++i) m_colors[i] = m_project.Get3DColor(i);
  // This fills the check boxes only; the colours reach the screen through the painter set below.
  UpdateData(false);
  if (auto* preview = GetItem<CPreviewArea>(kPreview))
    preview->SetPainter([this](DrawContext& dc, const Rect& area) { DrawPreview(dc, area); });
}

void CDlgOptionsGeneral::OnColorButton(int index) {
  if (auto chosen = ChooseColor(m_colors[index])) {
    // Only a confirmed choice changes the colour and marks the page as modified.
    m_colors[index] = *chosen;
    SetModified();
  }
  if (auto* preview = GetItem<CPreviewArea>(kPreview)) preview->Redraw();
}

void CDlgOptionsGeneral::OnReset() {
  for (int i = 0; i < 4; ++i) m_colors[i] = kResetColors[i];
  if (auto* preview = GetItem<CPreviewArea>(kPreview)) preview->Redraw();
}

void CDlgOptionsGeneral::DrawPreview(DrawContext& dc, const Rect& area) const {
  // One device pixel in twips.
  const int px = std::max(1, 1440 / std::max(1, dc.LogPixelsX()));
  // At 96 dots per inch this is 1440 / 96 = 15 twips. The inner max prevents a division by zero,
  // and the outer one keeps the result at 1 or more where the resolution exceeds 1440 and the
  // division would give 0.
  const int py = std::max(1, 1440 / std::max(1, dc.LogPixelsY()));
  Draw3DBox(dc, area, m_colors[kBackgroundIndex], m_colors[kBorderIndex], m_colors[kShadowIndex], px, py);
  const int w = area.right - area.left, h = area.top - area.bottom;
  // A quarter is cut off at each side, so the face takes the middle half in both directions: an
  // area of 2000 by 1000 gives an inner box of 1000 by 500.
  const Rect inner(area.left + w / 4, area.top - h / 4, area.right - w / 4, area.bottom + h / 4);
  Draw3DBox(dc, inner, m_colors[kFaceIndex], m_colors[kBorderIndex], m_colors[kShadowIndex], px, py);
}

bool CDlgOptionsGeneral::OnApply() {
  // The general page is always there, so every apply of the sheet hands the
  // whole working copy (the other pages' changes too) to the project.
  m_working.SetVisibilityAsSymbol(m_visibilityAsSymbol);
  // The visibility switch must be in the working copy before it is handed over here. The other
  // switches and the colours go to the project one by one, and the views are updated only after
  // the last of them.
  m_project.SetOptions(m_working);
  m_project.SetDoBackBuffering(m_backBuffering);
  m_project.SetDo3DShow(m_3DView);
  for (int i = 0; i < 4; ++i) m_project.Set3DColor(i, m_colors[i]);
  m_project.UpdateAllViews();
  return true;
}
