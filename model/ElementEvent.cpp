/*
 * Builds, measures and paints the one-line label of an event, and copies, swaps and stores its
 * contents. GetLabelText is the single source of the text: Layout sizes the rectangle from it at
 * zoom 100, and Draw, after a Layout if one is due, paints it in the zoomed rectangle. Edit,
 * Exchange and the copying constructor all go through CopyFrom, which leaves the owners alone and
 * marks the layout as due.
 */
#include "model/ElementEvent.h"

#include "model/ElementDrawing.h"
#include "model/Options.h"

CElementEvent::CElementEvent(CDiagramBase* owner, int kind, bool movable)
    : m_owner(owner), m_movable(movable), m_kind(kind) {
  switch (kind) {
    case kEventEntry: m_name = "entry"; break;
    case kEventExit: m_name = "exit"; break;
    case kEventDo: m_name = "do"; break;
    default: m_kind = kEventNamed; break;
  }
}

// The movable flag and kind set here are only placeholders; CopyFrom replaces both with those of
// the source.
CElementEvent::CElementEvent(CDiagramBase* owner, const CElementEvent& source)
    : m_owner(owner), m_movable(false), m_kind(kEventNamed) {
  CopyFrom(source);
}

// Reading has to follow the order of writing exactly. The rectangle is not written here, and after
// reading the label must be measured again.
void CElementEvent::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteStringArray(m_arguments);
    ar.WriteString(m_action);
    ar.WriteInt(m_movable ? 1 : 0);
    ar.WriteString(m_condition);
    ar.WriteString(m_doActivity);
    ar.WriteString(m_name);
    ar.WriteInt(m_kind);
  } else {
    m_arguments = ar.ReadStringArray();
    m_action = ar.ReadString();
    m_movable = ar.ReadInt() != 0;
    m_condition = ar.ReadString();
    m_doActivity = ar.ReadString();
    m_name = ar.ReadString();
    m_kind = ar.ReadInt();
    m_needsLayout = true;
  }
}

void CElementEvent::SetRect(int left, int top, int right, int bottom) {
  // CopyFrom clears m_moved, so the next placement after a copy gets through; with an owner state
  // each placement does.
  if (m_moved && !m_ownerState) return;
  m_rect = Rect(left, top, right, bottom);
  m_moved = true;
  InvalidateLayout();
}

void CElementEvent::Clear() {
  m_arguments.clear();
  m_condition.clear();
  m_action.clear();
  m_doActivity.clear();
  m_name.clear();
}

// A named event gives "open (a, b) [ok] / run". An entry or exit leaves out its arguments: "entry
// / beep". A do gives "do / play (a) " without condition and action, and just "do " when it has no
// activity, even if arguments are set. The pieces bring their own trailing blank, so an event with
// no texts yields a single blank.
std::string& CElementEvent::GetLabelText(std::string& out) const {
  out = m_name + " ";
  if (m_kind == kEventDo) {
    if (m_doActivity.empty()) return out;
    out += "/ " + m_doActivity + " ";
  }
  if (!m_arguments.empty() && (m_kind == kEventNamed || m_kind == kEventDo)) {
    out += "(";
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
      if (i) out += ", ";
      out += m_arguments[i];
    }
    out += ") ";
  }
  if (m_kind == kEventDo) return out;
  if (!m_condition.empty()) out += "[" + m_condition + "] ";
  if (!m_action.empty()) out += "/ " + m_action;
  return out;
}

void CElementEvent::CopyFrom(const CElementEvent& source) {
  // Read the source before anything is emptied: it may be this event.
  std::vector<std::string> arguments = source.m_arguments;
  m_arguments.clear();
  m_moved = false;
  m_needsLayout = true;
  source.GetRect(m_rect);
  m_movable = source.CanMove();
  m_action = source.m_action;
  m_condition = source.m_condition;
  m_doActivity = source.m_doActivity;
  m_name = source.m_name;
  m_kind = source.m_kind;
  for (auto& a : arguments) m_arguments.push_back(std::move(a));
  // The label may have changed its size, so the state that contains it must arrange its contents
  // again.
  if (m_ownerState) m_ownerState->InvalidateLayout();
}

void CElementEvent::Exchange(CElementBase& other) {
  auto* o = dynamic_cast<CElementEvent*>(&other);
  if (!o || o == this) return;
  // The temporary has no owner state, so copying into it makes nobody lay out again; the two later
  // copies each notify the state of their own event. Rectangles are swapped along with the texts.
  CElementEvent temp;
  temp.CopyFrom(*this);
  CopyFrom(*o);
  o->CopyFrom(temp);
}

Size CElementEvent::Layout(DrawContext& dc, const COptions& options) {
  const Size s = MeasureAtZoom100(dc, options, kTextStateContents, GetLabelText());
  m_rect.right = m_rect.left + s.cx;
  m_rect.bottom = m_rect.top - s.cy;
  // Right for zoom 100 only; Draw replaces it with the rectangle at the view's zoom.
  m_deviceRect = m_rect;
  m_needsLayout = false;
  return s;
}

void CElementEvent::Draw(DrawContext& dc, CDrawServices& view) {
  // Must come before the visibility test, which needs the measured rectangle.
  if (m_needsLayout) Layout(dc, OptionsOf(view));
  const int zoom = view.GetZoom();
  m_deviceRect = Rect(MulDiv(m_rect.left, zoom, 100), MulDiv(m_rect.top, zoom, 100),
                      MulDiv(m_rect.right, zoom, 100), MulDiv(m_rect.bottom, zoom, 100));
  if (!view.IsRectVisible(m_rect)) return;
  const int oldMode = dc.SetBkMode(bkmode::Transparent);
  const COLORREF oldColor = dc.GetTextColor();
  const LogFont oldFont = dc.SelectFont(view.GetElementFont(kTextStateContents));
  const std::string label = GetLabelText();
  if (!label.empty()) {
    const Point origin = view.GetScrollOrigin();
    Rect r = m_deviceRect;
    r.OffsetRect(-origin.x, -origin.y);
    // Measured at 100 %, the zoomed font may need a little more room than
    // the zoomed rectangle gives: the text is not cut at its edge.
    if (view.IsPointInRange(r.TopLeft()))
      dc.DrawText(label, r, dt::Left | dt::VCenter | dt::SingleLine | dt::NoClip);
  }
  dc.SelectFont(oldFont);
  dc.SetTextColor(oldColor);
  dc.SetBkMode(oldMode);
}

int CElementEvent::Edit() {
  EventSheetRequest request(*this, "Ereignis", 0);
  if (RunModalDialog(request) != kIdOk) return 0;
  // The dialog worked on a copy, so a cancel has changed nothing here.
  CopyFrom(request.working);
  InvalidateLayout();
  return 1;
}

int CElementEvent::GetEditTemplateId() const { return EventSheetRequest::kTemplateId; }
