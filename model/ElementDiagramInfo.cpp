/*
 * Measures and paints a framed table of a diagram's name, authors, version, description and dates.
 * No text is cached: Draw reads the texts from the attached diagram, measures them in the view's
 * fonts and writes the resulting rectangle to m_rect and to the diagram's info rectangle before it
 * tests visibility. SetDiagram has to attach a diagram first, since without one IsShown is false
 * and Draw and HitTest stop at once. Sizes are computed in drawing units at the current zoom and
 * stored in logical units; y grows upwards, so heights are subtracted from the top.
 */
#include "model/ElementDiagramInfo.h"

#include <algorithm>

#include "model/DiagramBase.h"
#include "model/Options.h"
#include "model/ProjectServices.h"
#include "model/Strings.h"

namespace {
constexpr int kLabelAuthors = 32897, kLabelVersion = 32902, kLabelDescription = 32898, kLabelCreated = 32899,
              kLabelChanged = 32900;

// The labels are part of the string table; registered once, before the
// first block is built.
void RegisterLabels() {
  // The initialiser of a local static runs on the first call only, so further blocks do not
  // register the strings again.
  static const bool done = [] {
    RegisterString(kLabelAuthors, "Autor(en):");
    RegisterString(kLabelVersion, "Version:");
    RegisterString(kLabelDescription, "Beschreibung:");
    // The two date labels end in a blank because Draw sets the date right behind them in the same
    // row; the other values go below their label.
    RegisterString(kLabelCreated, "Erstellt am: ");
    RegisterString(kLabelChanged, "Letzte Änderung: ");
    return true;
  }();
  (void)done;
}

// A drawing-coordinate rectangle back in logical units, for the view's
// visibility test.
Rect ToLogical(const Rect& r, CDrawServices& view) {
  // A zoom of 0 or less counts as 100, which keeps the conversions below from dividing by zero.
  const int zoom = view.GetZoom() > 0 ? view.GetZoom() : 100;
  const Point o = view.GetScrollOrigin();
  // The scroll origin is added before the zoom is taken out, the reverse of the steps in Draw. At
  // zoom 50 and origin 20, drawing x 100 becomes 120 * 100 / 50 = 240.
  return Rect(MulDiv(r.left + o.x, 100, zoom), MulDiv(r.top + o.y, 100, zoom), MulDiv(r.right + o.x, 100, zoom),
              MulDiv(r.bottom + o.y, 100, zoom));
}
}  // namespace

CElementDiagramInfo::CElementDiagramInfo() {
  RegisterLabels();
  m_rect = Rect(500, -500, 0, 0);
}

void CElementDiagramInfo::SetDiagram(CDiagramBase* diagram) {
  m_diagram = diagram;
  // With null the last rectangle stays, but the block no longer counts as shown.
  if (m_diagram) m_rect = m_diagram->GetInfoRect();
}

bool CElementDiagramInfo::IsShown() const { return m_diagram && m_diagram->GetShowInfo() != 0; }

void CElementDiagramInfo::SetShown(bool shown) {
  if (m_diagram) m_diagram->SetShowInfo(shown ? 1 : 0);
}

CElementBase* CElementDiagramInfo::HitTest(int x, int y) {
  if (!IsShown()) return nullptr;
  return CElementBase::HitTest(x, y);
}

int CElementDiagramInfo::Edit() {
  if (!m_diagram) return 0;
  DiagramPropertiesRequest request(m_diagram);
  return RunModalDialog(request) == kIdOk ? 1 : 0;
}

void CElementDiagramInfo::Draw(DrawContext& dc, CDrawServices& view) {
  // Past this test m_diagram is known to be set, which the calls below rely on.
  if (!IsShown()) return;
  const int zoom = view.GetZoom() > 0 ? view.GetZoom() : 100;
  // The spacing unit of the table: 50 drawing units at zoom 100, 25 at zoom 50, so the gaps scale
  // with the texts.
  const int m = zoom / 2;

  // Put back at the end of the method whether or not anything was painted, because measuring alone
  // already changes the font.
  const LogPen oldPen = dc.GetPen();
  const LogBrush oldBrush = dc.GetBrush();
  const LogFont oldFont = dc.GetFont();
  const COLORREF oldColor = dc.GetTextColor();
  const int oldBk = dc.GetBkMode();

  const std::string heading = m_diagram->GetName();
  const std::string labels[5] = {LoadString(kLabelAuthors), LoadString(kLabelVersion),
                                 LoadString(kLabelDescription), LoadString(kLabelCreated),
                                 LoadString(kLabelChanged)};
  const std::string values[3] = {m_diagram->GetAuthors(), m_diagram->GetVersion(), m_diagram->GetDescription()};
  const std::string dates[2] = {m_diagram->GetCreated(), m_diagram->GetLastChange()};

  const LogFont headFont = view.GetElementFont(kTextDiagramInfoHead);
  const LogFont titleFont = view.GetElementFont(kTextDiagramInfoTitles);
  const LogFont bodyFont = view.GetElementFont(kTextDiagramInfoContent);

  // Measure.
  dc.SelectFont(headFont);
  const Size headSize = dc.GetTextExtent(heading);
  dc.SelectFont(titleFont);
  Size labelSize[5];
  for (int i = 0; i < 5; ++i) labelSize[i] = dc.GetTextExtent(labels[i]);
  dc.SelectFont(bodyFont);
  Size valueSize[3];
  for (int i = 0; i < 3; ++i) valueSize[i] = view.GetMultiLineTextExtent(dc, values[i]);
  Size dateSize[2];
  for (int i = 0; i < 2; ++i) dateSize[i] = dc.GetTextExtent(dates[i]);

  int width = headSize.cx;
  for (const Size& s : labelSize) width = std::max(width, s.cx);
  // Values stand m further in than their labels; the extra 2 * m leave that indent free on both
  // sides.
  for (const Size& s : valueSize) width = std::max(width, s.cx + 2 * m);
  const int dateRow = std::max(labelSize[3].cx + dateSize[0].cx, labelSize[4].cx + dateSize[1].cx);
  // Each date column gets half the width, so the wider pair counts twice. With the 4 * m added
  // next, half the width is at least dateRow + 2 * m, and the left pair, which starts at 2 * m,
  // ends no later than the middle.
  width = std::max(width, 2 * dateRow);
  width += 4 * m;
  const int dateHeight = std::max({labelSize[3].cy, labelSize[4].cy, dateSize[0].cy, dateSize[1].cy});
  // The 12 * m are the gaps used while painting: 4 in the heading row, 2 for each of the three
  // label and value pairs, 2 for the date row. A changed gap there needs the same change here, or
  // the frame no longer fits its rows.
  const int height = headSize.cy + labelSize[0].cy + labelSize[1].cy + labelSize[2].cy + dateHeight +
                     valueSize[0].cy + valueSize[1].cy + valueSize[2].cy + 12 * m;

  // The measured size is the block's logical rectangle, also in the diagram.
  m_rect.right = m_rect.left + MulDiv(width, 100, zoom);
  m_rect.bottom = m_rect.top - MulDiv(height, 100, zoom);
  m_diagram->GetInfoRect() = m_rect;

  // Tested only after the size has been stored, so a block outside the visible area still has its
  // current rectangle in the diagram.
  if (view.IsRectVisible(m_rect)) {
    dc.SetBkMode(bkmode::Transparent);
    const Point o = view.GetScrollOrigin();
    const int left = MulDiv(m_rect.left, zoom, 100) - o.x;
    const int top = MulDiv(m_rect.top, zoom, 100) - o.y;
    // Taken from the measured size, not from m_rect, whose way through logical units may round: at
    // zoom 200 a width of 801 is stored as 401 and would come back as 802.
    const int right = left + width;
    const int bottom = top - height;
    SetDeviceRect(left, top, right, bottom);

    CProjectServices* project = view.GetProject();
    // The 3D look needs all three pens and the brush; if one is missing, the flat white frame is
    // drawn instead.
    if (project && project->GetDo3DShow() == 1 && project->Get3DPen(2) && project->Get3DPen(3) &&
        project->Get3DPen(1) && project->Get3DBrush(1)) {
      dc.SelectBrush(*project->Get3DBrush(1));
      dc.SelectPen(*project->Get3DPen(2));
      view.DrawClippedRect(dc, left - 15, top + 15, right - 15, bottom + 15);
      dc.SelectPen(*project->Get3DPen(3));
      view.DrawClippedRect(dc, left + 15, top - 15, right + 15, bottom - 15);
      dc.SelectPen(*project->Get3DPen(1));
      view.DrawClippedRect(dc, left, top, right, bottom);
    } else {
      dc.SelectBrush(LogBrush{brushstyle::Solid, RGB(255, 255, 255), 0});
      dc.SelectPen(view.GetElementPen(kLineDiagramInfo));
      view.DrawClippedRect(dc, left, top, right, bottom);
    }
    // Selected again because the 3D branch leaves its own pen behind, and the rules between the
    // rows use this one in both looks.
    dc.SelectPen(view.GetElementPen(kLineDiagramInfo));

    // Paints one text from its top left corner in the font and colour selected at the time, so the
    // caller has to select both before each call.
    auto text = [&](int x, int y, const std::string& s, Size size) {
      if (s.empty()) return;
      Rect r(x, y, x + size.cx, y - size.cy);
      if (view.IsRectVisible(ToLogical(r, view))) dc.DrawText(s, r, dt::Left | dt::NoPrefix | dt::NoClip);
    };
    auto rule = [&](int y) { view.DrawClippedLine(dc, left, y, right, y); };

    // Heading, centred in its row.
    int y = top;
    // With m = 50 and a text height of 300 the row is 500 high, and the text rectangle keeps 50
    // free above and below.
    const int headRow = headSize.cy + 4 * m;
    dc.SelectFont(headFont);
    dc.SetTextColor(view.GetFontColor(kTextDiagramInfoHead));
    if (!heading.empty()) {
      Rect r(left, y - m, right, y - headRow + m);
      if (view.IsRectVisible(ToLogical(r, view)))
        dc.DrawText(heading, r, dt::Center | dt::VCenter | dt::SingleLine | dt::NoPrefix | dt::NoClip);
    }
    y -= headRow;
    rule(y);

    // Authors, version, description: the label, the value below it.
    for (int i = 0; i < 3; ++i) {
      y -= m;
      dc.SelectFont(titleFont);
      dc.SetTextColor(view.GetFontColor(kTextDiagramInfoTitles));
      text(left + 2 * m, y, labels[i], labelSize[i]);
      y -= labelSize[i].cy;
      dc.SelectFont(bodyFont);
      dc.SetTextColor(view.GetFontColor(kTextDiagramInfoContent));
      text(left + 3 * m, y, values[i], valueSize[i]);
      y -= valueSize[i].cy + m;
      rule(y);
    }

    // Dates: creation at the left, last change from the middle.
    y -= m;
    const int columns[2] = {left + 2 * m, left + width / 2};
    for (int i = 0; i < 2; ++i) {
      dc.SelectFont(titleFont);
      dc.SetTextColor(view.GetFontColor(kTextDiagramInfoTitles));
      text(columns[i], y, labels[3 + i], labelSize[3 + i]);
      dc.SelectFont(bodyFont);
      dc.SetTextColor(view.GetFontColor(kTextDiagramInfoContent));
      text(columns[i] + labelSize[3 + i].cx, y, dates[i], dateSize[i]);
    }
  }

  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
  dc.SelectFont(oldFont);
  dc.SetTextColor(oldColor);
  dc.SetBkMode(oldBk);
}
