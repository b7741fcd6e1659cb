/*
 * Edits the name of a pseudo-state and paints the symbol that goes with its kind. The kind is
 * fixed at construction and picks the caption, which of the two preview areas is visible and what
 * the painter draws. The name travels from the request into a member, through the data exchange to
 * the edit field, and back into the request on OK alone.
 */
#include "dialogs/state/DlgEditSmallState.h"

#include "dialogs/state/DlgEditState.h"
#include "model/ElementState.h"
#include "model/Options.h"
#include "model/ProjectServices.h"

using namespace smallstatedialog;

namespace {
// The symbol's square: 18 pixels at 15 twips a pixel.
constexpr int kSquare = 18 * 15;
constexpr int kPixel = 15;
constexpr LogBrush kBlack{brushstyle::Solid, RGB(0, 0, 0), 0};

// The circle drawn a pixel to the right and below, then in place.
void DoubleCircle(DrawContext& dc, const Rect& r) {
  dc.Ellipse(r.left + kPixel, r.top - kPixel, r.right + kPixel, r.bottom - kPixel);
  dc.Ellipse(r.left, r.top, r.right, r.bottom);
}

void FilledCircle(DrawContext& dc, const Rect& r) {
  // The former brush is selected again afterwards, so that later shapes are not filled black.
  const LogBrush old = dc.SelectBrush(kBlack);
  dc.Ellipse(r.left, r.top, r.right, r.bottom);
  dc.SelectBrush(old);
}
}  // namespace

std::string SmallStateCaption(int kind) {
  switch (kind) {
    case kSmallHistory: return "'History' Zustand";
    case kSmallDeepHistory: return "'Deep History' Zustand";
    case kSmallStart: return "Startzustand";
    case kSmallEnd: return "Endzustand";
    case kSmallGroup: return "Gruppenzustand";
    default: return "Small-States";
  }
}

DialogTemplate EditSmallStateTemplate() {
  using K = ControlKind;
  return {CDlgEditSmallState::kTemplateId,
          "Small-States",
          {
              {kSymbol, K::Preview, "", 0, 0, 20, 20},
              {kGroup, K::Preview, "", 0, 0, 60, 40},
              {kIdStatic, K::Label, "&Name", 0, kNewColumn},
              {kName, K::Edit, "", 0, 0, 200},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

// The name is copied but the request is kept by reference, so the request must outlive the dialog.
CDlgEditSmallState::CDlgEditSmallState(EditSmallStateRequest& request, QWidget* parent)
    : CDlgBase(EditSmallStateTemplate(), parent), m_name(request.name), m_kind(request.kind), m_request(request) {
  SetCaption(SmallStateCaption(m_kind));
}

void CDlgEditSmallState::DoDataExchange(CDataExchange& dx) { dx.Text(kName, m_name); }

void CDlgEditSmallState::OnInitDialog() {
  // The template holds both preview areas; exactly one is shown, the frame for a group state and
  // the square for every other kind.
  const bool group = m_kind == kSmallGroup;
  if (auto* symbol = GetItem<CPreviewArea>(kSymbol)) {
    symbol->setVisible(!group);
    symbol->SetPainter([this](DrawContext& dc, const Rect& area) { PaintSymbol(dc, area); });
  }
  if (auto* frame = GetItem<CPreviewArea>(kGroup)) {
    frame->setVisible(group);
    frame->SetPainter([this](DrawContext& dc, const Rect& area) { PaintGroup(dc, area); });
  }
  UpdateData(false);
}

void CDlgEditSmallState::OnOK() {
  // When the exchange fails the dialog stays open and the request keeps its old name.
  if (!UpdateData(true)) return;
  m_request.name = m_name;
  EndDialog(kIdOk);
}

void CDlgEditSmallState::PaintSymbol(DrawContext& dc, const Rect& area) {
  CProjectServices* project = GetCurrentProject();
  // The history letters take their font from the project's options, hence no drawing without a
  // project.
  if (!project || m_kind == kSmallGroup) return;
  // Heights grow upward, so the bottom is the top minus the size: an area starting at (0, 0) gives
  // a square reaching to (270, -270).
  const Rect square(area.left, area.top, area.left + kSquare, area.top - kSquare);
  DoubleCircle(dc, square);
  switch (m_kind) {
    case kSmallHistory:
    case kSmallDeepHistory: {
      LogFont font;
      project->GetOptions().GetLogFont(kTextStateContents, &font, 100);
      const LogFont oldFont = dc.SelectFont(font);
      const int oldMode = dc.SetBkMode(bkmode::Transparent);
      Rect r = square;
      // Both history kinds share this branch and differ only in the asterisk.
      dc.DrawText(m_kind == kSmallDeepHistory ? "H*" : "H", r, dt::Center | dt::VCenter | dt::SingleLine);
      dc.SetBkMode(oldMode);
      dc.SelectFont(oldFont);
      break;
    }
    case kSmallStart: FilledCircle(dc, square); break;
    case kSmallEnd:
      // Four pixels are 60 twips on each side, so the 270 wide square leaves a disc 150 wide
      // inside the outer circle.
      FilledCircle(dc, Rect(square.left + 4 * kPixel, square.top - 4 * kPixel, square.right - 4 * kPixel,
                            square.bottom + 4 * kPixel));
      break;
    default: break;
  }
}

void CDlgEditSmallState::PaintGroup(DrawContext& dc, const Rect& area) {
  if (!GetCurrentProject() || m_kind != kSmallGroup) return;
  // One pixel is taken off each side: an area from (0, 0) to (900, -600) gives a frame from (15,
  // -15) to (885, -585).
  DrawStateSymbolFrame(dc, Rect(area.left + kPixel, area.top - kPixel, area.right - kPixel, area.bottom + kPixel));
}
