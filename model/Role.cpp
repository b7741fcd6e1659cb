/*
 * Manages one participant of a sequence diagram: its head, drawn as an actor figure or a named
 * box, and the lifelines below it. Each lifeline is a chain of activations, of which the role owns
 * the first and reaches the others through their next, previous and nested links. Taking messages
 * out goes through the activations and can change the lifeline list during the call. Draw
 * refreshes the lifeline length and then the head rectangle, and HitTest relies on both. Positions
 * are logical with y growing upwards, so lengths are subtracted; drawing scales them by the zoom
 * and subtracts the scroll origin.
 */
#include "model/Role.h"

#include <algorithm>

#include "model/DiagramSequence.h"
#include "model/ElementBase.h"
#include "model/ElementDrawing.h"
#include "model/Options.h"
#include "model/OwnedList.h"
#include "model/ProjectServices.h"
#include "model/SequenceDialogRequests.h"

namespace {
// Lifelines after the main one stand this far apart, alternately right and left.
constexpr int kLifelineStep = 400;
// The actor figure's half width and height above the position.
constexpr int kActorHalfWidth = 300, kActorHeight = 750;
// Color3DIndex of the head's fill.
constexpr int kBackground = 1;
// The smallest record of a lifeline: a first activation without texts,
// messages, nesting or successor.
constexpr std::size_t kMinLifelineBytes = 2 + 4 * 3 + 4 * 4;
}  // namespace

// Makes no lifeline; CopyFrom or Serialize can supply them.
CRole::CRole(CDiagramSequence* owner) : m_owner(owner) {}

CRole::CRole(CDiagramSequence* owner, Point position, int lifelineLength, int initialObject, int actor)
    : m_owner(owner), m_position(position), m_actor(actor), m_initialObject(initialObject) {
  // An actor, or a role whose initialObject is 0, begins with an activation nested in its
  // lifeline; others get the bare line.
  MakeLifeline(lifelineLength, actor == 1 || initialObject == 0);
}

CRole::~CRole() { RemoveAllLifelines(); }

void CRole::MakeLifeline(int length, bool active) {
  auto first = std::make_unique<CActivation>(this, length);
  // The nested activation gets the full length of the piece around it.
  if (active) first->AdoptNested(new CActivation(this, length));
  m_lifelines.push_back(std::move(first));
}

void CRole::SetObjectName(const std::string& v) {
  m_objectName = v;
  // Makes the next DrawObject measure the head text again.
  m_needsLayout = true;
}

void CRole::SetClassName(const std::string& v) {
  m_className = v;
  m_needsLayout = true;
}

// Object "a" of class "B" gives "a:B", a class alone ":B", an object alone "a", and neither gives
// ":".
std::string CRole::GetHeadText() const {
  if (m_className.empty()) return m_objectName.empty() ? ":" : m_objectName;
  return m_objectName + ":" + m_className;
}

// ---------------------------------------------------------------- lifelines

CActivation* CRole::GetLifeline(int index) const {
  if (index < 0 || index >= int(m_lifelines.size())) return nullptr;
  return m_lifelines[std::size_t(index)].get();
}

// Adds up the chained pieces of the first lifeline only. Nested activations lie within those
// pieces and are not added.
int CRole::GetLifelineLength() const {
  int length = 0;
  for (const CActivation* a = GetFirstLifeline(); a; a = a->GetNext()) length += a->GetLength();
  return length;
}

int CRole::AddLifeline() {
  // The new lifeline is one plain piece as long as the whole first one. Other roles get none, and
  // the result is 0 either way.
  if (IsInitialObject()) m_lifelines.push_back(std::make_unique<CActivation>(this, GetLifelineLength()));
  return 0;
}

// Climbs to the enclosing activation before going back along the chain, until neither exists. Null
// gives null.
const CActivation* CRole::FindLifelineRoot(const CActivation* a) {
  while (a && (a->GetParent() || a->GetPrevious())) a = a->GetParent() ? a->GetParent() : a->GetPrevious();
  return a;
}

CActivation* CRole::FindLifelineRoot(CActivation* a) {
  return const_cast<CActivation*>(FindLifelineRoot(static_cast<const CActivation*>(a)));
}

// An activation of another role ends at a root that is not in this list and gives -1.
int CRole::GetLifelineIndex(const CActivation* activation) const {
  const CActivation* root = FindLifelineRoot(activation);
  if (!root) return -1;
  for (std::size_t i = 0; i < m_lifelines.size(); ++i)
    if (m_lifelines[i].get() == root) return int(i);
  return -1;
}

int CRole::GetLifelineX(int index) const {
  if (index <= 0) return m_position.x;
  // With x = 0, indexes 1, 2, 3 and 4 land at 400, -400, 800 and -800.
  const int step = (index / 2) * kLifelineStep;
  return index % 2 ? m_position.x + step + kLifelineStep : m_position.x - step;
}

// Goes to the end of the chain and then, if that piece has nested activations, to the last of
// them. It looks one nesting level down, no deeper.
CActivation* CRole::FindLastActivation(CActivation* first) {
  if (!first) return nullptr;
  CActivation* last = first;
  while (last->GetNext()) last = last->GetNext();
  if (CActivation* nested = last->GetFirstNested()) {
    while (nested->GetNext()) nested = nested->GetNext();
    return nested;
  }
  return last;
}

// Finds how much ShortenLifelines can take off the end of every lifeline: endings of 500 and 300
// give 300. A last activation with a caller or callee makes it 0, and the result never exceeds
// 30000.
int CRole::GetMinTrailingLength() const {
  if (m_lifelines.empty()) return 0;
  int shortest = 30000;
  for (const auto& first : m_lifelines) {
    const CActivation* last = FindLastActivation(first.get());
    if (!last || last->GetCaller() || last->GetCallee()) return 0;
    shortest = std::min(shortest, last->GetLength());
  }
  return shortest;
}

void CRole::ShortenLifelines(int amount) {
  for (const auto& first : m_lifelines) {
    CActivation* last = FindLastActivation(first.get());
    if (!last) continue;
    last->SetLength(last->GetLength() - amount);
    // FindLastActivation may have returned a nested piece; the piece around it must shrink by the
    // same amount, or the lifeline would keep its length.
    if (CActivation* parent = last->GetParent()) parent->SetLength(parent->GetLength() - amount);
  }
}

// On success the list owns `replacement`; on false nothing has changed and it stays with the
// caller.
bool CRole::ReplaceLifeline(CActivation* old, CActivation* replacement) {
  for (auto& first : m_lifelines) {
    if (first.get() != old) continue;
    (void)first.release();  // `replacement` holds it from now on
    first.reset(replacement);
    return true;
  }
  return false;
}

// Ownership passes to the caller, so ignoring the result deletes the activation.
std::unique_ptr<CActivation> CRole::RemoveLifeline(CActivation* first) {
  return TakeOut(m_lifelines, first);
}

void CRole::RemoveAllLifelines() {
  // From the last, as each one leaves the list before it is deleted.
  while (!m_lifelines.empty()) {
    std::unique_ptr<CActivation> last = std::move(m_lifelines.back());
    m_lifelines.pop_back();
  }
}

// False means that a message could not be removed; those taken out before it stay removed.
bool CRole::RemoveLifelineMessages(CActivation* first) {
  if (!first) return true;
  // A created object has its creating message undone, found as the caller of the first piece. That
  // can take the lifeline away, so `first` must not be used afterwards.
  if (IsCreatedObject()) {
    CActivation* creator = first->GetCaller();
    if (!creator) return true;
    if (!creator->Remove()) return false;
    delete creator;
    return true;
  }
  // Each message into a stretch of the lifeline; the stretch then joins
  // the piece before it, where the search goes on.
  CActivation* a = first->GetNext();
  while (a) {
    CActivation* sender = a->GetCaller();
    if (!sender) {
      a = a->GetNext();
      continue;
    }
    // Fetched before Remove, because the joining may do away with `a`.
    CActivation* before = a->GetPrevious();
    // If `a` still follows `before`, the pieces were not joined, and going on would meet the same
    // stretch again.
    if (!sender->Remove() || before->GetNext() == a) return false;
    delete sender;
    a = before;
  }
  return true;
}

// False when there is no lifeline or when one of its messages can't be removed; the lifeline then
// stays.
bool CRole::RemoveLastLifeline() {
  if (m_lifelines.empty()) return false;
  const std::size_t count = m_lifelines.size();
  if (!RemoveLifelineMessages(m_lifelines.back().get())) return false;
  // Undoing a creation has already taken the lifeline away.
  if (m_lifelines.size() == count) m_lifelines.pop_back();
  return true;
}

// For a created object it undoes the creation alone. Any other role loses its lifelines from the
// last to the first, and a refusal leaves the remaining ones in place.
bool CRole::RemoveIncomingMessages() {
  if (IsCreatedObject()) return RemoveLifelineMessages(GetFirstLifeline());
  while (!m_lifelines.empty())
    if (!RemoveLastLifeline()) return false;
  return true;
}

// Lifelines are tried in list order and the first hit wins.
CActivation* CRole::HitTestActivations(Point p, int mode) const {
  for (std::size_t i = 0; i < m_lifelines.size(); ++i) {
    CActivation* first = m_lifelines[i].get();
    const Point at(GetLifelineX(int(i)), m_position.y);
    if (CActivation* hit = first->HitTestLevel(at, int(i), p, mode)) return hit;
  }
  return nullptr;
}

// ---------------------------------------------------------------- head

bool CRole::HitTest(Point p) const {
  const Rect& h = m_headRect;
  // The rectangle reaches down to the end of the lifeline; adding the length brings its lower edge
  // back up to the head. For an object at y = -500 with length 2000, bottom is -2500 and the
  // tested edge -500.
  return h.left <= p.x && p.x <= h.right && h.bottom + m_lifelineLength <= p.y && p.y <= h.top;
}

void CRole::CopyFrom(const CRole& source) {
  if (&source == this) return;
  RemoveAllLifelines();
  // The drawn geometry is not copied; it stays empty until the next Draw. The owner also remains
  // this role's own.
  m_headRect = Rect();
  m_lifelineLength = 0;
  m_initialObject = source.IsInitialObject() ? 1 : 0;
  m_className = source.m_className;
  m_position = source.m_position;
  m_objectName = source.m_objectName;
  // The actor flag is derived from the two queries, not taken from the source's field.
  m_actor = !source.IsInitialObject() && !source.IsCreatedObject() ? 1 : 0;
  m_needsLayout = true;
  for (const auto& first : source.m_lifelines) {
    m_lifelines.push_back(std::make_unique<CActivation>(this, 0));
    m_lifelines.back()->CopyFrom(*first);
  }
}

// Returns 1 after OK, even when the names are unchanged, and 0 otherwise.
int CRole::Edit() {
  EditRoleRequest request(*this);
  if (RunModalDialog(request) != kIdOk) return 0;
  SetObjectName(request.objectName);
  SetClassName(request.className);
  return 1;
}

// ---------------------------------------------------------------- record

void CRole::Serialize(Archive& ar) {
  // Both halves must keep the same field order. The owner is not part of the record.
  if (ar.IsStoring()) {
    ar.WriteInt(m_actor);
    ar.WriteInt(m_initialObject);
    ar.WriteString(m_className);
    ar.WriteInt(m_lifelineLength);
    ar.WritePoint(m_position);
    ar.WriteString(m_objectName);
    ar.WriteInt(int(m_lifelines.size()));
    for (const auto& first : m_lifelines) first->Serialize(ar);
    return;
  }
  // The lifelines read below are appended, so old ones have to go first.
  RemoveAllLifelines();
  m_actor = ar.ReadInt();
  m_initialObject = ar.ReadInt();
  m_className = ar.ReadString();
  // Stored coordinates are forced into the limits before any drawing arithmetic uses them.
  m_lifelineLength = std::clamp(ar.ReadInt(), -kStoredCoordinateLimit, kStoredCoordinateLimit);
  m_position = ClampStoredPoint(ar.ReadPoint());
  m_objectName = ar.ReadString();
  m_needsLayout = true;
  // The smallest record is 2 + 12 + 16 = 30 bytes.
  const int count = ar.ReadCount(kMinLifelineBytes);
  for (int i = 0; i < count; ++i) {
    // The list owns the activation before it is read, so it is not lost if reading throws.
    m_lifelines.push_back(std::make_unique<CActivation>(this, 0));
    m_lifelines.back()->Serialize(ar);
  }
}

// ---------------------------------------------------------------- drawing

void CRole::LayOutActivations() {
  for (std::size_t i = 0; i < m_lifelines.size(); ++i)
    m_lifelines[i]->LayOutLevel(Point(GetLifelineX(int(i)), m_position.y));
}

// Computes, in view coordinates, the points where additional lifelines part from the first and
// meet it again. False, with both points untouched, when there is no lifeline.
bool CRole::GetLifelineEnds(CDrawServices& view, Point& fork, Point& join) const {
  CActivation* first = GetFirstLifeline();
  if (!first) return false;
  const int z = view.GetZoom();
  const Point o = view.GetScrollOrigin();
  // The fork lies a tenth of the first piece's length below the position: y = -1000 and length 500
  // give -1050 at zoom 100 without scrolling.
  fork = Point(MulDiv(m_position.x, z, 100) - o.x,
               MulDiv(m_position.y, z, 100) - o.y - MulDiv(first->GetLength(), z, 100) / 10);
  const CActivation* last = FindLastActivation(first);
  const Point at = last->GetPosition();
  // The join lies a tenth of the last activation's length above its lower end. It depends on that
  // activation's position being up to date.
  join = Point(MulDiv(at.x, z, 100) - o.x,
               MulDiv(at.y - last->GetLength(), z, 100) - o.y + MulDiv(last->GetLength(), z, 100) / 10);
  return true;
}

void CRole::Draw(DrawContext& dc, CDrawServices& view) {
  DcRestore restore(dc);
  // Has to come before the head is drawn, as DrawObject builds its rectangle from this length.
  m_lifelineLength = GetLifelineLength();
  if (!m_lifelines.empty()) {
    dc.SelectPen(view.GetElementPen(kLineRole));
    dc.SetTextColor(view.GetFontColor(kTextMessage));
    dc.SetBkMode(bkmode::Transparent);
    Point fork, join;
    // The points are set only when this is true, so null is passed otherwise. A single lifeline
    // needs neither.
    const bool ends = m_lifelines.size() > 1 && GetLifelineEnds(view, fork, join);
    for (std::size_t i = 0; i < m_lifelines.size(); ++i)
      m_lifelines[i]->DrawLevel(dc, view, Point(GetLifelineX(int(i)), m_position.y), int(i), ends ? &fork : nullptr,
                                ends ? &join : nullptr);
  }
  if (m_actor == 1) DrawActor(dc, view);
  else DrawObject(dc, view);
}

Rect CRole::GetActorHeadRect() const {
  const Point p = m_position;
  return Rect(p.x - kActorHalfWidth, p.y + kActorHeight, p.x + kActorHalfWidth, p.y - GetLifelineLength());
}

void CRole::DrawActor(DrawContext& dc, CDrawServices& view) {
  const Point p = m_position;
  // Set before the visibility test, so the rectangle is current even for an actor scrolled out of
  // view.
  m_headRect = GetActorHeadRect();
  if (!view.IsRectVisible(m_headRect)) return;
  const int z = view.GetZoom();
  const Point o = view.GetScrollOrigin();
  const int x = MulDiv(p.x, z, 100) - o.x, y = MulDiv(p.y, z, 100) - o.y;
  // 300 logical units at the current zoom. The trunk runs from s to 2s above the position and the
  // head from 2s to 2.5s, which makes the 750 of kActorHeight.
  const int s = 3 * z;
  dc.SelectPen(view.GetElementPen(kLineRole));
  view.DrawClippedLine(dc, x, y + s, x, y + 2 * s);
  view.DrawClippedLine(dc, x - s / 2, y + 2 * s - s / 3, x + s / 2, y + 2 * s - s / 3);
  view.DrawClippedLine(dc, x - s / 2, y + s / 2, x, y + s);
  view.DrawClippedLine(dc, x + s / 2, y + s / 2, x, y + s);
  if (Is3DShown(view))
    if (const LogBrush* b = view.GetProject()->Get3DBrush(kBackground)) dc.SelectBrush(*b);
  const Rect head(x - s / 4, y + 2 * s + s / 2, x + s / 4, y + 2 * s);
  if (view.IsPointInRange(head.TopLeft())) dc.Ellipse(head.left, head.top, head.right, head.bottom);
}

void CRole::DrawObject(DrawContext& dc, CDrawServices& view) {
  const int z = view.GetZoom();
  const std::string text = GetHeadText();
  const LogFont font = view.GetElementFont(kTextRole);
  dc.SelectFont(font);
  // The extent is in device units, so a new zoom calls for measuring as much as a new text does.
  if (m_needsLayout || m_measuredZoom != z) {
    m_textSize = dc.GetTextExtent(text);
    m_measuredZoom = z;
    m_needsLayout = false;
  }
  const int cx = m_textSize.cx, cy = m_textSize.cy;
  // Back to logical units: 60 pixels at zoom 50 are 120.
  const int w = MulDiv(cx, 100, z), h = MulDiv(cy, 100, z);
  const Point p = m_position;
  m_headRect = Rect(p.x - w / 2 - 100, p.y + h + 200, p.x + w / 2 + 100, p.y - m_lifelineLength);
  if (IsCreatedObject()) {
    // Centres a created object's head on the position, where the creating message arrives. With h
    // = 80 the head is 280 high and moves down by 140.
    m_headRect.top -= h / 2 + 100;
    m_headRect.bottom -= h / 2 + 100;
  }
  if (!view.IsRectVisible(m_headRect)) return;

  const Point o = view.GetScrollOrigin();
  const int x = MulDiv(p.x, z, 100) - o.x, y = MulDiv(p.y, z, 100) - o.y;
  const int bw = MulDiv(200, z, 100) + cx, bh = MulDiv(200, z, 100) + cy;
  // The right edge is left plus width, so an odd width loses nothing in the halving: 201 runs from
  // x - 100 to x + 101.
  Rect box(x - bw / 2, y + bh, x - bw / 2 + bw, y);
  if (IsCreatedObject()) box.OffsetRect(0, -bh / 2);
  dc.SelectPen(view.GetElementPen(kLineRole));
  dc.SetTextColor(view.GetFontColor(kTextRole));
  // Takes an offset so that Draw3D can place the same box; the flat head uses none.
  auto shape = [&](int dx, int dy) { view.DrawClippedRect(dc, box.left + dx, box.top + dy, box.right + dx, box.bottom + dy); };
  if (Is3DShown(view)) Draw3D(dc, view, kBackground, kBackground, shape);
  else shape(0, 0);
  if (view.IsPointInRange(box.TopLeft())) {
    dc.SetBkMode(bkmode::Transparent);
    Rect r = box;
    dc.DrawText(text, r, dt::Center | dt::VCenter | dt::SingleLine);
  }

  // The head of the creating message, whose line the activations draw.
  const CActivation* first = GetFirstLifeline();
  if (!IsCreatedObject() || !first || !first->GetCaller()) return;
  dc.SelectPen(view.GetElementPen(kLineRole));
  const int m = (box.bottom + box.top) / 2;
  // A role to the right of its caller gets the arrow at its left edge, any other at its right
  // edge.
  if (p.x > first->GetCaller()->m_drawnAt.x)
    view.DrawArrowLine(dc, box.left - 500, m, box.left, m, 2 * z, arrow::Filled | arrow::NoShaft, nullptr, 8);
  else
    view.DrawArrowLine(dc, box.right + 500, m, box.right, m, 2 * z, arrow::Filled | arrow::NoShaft, nullptr, 8);
}
