/*
 * Places, measures, draws, stores and copies the nodes of a state diagram. SetRect writes the
 * unzoomed m_rect, whose y values fall downwards, and sets m_moved, which blocks further
 * placements until Layout clears it. Layout fits the size to the text and derives the zoomed
 * m_deviceRect and m_labelRect; Draw runs it first when m_needsLayout is set and then subtracts
 * the scroll origin. CopyFrom carries contents but not the owning diagram, and both Exchange and
 * the state dialog are built on it.
 */
#include "model/ElementState.h"

#include <algorithm>

#include "model/DiagramState.h"
#include "model/ElementDrawing.h"
#include "model/Options.h"
#include "model/ProjectServices.h"

namespace {
// The smallest activity record: an empty argument array, four empty
// texts, the movable flag and the kind.
constexpr std::size_t kMinActivityBytes = 2 + 4 * 1 + 4 + 4;
// The rounding of the frame corners in unzoomed units; at zoom 50 both Layout methods that use it
// store 200.
constexpr int kCorner = 400;
// Color3DIndex values.
constexpr int kFace = 0, kBackground = 1, kBorder = 2;
constexpr unsigned kCentredLine = dt::Center | dt::VCenter | dt::SingleLine;

// Works on a copy, so the stored layout rectangles stay independent of scrolling.
Rect Shifted(Rect r, Point origin) {
  r.OffsetRect(-origin.x, -origin.y);
  return r;
}

// Swaps the contents of two elements of one class through a copy.
template <class T>
void SwapThroughCopy(T& self, CElementBase& other) {
  // An element of another class, or the element itself, leaves both sides unchanged. Since
  // CopyFrom keeps the owner, each element stays in its own diagram after the swap.
  auto* o = dynamic_cast<T*>(&other);
  if (!o || o == &self) return;
  T temp(self.GetOwner(), self);
  self.CopyFrom(*o);
  o->CopyFrom(temp);
}

// A circle drawn once with the pen of the pseudo-states, or in the 3D look.
void DrawCircle(DrawContext& dc, CDrawServices& view, const Rect& r) {
  if (Is3DShown(view)) {
    Draw3D(dc, view, kFace, kFace, [&](int dx, int dy) { dc.Ellipse(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy); });
  } else {
    dc.SelectPen(view.GetElementPen(kLineMiniStates));
    dc.Ellipse(r.left, r.top, r.right, r.bottom);
  }
}
}  // namespace

// ---------------------------------------------------------------- base

void CElementStateBase::SerializeBase(Archive& ar) {
  // These two calls open the record of every class here, so their order is part of the stored
  // format.
  ar.Io(m_rect);
  ar.Io(m_name);
  if (ar.IsLoading()) {
    m_rect = ClampStoredRect(m_rect);
    m_needsLayout = true;
    m_moved = false;
  }
}

int CElementStateBase::EditName(int kind) {
  // The dialog edits request.name, so a cancel leaves m_name as it was.
  EditSmallStateRequest request(kind, m_name);
  if (RunModalDialog(request) != kIdOk) return 0;
  m_name = request.name;
  InvalidateLayout();
  return 1;
}

// The caller's flags decide the alignment: a group state passes dt::Left because its name may have
// several lines, the others ask for one centred line. A name whose top-left corner is out of range
// is not drawn.
void CElementStateBase::DrawLabel(DrawContext& dc, CDrawServices& view, int textCategory, unsigned flags) const {
  if (m_name.empty()) return;
  Rect label = Shifted(m_labelRect, view.GetScrollOrigin());
  if (!view.IsPointInRange(label.TopLeft())) return;
  dc.SelectFont(view.GetElementFont(textCategory));
  dc.SetTextColor(view.GetFontColor(textCategory));
  dc.DrawText(m_name, label, flags);
}

// ---------------------------------------------------------------- state

CElementState::CElementState(CDiagramState* owner) : CElementStateBase(owner) {}

CElementState::CElementState(CDiagramState* owner, const CElementState& source) : CElementStateBase(owner) {
  CopyFrom(source);
}

CElementState::~CElementState() = default;

// Null is ignored. The returned pointer stays owned by the state; it survives growth of the
// vector, which moves the unique_ptrs and not the events.
CElementEvent* CElementState::AddActivity(std::unique_ptr<CElementEvent> activity) {
  if (!activity) return nullptr;
  activity->SetOwner(m_owner);
  activity->SetOwnerState(this);
  m_activities.push_back(std::move(activity));
  InvalidateLayout();
  return m_activities.back().get();
}

std::unique_ptr<CElementEvent> CElementState::TakeActivity(int index) {
  if (index < 0 || index >= int(m_activities.size())) return nullptr;
  // Moved out before the erase, which would otherwise delete the event. Its diagram stays set; the
  // link to this state is cleared below.
  std::unique_ptr<CElementEvent> taken = std::move(m_activities[std::size_t(index)]);
  m_activities.erase(m_activities.begin() + index);
  taken->SetOwnerState(nullptr);
  InvalidateLayout();
  return taken;
}

void CElementState::CopyFrom(const CElementState& source) {
  // Without this test, copying a state onto itself would clear the very activities it is about to
  // copy.
  if (&source == this) return;
  m_activities.clear();
  m_name = source.m_name;
  source.GetRect(m_rect);
  InvalidateLayout();
  m_moved = false;
  for (const auto& activity : source.m_activities) {
    // The copy belongs to this state's diagram, which may differ from the diagram of the source.
    auto copy = std::make_unique<CElementEvent>(m_owner, *activity);
    copy->SetOwnerState(this);
    m_activities.push_back(std::move(copy));
  }
}

void CElementState::Serialize(Archive& ar) {
  SerializeBase(ar);
  if (ar.IsStoring()) {
    ar.WriteInt(int(m_activities.size()));
    for (const auto& activity : m_activities) activity->Serialize(ar);
    return;
  }
  // Loading replaces the activities instead of adding to them.
  m_activities.clear();
  const int count = ar.ReadCount(kMinActivityBytes);
  for (int i = 0; i < count; ++i) {
    // The kind and the flag given here are starting values; the record read below brings its own.
    auto activity = std::make_unique<CElementEvent>(m_owner, kEventDo, false);
    CElementEvent* read = activity.get();
    activity->SetOwnerState(this);
    m_activities.push_back(std::move(activity));
    read->Serialize(ar);
  }
}

// The right and bottom edges given here last until the next Layout, which computes them again from
// the text; the top-left corner is what remains.
void CElementState::SetRect(int left, int top, int right, int bottom) {
  if (m_moved) return;
  m_rect = Rect(left, top, right, bottom);
  InvalidateLayout();
  m_moved = true;
}

// With a name of 300 by 100 the box starts at 500 by 300. One activity of 400 by 80 adds 150 to
// the height, giving 450, and is placed 375 below the top, which is 75 below the dividing line.
// The width becomes max(500, 550) = 550 and the height 530, leaving 75 below the activity.
void CElementState::Layout(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  const COptions& options = OptionsOf(view);
  const Size name = MeasureAtZoom100(dc, options, kTextStates, m_name);
  int width = name.cx + 200;
  int height = name.cy + 200;
  if (!m_activities.empty()) {
    height += 150;
    for (const auto& activity : m_activities) {
      activity->SetOwnerState(this);
      activity->SetRect(m_rect.left + 75, m_rect.top - height + 75, m_rect.left + 75, m_rect.top - height + 75);
      const Size a = activity->Layout(dc, options);
      width = std::max(width, a.cx + 150);
      height += a.cy;
    }
  }
  m_rect.right = m_rect.left + width;
  m_rect.bottom = m_rect.top - height;
  m_deviceRect = Zoomed(m_rect, z);
  // Spans the full width so that the name is centred over the box; its bottom edge is where Draw
  // puts the dividing line.
  m_labelRect = Rect(m_deviceRect.left, m_deviceRect.top, m_deviceRect.right,
                     m_deviceRect.top - MulDiv(name.cy + 200, z, 100));
  m_corner = Size(MulDiv(kCorner, z, 100), MulDiv(kCorner, z, 100));
  const Size min = Zoomed(Size(name.cx + 200, height), z);
  SetMinSize(min.cx, min.cy);
  // From here on the next SetRect counts again.
  m_moved = false;
  m_needsLayout = false;
}

void CElementState::Draw(DrawContext& dc, CDrawServices& view) {
  // Must precede the visibility test, since Layout changes the size of m_rect.
  if (m_needsLayout) Layout(dc, view);
  if (!view.IsRectVisible(m_rect)) return;
  DcRestore restore(dc);
  const Point origin = view.GetScrollOrigin();
  const Rect r = Shifted(m_deviceRect, origin);
  const bool in3D = Is3DShown(view);
  if (in3D) {
    Draw3D(dc, view, kFace, kFace, [&](int dx, int dy) {
      view.DrawClippedRoundRect(dc, r.left + dx, r.top + dy, r.right + dx, r.bottom + dy, m_corner.cx, m_corner.cy);
    });
  } else {
    dc.SelectPen(view.GetElementPen(kLineStates));
    view.DrawClippedRoundRect(dc, r.left, r.top, r.right, r.bottom, m_corner.cx, m_corner.cy);
  }
  dc.SetBkMode(bkmode::Transparent);
  DrawLabel(dc, view, kTextStates, kCentredLine);
  if (m_activities.empty()) return;
  if (in3D) {
    // The dividing line takes the border pen in the 3D look.
    if (CProjectServices* project = view.GetProject())
      if (const LogPen* pen = project->Get3DPen(kBorder)) dc.SelectPen(*pen);
  } else {
    dc.SelectPen(view.GetElementPen(kLineStates));
  }
  const Rect label = Shifted(m_labelRect, origin);
  view.DrawClippedLine(dc, label.left, label.bottom, label.right, label.bottom);
  // The activities take the text colour of the name.
  dc.SetTextColor(view.GetFontColor(kTextStates));
  for (const auto& activity : m_activities) activity->Draw(dc, view);
}

void CElementState::Exchange(CElementBase& other) { SwapThroughCopy(*this, other); }

int CElementState::Edit() {
  EditStateRequest request(*this);
  if (RunModalDialog(request) != kIdOk) return 0;
  // CopyFrom replaces the activities with new objects, so pointers to the former ones are invalid
  // after OK. It also invalidates the layout, so no further call is needed.
  CopyFrom(request.working);
  return 1;
}

int CElementState::GetEditTemplateId() const { return EditStateRequest::kTemplateId; }

// ---------------------------------------------------------------- pseudo-states

void CElementPseudoState::CopyPseudoFrom(const CElementPseudoState& source) {
  m_flag = source.m_flag;
  m_name = source.m_name;
  source.GetRect(m_rect);
  m_moved = false;
  m_needsLayout = true;
}

void CElementPseudoState::Serialize(Archive& ar) {
  SerializeBase(ar);
  ar.Io(m_flag);
}

void CElementPseudoState::SetRect(int left, int top, int, int) {
  if (m_moved) return;
  // The 200 is provisional: Layout sets both edges from m_side, so a history grows to 250 when it
  // is next laid out.
  m_rect = Rect(left, top, left + 200, top - 200);
  m_moved = true;
  InvalidateLayout();
}

void CElementPseudoState::Layout(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  m_rect.right = m_rect.left + m_side;
  m_rect.bottom = m_rect.top - m_side;
  const Size text = MeasureAtZoom100(dc, OptionsOf(view), kTextStateContents, m_name);
  // The name is centred on the middle of the square, above it. At zoom 100, a square with left
  // edge 1000 and side 200 gives c = 1100; a text of 300 by 100 then gets a label from x 700 to
  // 1500, from 50 to 150 above the square.
  const int c = (m_rect.left + m_rect.right) / 2;
  // The zoom percentage itself is the gap, in logical units.
  m_labelRect = Zoomed(Rect(c - (text.cx + 100), m_rect.top + z / 2 + text.cy, c + (text.cx + 100), m_rect.top + z / 2), z);
  m_deviceRect = Zoomed(m_rect, z);
  m_drawnRect = WithZoomedText(m_rect, m_labelRect, z);
  const Size min = Zoomed(Size(m_side, m_side), z);
  SetMinSize(min.cx, min.cy);
  m_moved = false;
  m_needsLayout = false;
}

bool CElementPseudoState::IsReachVisible(CDrawServices& view) const {
  return view.IsRectVisible(WithZoomedText(m_rect, m_labelRect, view.GetZoom()));
}

int CElementPseudoState::GetEditTemplateId() const { return EditSmallStateRequest::kTemplateId; }

void CElementHistory::Draw(DrawContext& dc, CDrawServices& view) {
  // Comes first because the visibility test below reads m_labelRect as well as m_rect.
  if (m_needsLayout) Layout(dc, view);
  if (!IsReachVisible(view)) return;
  DcRestore restore(dc);
  Rect r = Shifted(m_deviceRect, view.GetScrollOrigin());
  DrawCircle(dc, view, r);
  dc.SetBkMode(bkmode::Transparent);
  dc.SelectFont(view.GetElementFont(kTextStateContents));
  dc.SetTextColor(view.GetFontColor(kTextStateContents));
  // The letter and the name are tested separately, so one can appear while the corner of the other
  // is out of range.
  if (view.IsPointInRange(r.TopLeft())) dc.DrawText(IsDeep() ? "H*" : "H", r, kCentredLine);
  DrawLabel(dc, view, kTextStateContents, kCentredLine);
}

void CElementHistory::Exchange(CElementBase& other) { SwapThroughCopy(*this, other); }

// ---------------------------------------------------------------- start and end

void CElementStartEnd::Draw(DrawContext& dc, CDrawServices& view) {
  if (m_needsLayout) Layout(dc, view);
  if (!IsReachVisible(view)) return;
  DcRestore restore(dc);
  const Rect r = Shifted(m_deviceRect, view.GetScrollOrigin());
  // The inner circle is inset by 3/13 of the width on each side: a width of 200 gives d = 46 and
  // an inner circle 108 wide.
  const int d = MulDiv(r.Width(), 3, 13);
  const Rect inner(r.left + d, r.top - d, r.right - d, r.bottom + d);
  auto circle = [&](const Rect& c, int dx, int dy) { dc.Ellipse(c.left + dx, c.top + dy, c.right + dx, c.bottom + dy); };
  if (Is3DShown(view)) {
    if (IsStart()) {
      Draw3D(dc, view, kFace, kFace, [&](int dx, int dy) { circle(r, dx, dy); });
    } else {
      // The ring: border and shadow with the face brush, in place with the
      // face pen on the background brush; then the inner circle.
      Draw3D(dc, view, kFace, kFace, [&](int dx, int dy) {
        if (dx == 0 && dy == 0)
          if (CProjectServices* project = view.GetProject())
            if (const LogBrush* b = project->Get3DBrush(kBackground)) dc.SelectBrush(*b);
        circle(r, dx, dy);
      });
      Draw3D(dc, view, kFace, kFace, [&](int dx, int dy) { circle(inner, dx, dy); });
    }
  } else {
    const LogPen pen = view.GetElementPen(kLineMiniStates);
    dc.SelectPen(pen);
    // Filled with the pen's colour, so that disc and outline look like one piece.
    const LogBrush fill{brushstyle::Solid, pen.color, 0};
    if (IsStart()) {
      dc.SelectBrush(fill);
      circle(r, 0, 0);
    } else {
      // The outer circle is drawn before the fill brush is selected; the other way round the ring
      // would become a solid disc.
      circle(r, 0, 0);
      dc.SelectBrush(fill);
      circle(inner, 0, 0);
    }
  }
  dc.SetBkMode(bkmode::Transparent);
  DrawLabel(dc, view, kTextStateContents, kCentredLine);
}

void CElementStartEnd::Exchange(CElementBase& other) { SwapThroughCopy(*this, other); }

// ---------------------------------------------------------------- group state

CElementGroupState::CElementGroupState(CDiagramState* owner, int) : CElementStateBase(owner) {}

CElementGroupState::CElementGroupState(CDiagramState* owner, const CElementGroupState& source)
    : CElementStateBase(owner) {
  CopyFrom(source);
}

void CElementGroupState::CopyFrom(const CElementGroupState& source) {
  m_name = source.m_name;
  source.GetRect(m_rect);
  m_needsLayout = true;
  m_moved = false;
  // A copied group carries contents from its first placement on, unlike a new one, which starts
  // with m_skipCarry at 1. Loading does the same.
  m_skipCarry = 0;
}

void CElementGroupState::Serialize(Archive& ar) {
  SerializeBase(ar);
  if (ar.IsLoading()) m_skipCarry = 0;
}

void CElementGroupState::SetRect(int left, int top, int right, int bottom) {
  if (m_moved) return;
  const Rect to(left, top, right, bottom);
  // The skip is used up by one placement. Without an owner there is no element list to walk, so
  // the group moves alone.
  if (m_skipCarry || !m_owner) m_skipCarry = 0;
  else CarryContents(m_rect, to);
  m_moved = true;
  m_rect = to;
  InvalidateLayout();
}

void CElementGroupState::CarryContents(const Rect& from, const Rect& to) {
  const int dx = to.left - from.left;
  const int dy = to.top - from.top;
  // Top is larger than bottom in these rectangles, so they are put in ascending order before
  // PtInRect can test against them.
  Rect before = from;
  before.NormalizeRect();
  Rect after = to;
  after.NormalizeRect();
  for (const auto& item : m_owner->GetElements().GetItems()) {
    CElementBase* e = item.get();
    if (e == this || e->GetTypeId() == elementtype::Event) continue;
    Rect r = e->GetRect();
    const Point corner = r.TopLeft();
    // An element comes along if its corner lies inside before and would still lie inside after the
    // shift. If the left edge is dragged from 0 to 300 with the right edge fixed at 1000, a corner
    // at x 200 moves to 500 and is carried; one at 800 would land at 1100 and stays.
    if (!before.PtInRect(corner) || !after.PtInRect(Point(corner.x + dx, corner.y + dy))) continue;
    r.OffsetRect(dx, dy);
    // A nested group carries its own contents in turn. A state reached twice that way is moved
    // once, because its m_moved flag rejects the second SetRect.
    e->SetRect(r);
  }
}

void CElementGroupState::Layout(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  const LogFont old = dc.SelectFont(view.GetElementFont(kTextStates));
  const Size name = view.GetMultiLineTextExtent(dc, m_name);
  dc.SelectFont(old);
  const int lw = MulDiv(name.cx, 100, z) + 200;
  const int lh = MulDiv(name.cy, 100, z) + 200;
  // The frame keeps its size unless the name needs more: at zoom 100 a name 300 wide needs 500, so
  // a frame of 400 grows to 500 and one of 1200 stays.
  m_rect.right = m_rect.left + std::max(lw, m_rect.right - m_rect.left);
  m_rect.bottom = m_rect.top - std::max(lh, m_rect.top - m_rect.bottom);
  m_deviceRect = Zoomed(m_rect, z);
  // An inset of z zoomed units equals 100 unzoomed units at any zoom.
  const int left = m_deviceRect.left + z;
  const int top = m_deviceRect.top - z;
  m_labelRect = Rect(left, top, left + MulDiv(lw, z, 100), top - MulDiv(lh, z, 100));
  m_corner = Size(MulDiv(kCorner, z, 100), MulDiv(kCorner, z, 100));
  // The minimum follows the name, not the present frame, so a large frame can be made smaller
  // again.
  const Size min = Zoomed(Size(lw, lh), z);
  SetMinSize(min.cx, min.cy);
  m_moved = false;
  m_needsLayout = false;
}

void CElementGroupState::Draw(DrawContext& dc, CDrawServices& view) {
  if (m_needsLayout) Layout(dc, view);
  if (!view.IsRectVisible(m_rect)) return;
  DcRestore restore(dc);
  const Rect r = Shifted(m_deviceRect, view.GetScrollOrigin());
  auto frame = [&](int dx, int dy) {
    view.DrawClippedRoundRect(dc, r.left + dx, r.top + dy, r.right + dx, r.bottom + dy, m_corner.cx, m_corner.cy);
  };
  if (Is3DShown(view)) {
    Draw3D(dc, view, kBackground, kBackground, frame);
  } else {
    dc.SelectPen(view.GetElementPen(kLineStates));
    frame(0, 0);
  }
  dc.SetBkMode(bkmode::Transparent);
  DrawLabel(dc, view, kTextStates, dt::Left);
}

void CElementGroupState::Exchange(CElementBase& other) { SwapThroughCopy(*this, other); }

// A longer name can widen the frame at the next Layout, while a shorter one leaves its size alone.
int CElementGroupState::Edit() { return EditName(kSmallGroup); }

int CElementGroupState::GetEditTemplateId() const { return EditSmallStateRequest::kTemplateId; }
